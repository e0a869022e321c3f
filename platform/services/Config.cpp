/*
 * Loads a folder of JSON files into named sections and answers lookups from them. A missing
 * folder, section or key yields an empty or fallback value, while malformed JSON stops the load.
 */
#include "platform/services/Config.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace careday {

Config Config::loadDir(const std::string& dir) {
    Config config;
    // With an error code, a folder that is missing or cannot be examined gives an empty Config
    // instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return config;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        try {
            config.sections_[entry.path().stem().string()] =
                nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(entry.path().string() + ": " + e.what());
        }
    }
    return config;
}

const nlohmann::json& Config::section(const std::string& name) const {
    // Static, so the reference returned for an unknown section stays valid after the call.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = sections_.find(name);
    return it == sections_.end() ? empty : it->second;
}

std::string Config::text(const std::string& sectionName, const std::string& key, const std::string& fallback) const {
    const auto& s = section(sectionName);
    // A file may hold an array or a bare value at its top level, which has no keys to look up.
    if (!s.is_object()) return fallback;
    auto it = s.find(key);
    if (it == s.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

std::string defaultDataDir() { return std::string(CAREDAY_SOURCE_DIR) + "/data"; }

}  // namespace careday
