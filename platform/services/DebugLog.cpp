/*
 * Keeps diagnostic lines in memory for queries and passes each one through write() to stderr and
 * an optional file. Lines and notes are stored apart, and the queries look at lines alone.
 */
#include "platform/services/DebugLog.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace careday {

DebugLog::DebugLog() {
    // Tests keep stderr quiet with CAREDAY_QUIET=1; lines are still kept.
    if (const char* quiet = std::getenv("CAREDAY_QUIET"); quiet && quiet[0] == '1') echo_ = false;
}

DebugLog::~DebugLog() {
    if (file_) std::fclose(file_);
}

void DebugLog::line(std::string_view text) {
    lines_.emplace_back(text);
    write(text);
}

void DebugLog::fault(std::string_view text, std::uint64_t frame) {
    // Stored without the frame so that contains() and count() can match the exact text: "x" is
    // kept while "x (frame 12)" is written.
    lines_.emplace_back(text);
    write(std::string(text) + " (frame " + std::to_string(frame) + ")");
}

void DebugLog::note(std::string_view text) {
    notes_.emplace_back(text);
    write(text);
}

void DebugLog::write(std::string_view text) {
    // A string_view need not end in a null byte, so its length is passed along.
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    if (file_) {
        std::fprintf(file_, "%.*s\n", static_cast<int>(text.size()), text.data());
        // Flushed per line so the file is current even if the process dies next.
        std::fflush(file_);
    }
}

bool DebugLog::contains(std::string_view text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

bool DebugLog::containsPart(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::size_t DebugLog::count(std::string_view text) const {
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), text));
}

bool DebugLog::setFile(const std::string& path) {
    if (file_) std::fclose(file_);
    // After a failed open file_ is null, and write() skips the file.
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

}  // namespace careday
