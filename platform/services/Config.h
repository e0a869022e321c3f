#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace careday {

// Configuration from data/config/*.json: ids, hosts and (later) the advertising
// settings. No id or host lives in source code.
class Config {
public:
    // Reads every .json file of dir; each file is one section named after it
    // ("app.json" is section "app"). Throws std::runtime_error naming the file
    // on malformed JSON.
    static Config loadDir(const std::string& dir);

    const nlohmann::json& section(const std::string& name) const;
    // A text setting "section.key"; fallback when it is missing or not text.
    std::string text(const std::string& section, const std::string& key, const std::string& fallback = {}) const;

    void set(const std::string& section, nlohmann::json value) { sections_[section] = std::move(value); }

private:
    std::map<std::string, nlohmann::json> sections_;
};

// Where the game's data folder is unless --data says otherwise.
std::string defaultDataDir();

}  // namespace careday
