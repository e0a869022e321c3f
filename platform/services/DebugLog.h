#pragma once
#include <cstdint>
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
    // A script fault's line: kept as it is; the echo and the file add the
    // frame it came in, so a run's log shows where it went.
    void fault(std::string_view text, std::uint64_t frame);
    // A line of the run's trail (which scene opened when): echoed and written
    // to the file, kept apart from the game's own lines.
    void note(std::string_view text);
    const std::vector<std::string>& notes() const { return notes_; }

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;       // a line equal to text
    bool containsPart(std::string_view text) const;   // a line holding text
    std::size_t count(std::string_view text) const;   // lines equal to text
    void clear() { lines_.clear(); }

    void setEcho(bool echo) { echo_ = echo; }
    // Appends every later line to the file; false when it cannot be opened.
    bool setFile(const std::string& path);

private:
    void write(std::string_view text);

    std::vector<std::string> lines_;
    std::vector<std::string> notes_;
    bool echo_ = true;
    std::FILE* file_ = nullptr;
};

}  // namespace careday
