/*
 * Turns timed input events into lines of text and back, and plays or records them. Reading goes
 * from readInputFile through parseInputEvents, which cuts the text into lines and words and hands
 * each line to parseLine; formatInputEvent goes the other way for InputRecorder. Both directions
 * share the name tables and operandsOf, so what is written can be read again. InputReplay walks a
 * list in frame order with next_ and passes the events on through feedInputEvent; its walk relies
 * on the order that parseInputEvents enforces.
 */
#include "platform/render/InputFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/PrintableText.h"

namespace careday {

namespace {

struct KindName {
    std::string_view name;
    InputKind kind;
};
// Read by name when parsing and by kind when formatting. A new kind needs a row here and a case in
// operandsOf; without the row it would be written as "?", which parseLine refuses.
constexpr std::array<KindName, 5> kKindNames{{
    {"press", InputKind::press},
    {"move", InputKind::move},
    {"release", InputKind::release},
    {"key", InputKind::key},
    {"close", InputKind::close},
}};

struct KeyName {
    std::string_view name;
    Key key;
};
constexpr std::array<KeyName, 2> kKeyNames{{
    {"back", Key::Back},
    {"space", Key::Space},
}};

// What each kind carries after its name.
enum class Operands { position, keyName, none };
constexpr Operands operandsOf(InputKind k) {
    switch (k) {
        case InputKind::press:
        case InputKind::move:
        case InputKind::release: return Operands::position;
        case InputKind::key: return Operands::keyName;
        case InputKind::close: return Operands::none;
    }
    return Operands::none;
}

std::string_view kindName(InputKind k) {
    for (const auto& row : kKindNames)
        if (row.kind == k) return row.name;
    return "?";
}

std::string_view keyName(Key k) {
    for (const auto& row : kKeyNames)
        if (row.key == k) return row.name;
    return "?";
}

// Joins the first column for error messages: the key table gives "back, space".
template <std::size_t N, class Row>
std::string namesOf(const std::array<Row, N>& rows) {
    std::string out;
    for (const auto& row : rows) out += std::string(out.empty() ? "" : ", ") + std::string(row.name);
    return out;
}

// Splits at spaces and tabs. The words are views into line, so its text must outlive them. "12
// key space " gives three words.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // After trailing blanks i and j both stand at the end, and no empty word is added.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be the number: from_chars stops at the x of "12x", so ptr is not end. It
// also takes no leading blank or plus sign, and no minus for the unsigned frame.
template <class T>
bool number(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// to_chars without a precision gives the shortest text that reads back as the same float, whatever
// the locale: 40.0f becomes "40".
std::string text(float v) {
    std::array<char, 32> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), ptr) : std::string("0");
}

// Reads one line that holds an event; the reason in error otherwise.
bool parseLine(const std::vector<std::string_view>& w, InputEvent& e, std::string& error) {
    // w[0] exists because parseInputEvents skips lines without words.
    if (!number(w[0], e.frame) || e.frame < 1) {
        error = "the frame number \"" + printable(w[0]) + "\" is not a whole number from 1 up";
        return false;
    }
    if (w.size() < 2) {
        error = "the line has a frame number but no event (" + namesOf(kKindNames) + ")";
        return false;
    }
    const KindName* kind = nullptr;
    for (const auto& row : kKindNames)
        if (row.name == w[1]) kind = &row;
    if (!kind) {
        error = "unknown event \"" + printable(w[1]) + "\" (" + namesOf(kKindNames) + ")";
        return false;
    }
    e.kind = kind->kind;
    switch (operandsOf(e.kind)) {
        case Operands::position:
            // The count includes the frame number and the event's name: frame, name, x, y.
            if (w.size() != 4) {
                error = std::string(kind->name) + " takes a screen position: <x> <y>";
                return false;
            }
            // from_chars reads "inf" and "nan" as floats, so being a number is not enough for a
            // position.
            if (!number(w[2], e.pixels.x) || !number(w[3], e.pixels.y) || !std::isfinite(e.pixels.x) ||
                !std::isfinite(e.pixels.y)) {
                error = "the position \"" + printable(w[2]) + " " + printable(w[3]) + "\" is not two numbers";
                return false;
            }
            return true;
        case Operands::keyName: {
            if (w.size() != 3) {
                error = "key takes one key name (" + namesOf(kKeyNames) + ")";
                return false;
            }
            for (const auto& row : kKeyNames)
                if (row.name == w[2]) {
                    e.key = row.key;
                    return true;
                }
            error = "unknown key \"" + printable(w[2]) + "\" (" + namesOf(kKeyNames) + ")";
            return false;
        }
        case Operands::none:
            if (w.size() != 2) {
                error = std::string(kind->name) + " takes nothing after it";
                return false;
            }
            return true;
    }
    return false;
}

}  // namespace

// The reverse of parseLine: a press in frame 12 at 3.5, 40 becomes "12 press 3.5 40". Fields the
// kind does not use are left out and come back with their defaults.
std::string formatInputEvent(const InputEvent& e) {
    std::string line = std::to_string(e.frame) + " " + std::string(kindName(e.kind));
    switch (operandsOf(e.kind)) {
        case Operands::position: line += " " + text(e.pixels.x) + " " + text(e.pixels.y); break;
        case Operands::keyName: line += " " + std::string(keyName(e.key)); break;
        case Operands::none: break;
    }
    return line;
}

// Collects into a list of its own and moves it to out at the end, so a failed parse leaves out as
// it was.
bool parseInputEvents(std::string_view all, const std::string& fileName, std::vector<InputEvent>& out,
                      std::string& error) {
    std::vector<InputEvent> events;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        std::string_view line = all.substr(start, end - start);
        // For a last line without a newline, end is all.size(), so start passes it and the loop
        // ends.
        start = end + 1;
        // Counted before blank and comment lines are skipped, so errors give the line an editor
        // shows.
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // A line end of "\r\n" leaves the '\r' here. words() does not split at it, so "space\r"
        // would be an unknown key.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto w = words(line);
        if (w.empty()) continue;
        InputEvent e;
        std::string why;
        if (!parseLine(w, e, why)) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + why;
            return false;
        }
        // Equal frames pass, since several events may share one; only a step back is refused.
        if (!events.empty() && e.frame < events.back().frame) {
            error = fileName + ":" + std::to_string(lineNumber) + ": frame " + std::to_string(e.frame) +
                    " comes after frame " + std::to_string(events.back().frame) + "; lines run in frame order";
            return false;
        }
        events.push_back(e);
    }
    out = std::move(events);
    return true;
}

bool readInputFile(const std::string& path, std::vector<InputEvent>& out, std::string& error) {
    // With ec a path that cannot be looked up does not throw; it goes on to fail at the stream
    // below.
    std::error_code ec;
    // A folder opens as a stream that reads nothing: no events, no error.
    if (std::filesystem::is_directory(path, ec)) {
        error = printable(path) + ": is a folder, not a file of events";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = printable(path) + ": cannot be read";
        return false;
    }
    std::stringstream s;
    s << in.rdbuf();
    // The parser's views point into the temporary from s.str(), which lives until the call
    // returns; the events themselves hold no views.
    return parseInputEvents(s.str(), printable(path), out, error);
}

void feedInputEvent(PointerInput& input, const InputEvent& e) {
    switch (e.kind) {
        case InputKind::press: input.feedPress(e.pixels); break;
        case InputKind::move: input.feedMove(e.pixels); break;
        case InputKind::release: input.feedRelease(e.pixels); break;
        case InputKind::key: input.feedKey(e.key); break;
        case InputKind::close: break;
    }
}

bool InputReplay::feed(std::uint64_t frame, PointerInput& input, std::vector<InputEvent>* fed) {
    // Compares with <= so that events of frames the caller skipped are caught up. With events at
    // frames 1, 3 and 3, feed(2) feeds the first and feed(3) the other two.
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const InputEvent& e = events_[next_];
        if (e.kind == InputKind::close) {
            if (fed) fed->push_back(e);
            // Drops the rest of the list, so finished() holds from here on. A later feed finds
            // nothing due and returns true, so the caller has to act on this one false.
            next_ = events_.size();
            return false;
        }
        feedInputEvent(input, e);
        if (fed) fed->push_back(e);
        ++next_;
    }
    return true;
}

// Mode "w" empties a file that already exists. The line written first starts with '#', so
// parseInputEvents skips it when the recording is replayed.
bool InputRecorder::open(const std::string& path, std::string& error) {
    file_.reset(std::fopen(path.c_str(), "w"));
    if (!file_) {
        error = printable(path) + ": cannot be written";
        return false;
    }
    std::fputs("# careday input: <frame> press|move|release <x> <y>, <frame> key back|space, <frame> close\n",
               file_.get());
    std::fflush(file_.get());
    return true;
}

void InputRecorder::write(const InputEvent& e) {
    // Without an open file an event is dropped quietly, so callers need not ask isOpen first.
    if (!file_) return;
    std::fputs((formatInputEvent(e) + "\n").c_str(), file_.get());
    std::fflush(file_.get());
}

}  // namespace careday
