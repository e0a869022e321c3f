#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Game.h"

namespace careday {

// The named entries scenes refer to: pictures, sounds, clips, effects. Read
// from <data>/catalog/*.json, each file an object of kinds, each kind an
// object of entries by name. The media parts parse their own entries.
class Catalog : public GameSystem {
public:
    explicit Catalog(Game& game);
    // An empty catalog (tests fill it with add).
    Catalog() = default;

    // Reads every file of dir; problems go to errors().
    void loadDir(const std::string& dir);
    void loadText(const std::string& fileName, const std::string& text);

    const nlohmann::json* entry(std::string_view kind, const std::string& name) const;
    bool has(std::string_view kind, const std::string& name) const { return entry(kind, name) != nullptr; }
    std::vector<std::string> names(std::string_view kind) const;
    void add(const std::string& kind, const std::string& name, nlohmann::json value);
    // The file (as "name.json") an entry was read from; empty for one added in code or none.
    std::string origin(std::string_view kind, const std::string& name) const;

    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::map<std::string, std::map<std::string, nlohmann::json>, std::less<>> kinds_;
    std::map<std::string, std::string> origin_;  // "kind/name" -> file, for duplicate reports
    std::vector<std::string> errors_;
};

}  // namespace careday
