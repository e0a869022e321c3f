#include "platform/services/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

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

std::string SettingsStore::unusedPath(const std::string& use) {
    std::error_code ec;
    return (fs::temp_directory_path(ec) / ("careday-" + use + "-unused") / "settings.json").string();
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

namespace {

// Far above what a few stored integers take; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// Reads the whole file into text, or says in why that it would not: only a
// regular file of at most kMaxFileBytes is read. Opened without blocking, so a
// FIFO at the path cannot hang the game, and never read past the limit, so a
// link to a device (/dev/zero) cannot fill the memory.
bool readSettingsFile(const std::string& path, std::string& text, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errno == ENOENT ? "a link to nothing" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) why = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        ok = false;
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        ok = false;
    }
    if (ok) {
        // The file may grow while it is read: stop one byte past the limit.
        // The buffer starts at the file's size (a game is made per scene in
        // tests and benchmarks) and grows only if the file does.
        std::string buffer(static_cast<std::size_t>(info.st_size) + 1, '\0');
        std::size_t have = 0;
        for (;;) {
            if (have == buffer.size()) {
                if (buffer.size() > kMaxFileBytes) break;
                buffer.resize(std::min(2 * buffer.size(), kMaxFileBytes + 1));
            }
            const ssize_t n = ::read(fd, buffer.data() + have, buffer.size() - have);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
        if (ok && have > kMaxFileBytes) {
            why = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
            ok = false;
        }
        if (ok) {
            buffer.resize(have);
            text = std::move(buffer);
        }
    }
    ::close(fd);
    return ok;
}

// The stored values, or false when the text is not an object of 32-bit integers.
bool parseSettings(const std::string& text, std::map<std::string, int>& out) {
    try {
        const auto doc = nlohmann::json::parse(text);
        if (!doc.is_object()) return false;
        for (const auto& [key, v] : doc.items()) {
            if (!v.is_number_integer()) return false;
            // A value past the signed range arrives unsigned; read as signed it
            // would wrap (18446744073709551615 to -1).
            if (v.is_number_unsigned()) {
                if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            } else {
                const auto n = v.get<std::int64_t>();
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
            }
            out[key] = v.get<int>();
        }
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

void SettingsStore::load() {
    std::error_code ec;
    // A dangling link is there (and is set aside below); only no entry at all
    // means nothing was ever stored.
    if (!fs::exists(fs::symlink_status(path_, ec))) return;

    std::string text;
    std::string why;
    std::map<std::string, int> parsed;
    if (readSettingsFile(path_, text, why)) {
        if (parseSettings(text, parsed)) {
            values_ = std::move(parsed);
            return;
        }
        why = "not a file of whole numbers";
    }

    // Keep the bad file for a person to look at; start empty.
    for (int n = 1;; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, ec))) {
            fs::rename(path_, candidate, ec);
            if (!ec) setAside_ = candidate;
            break;
        }
    }
    if (!setAside_.empty())
        report("settings: " + path_ + " could not be read (" + why + "); kept aside as " + setAside_ +
               ", starting empty");
    else
        report("settings: " + path_ + " could not be read (" + why + ") and could not be set aside; starting empty");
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
