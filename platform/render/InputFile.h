#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Types.h"
#include "platform/input/PointerInput.h"

// Timed pointer and key events: what `careday --input FILE` replays and
// `--record FILE` writes. One event per line:
//
//   <frame> press <x> <y>      the pointer goes down at screen pixel x, y
//   <frame> move <x> <y>       it moves there (held or not)
//   <frame> release <x> <y>    it is let go there
//   <frame> key <name>         a key goes down: back (Escape) or space
//   <frame> close              the window is closed: the run ends before this frame
//
// Frames count from 1, the frame that opens the first scene; an event is taken
// in by the frame of its number. Lines run in frame order; events of one frame
// are fed in their order. Screen pixels are the game's (the snapshot's), x to
// the right and y down from the top-left corner. '#' starts a comment; blank
// lines are skipped.

namespace careday {

enum class InputKind { press, move, release, key, close };

struct InputEvent {
    std::uint64_t frame = 1;
    InputKind kind = InputKind::press;
    Vec2 pixels{0.0f};    // press, move, release
    Key key = Key::Back;  // key
    bool operator==(const InputEvent&) const = default;
};

// One line of the format, without its newline; positions round-trip exactly.
std::string formatInputEvent(const InputEvent& event);

// Reads the text of a whole file; fileName is how errors name it. On the
// first error returns false, with "<fileName>:<line>: <what>" in error.
bool parseInputEvents(std::string_view text, const std::string& fileName, std::vector<InputEvent>& out,
                      std::string& error);
// The same from a file.
bool readInputFile(const std::string& path, std::vector<InputEvent>& out, std::string& error);

// Hands an event to the pointer input; a close feeds nothing.
void feedInputEvent(PointerInput& input, const InputEvent& event);

// Plays a list of events back, frame by frame.
class InputReplay {
public:
    InputReplay() = default;
    explicit InputReplay(std::vector<InputEvent> events) : events_(std::move(events)) {}

    // Feeds every event due by this frame, in order, and appends each to fed
    // when given. False when a close event is due: the run ends before this
    // frame, and nothing after the close is fed.
    bool feed(std::uint64_t frame, PointerInput& input, std::vector<InputEvent>* fed = nullptr);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

// Writes events as they happen, each line flushed at once so a play that
// ends abruptly keeps what came before.
class InputRecorder {
public:
    // False, with the reason in error, when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    void write(const InputEvent& event);

private:
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileClose> file_;
};

}  // namespace careday
