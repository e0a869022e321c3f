#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Game.h"

namespace careday {

// The named entries scenes refer to: pictures, sounds, clips, effects. Read
// from <data>/catalog/*.json, each file an object of kinds, each kind an
// object of entries by name. The media parts parse their own entries.
//
// A folder is parsed once per program while its files stay as they were
// (same names, sizes and times): every game of the program that opens it
// shares the parsed entries, so a scene's first frame does not parse them.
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

    struct Tables {
        std::map<std::string, std::map<std::string, nlohmann::json>, std::less<>> kinds;
        std::map<std::string, std::string> origin;  // "kind/name" -> file, for duplicate reports
        std::vector<std::string> errors;
    };

private:
    static void parseInto(Tables& into, const Tables* shared, const std::string& fileName, const std::string& text);
    static void readDir(Tables& into, const Tables* shared, const std::string& dir);

    std::shared_ptr<const Tables> shared_;  // the folder as first parsed, shared by every game
    Tables own_;                            // read or added by this game itself
    std::vector<std::string> errors_;
};

}  // namespace careday
