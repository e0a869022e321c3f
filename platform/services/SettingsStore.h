#pragma once
#include <map>
#include <string>

namespace careday {

class DebugLog;

// The game's stored integers ("GMakeup", "currentPony", "addd", "TotalCoins", ...)
// in one JSON file, rewritten atomically on every write so that a crash between
// or during writes never loses the previous value.
class SettingsStore {
public:
    // An empty path means the user's data folder (defaultPath()).
    explicit SettingsStore(std::string path = {}, DebugLog* log = nullptr);

    static std::string defaultPath();
    // For a game that is not the player's (a data check, a warm-up): a file in
    // a folder nobody makes, named after that use, so nothing is read or set aside.
    static std::string unusedPath(const std::string& use);

    int readInt(const std::string& key) const;  // 0 for a key never written
    // Keeps the value in memory either way; false (and one debug line) when the
    // file could not be written.
    bool writeInt(const std::string& key, int value);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const std::string& path() const { return path_; }
    // Where a corrupt file was set aside at load, empty if none was.
    const std::string& setAsidePath() const { return setAside_; }

private:
    void load();
    bool save();
    void report(const std::string& text) const;

    std::string path_;
    DebugLog* log_;
    std::map<std::string, int> values_;
    std::string setAside_;
    bool writeFailureReported_ = false;
};

}  // namespace careday
