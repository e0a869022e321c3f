#include "platform/services/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/DebugLog.h"

namespace fs = std::filesystem;

namespace careday {

SettingsStore::SettingsStore(std::string path, DebugLog* log)
    : path_(path.empty() ? defaultPath() : std::move(path)), log_(log) {
    load();
}

std::string SettingsStore::defaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "careday" / "settings.json").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && home[0] ? home : ".") / ".local" / "share" / "careday" / "settings.json").string();
}

int SettingsStore::readInt(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::writeInt(const std::string& key, int value) {
    values_[key] = value;
    return save();
}

void SettingsStore::report(const std::string& text) const {
    if (log_) log_->line(text);
    else std::fprintf(stderr, "%s\n", text.c_str());
}

void SettingsStore::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;

    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    bool good = false;
    std::map<std::string, int> parsed;
    if (in) {
        buffer << in.rdbuf();
        try {
            const auto doc = nlohmann::json::parse(buffer.str());
            if (doc.is_object()) {
                good = true;
                for (const auto& [key, v] : doc.items()) {
                    if (!v.is_number_integer()) { good = false; break; }
                    const auto n = v.get<std::int64_t>();
                    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
                        good = false;
                        break;
                    }
                    parsed[key] = static_cast<int>(n);
                }
            }
        } catch (const nlohmann::json::exception&) {
            good = false;
        }
    }
    if (good) {
        values_ = std::move(parsed);
        return;
    }

    // Keep the bad file for a person to look at; start empty.
    for (int n = 1;; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (!fs::exists(candidate, ec)) {
            fs::rename(path_, candidate, ec);
            if (!ec) setAside_ = candidate;
            break;
        }
    }
    if (!setAside_.empty())
        report("settings: " + path_ + " could not be read; kept aside as " + setAside_ + ", starting empty");
    else
        report("settings: " + path_ + " could not be read and could not be set aside; starting empty");
}

bool SettingsStore::save() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values_) doc[key] = v;
    const std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    const std::string tmp = path_ + ".tmp";
    auto fail = [&](const char* what) {
        if (!writeFailureReported_) {
            report(std::string("settings: cannot write ") + path_ + " (" + what + ": " + std::strerror(errno) + ")");
            writeFailureReported_ = true;
        }
        return false;
    };

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open");
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("flush");
    }
    ::close(fd);
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("rename");
    }
    writeFailureReported_ = false;
    return true;
}

}  // namespace careday
