#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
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

    // The parsed form T of an entry, parsed by parse(entry) -> shared_ptr<const T>
    // (null when malformed). While this game has no entries of its own, an
    // entry of the shared folder reads the same in every game, so it is parsed
    // once per program and shared; otherwise parse runs for the caller alone.
    template <class T, class Parse>
    std::shared_ptr<const T> parsed(std::string_view kind, const std::string& name, const nlohmann::json& entry,
                                    Parse parse) const {
        if (!shared_ || !own_.kinds.empty()) return parse(entry);
        const std::type_index type(typeid(T));
        if (auto found = shared_->parsed.find(type, kind, name)) return std::static_pointer_cast<const T>(found);
        // Not under the lock: an entry's parse may ask for other entries.
        std::shared_ptr<const T> made = parse(entry);
        if (!made) return made;
        return std::static_pointer_cast<const T>(shared_->parsed.keep(type, kind, name, made));
    }

    // Parsed entries shared by every game of the program, by parsed type,
    // kind and name.
    class ParsedEntries {
    public:
        std::shared_ptr<const void> find(std::type_index type, std::string_view kind, const std::string& name) const;
        // The first kept wins.
        std::shared_ptr<const void> keep(std::type_index type, std::string_view kind, const std::string& name,
                                         std::shared_ptr<const void> value) const;

    private:
        using Key = std::pair<std::type_index, std::string>;
        mutable std::mutex lock_;
        mutable std::map<Key, std::unordered_map<std::string, std::shared_ptr<const void>>, std::less<>> entries_;
    };

    struct Tables {
        std::map<std::string, std::unordered_map<std::string, nlohmann::json>, std::less<>> kinds;
        std::map<std::string, std::string> origin;  // "kind/name" -> file, for duplicate reports
        std::vector<std::string> errors;
        ParsedEntries parsed;  // only the shared folder's are used
    };

private:
    static void parseInto(Tables& into, const Tables* shared, const std::string& fileName, const std::string& text);
    static void readDir(Tables& into, const Tables* shared, const std::string& dir);

    std::shared_ptr<const Tables> shared_;  // the folder as first parsed, shared by every game
    Tables own_;                            // read or added by this game itself
    std::vector<std::string> errors_;
};

}  // namespace careday
