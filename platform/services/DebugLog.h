#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace careday {

// The game's only diagnostics: debug lines, kept for tests and echoed to stderr
// (and to a log file when one is set).
class DebugLog {
public:
    DebugLog();
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    void line(std::string_view text);

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;       // a line equal to text
    bool containsPart(std::string_view text) const;   // a line holding text
    std::size_t count(std::string_view text) const;   // lines equal to text
    void clear() { lines_.clear(); }

    void setEcho(bool echo) { echo_ = echo; }
    // Appends every later line to the file; false when it cannot be opened.
    bool setFile(const std::string& path);

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
    std::FILE* file_ = nullptr;
};

}  // namespace careday
