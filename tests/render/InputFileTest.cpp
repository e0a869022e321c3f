/*
 * Checks text input scripts in both directions and their playback. Parsing turns lines into events
 * or refuses the whole text with a located message, formatting must give text that parses back to
 * equal events, and the recorder writes that same form to disk. The replay hands events to the
 * pointer input of a small test world, one frame at a time, and each frame must be fed before the
 * world steps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/render/InputFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace careday {
// Lives in the event's own namespace because gtest finds PrintTo by argument-dependent lookup; a
// failed comparison then shows events as script lines.
void PrintTo(const InputEvent& e, std::ostream* os) { *os << formatInputEvent(e); }
}  // namespace careday

using namespace careday;
using namespace careday::test;

namespace {

TEST(InputFile, ReadsEveryKindOfEvent) {
    const std::string text =
        "# a drag across the pony\n"
        "\n"
        "3 press 100 200\n"
        "3 move 101.5 200   # two in one frame\n"
        "  10\tmove -4 1e3\n"
        "12 release 640 360\r\n"
        "20 key back\n"
        "21 key space\n"
        "30 close\n";
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(parseInputEvents(text, "drag.txt", events, error)) << error;
    // Fields an event kind does not use must still hold their defaults, since whole events are
    // compared: key lines carry the point {0, 0}, and pointer lines carry Key::Back. The text 1e3
    // becomes 1000.
    const std::vector<InputEvent> expected = {
        {3, InputKind::press, {100, 200}, Key::Back},     {3, InputKind::move, {101.5f, 200}, Key::Back},
        {10, InputKind::move, {-4, 1000}, Key::Back},     {12, InputKind::release, {640, 360}, Key::Back},
        {20, InputKind::key, {0, 0}, Key::Back},          {21, InputKind::key, {0, 0}, Key::Space},
        {30, InputKind::close, {0, 0}, Key::Back},
    };
    EXPECT_EQ(events, expected);
}

TEST(InputFile, WritesWhatItReadsBack) {
    // 0.1f and 1/3 have no exact decimal form, and 3e-7f and 123456.7f lie far apart in size, so
    // formatting with too few digits would bring back a different float and fail the comparison.
    const std::vector<InputEvent> events = {
        {1, InputKind::press, {0.1f, 1.0f / 3.0f}, Key::Back}, {2, InputKind::move, {1279.75f, -0.0f}, Key::Back},
        {2, InputKind::release, {3e-7f, 123456.7f}, Key::Back}, {9, InputKind::key, {}, Key::Space},
        {9, InputKind::key, {}, Key::Back},                      {10, InputKind::close, {}, Key::Back},
    };
    std::string text;
    for (const auto& e : events) text += formatInputEvent(e) + "\n";
    std::vector<InputEvent> back;
    std::string error;
    ASSERT_TRUE(parseInputEvents(text, "round.txt", back, error)) << error;
    EXPECT_EQ(back, events) << text;
}

struct BadLine {
    const char* text;
    const char* message;  // a part of the error, after "<file>:<line>: "
};

// Words such as nan and inf are accepted by the C library's number parsing, so they need a refusal
// of their own to give the same message as plain words.
const BadLine kBadLines[] = {
    {"press 1 2", "frame number \"press\""},
    {"0 press 1 2", "from 1 up"},
    {"-3 press 1 2", "from 1 up"},
    {"4", "no event"},
    {"4 tap 1 2", "unknown event \"tap\" (press, move, release, key, close)"},
    {"4 press 1", "press takes a screen position"},
    {"4 move 1 2 3", "move takes a screen position"},
    {"4 release one two", "\"one two\" is not two numbers"},
    {"4 press nan 2", "is not two numbers"},
    {"4 press 1 inf", "is not two numbers"},
    {"4 key", "key takes one key name (back, space)"},
    {"4 key escape", "unknown key \"escape\" (back, space)"},
    {"4 close now", "close takes nothing after it"},
    {"4 press 1.5x 2", "is not two numbers"},
};

void PrintTo(const BadLine& row, std::ostream* os) { *os << row.text; }

class InputFileErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputFileErrors, NameTheFileTheLineAndTheFault) {
    // The bad line stands third, after a good event and a comment. The expected prefix in.txt:3:
    // therefore holds only if comment lines are counted too.
    const std::string text = "1 press 0 0\n# fine so far\n" + std::string(GetParam().text) + "\n";
    // One event is already in the list, so the size check at the end catches both a list that was
    // cleared and one that took the good first line.
    std::vector<InputEvent> events{{7, InputKind::close, {}, Key::Back}};
    std::string error;
    EXPECT_FALSE(parseInputEvents(text, "in.txt", events, error));
    EXPECT_EQ(error.rfind("in.txt:3: ", 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(events.size(), 1u) << "nothing is taken from a file with an error";
}

INSTANTIATE_TEST_SUITE_P(Lines, InputFileErrors, ::testing::ValuesIn(kBadLines));

TEST(InputFile, LinesRunInFrameOrder) {
    std::vector<InputEvent> events;
    std::string error;
    // Two lines for frame 5 are fine, because equal frames may follow each other; only the step
    // back from 5 to 4 is an error.
    EXPECT_FALSE(parseInputEvents("5 press 0 0\n5 move 1 1\n4 release 1 1\n", "late.txt", events, error));
    EXPECT_EQ(error, "late.txt:3: frame 4 comes after frame 5; lines run in frame order");
}

TEST(InputFile, AMissingFileSaysSo) {
    std::vector<InputEvent> events;
    std::string error;
    EXPECT_FALSE(readInputFile("/nonexistent/input.txt", events, error));
    EXPECT_EQ(error, "/nonexistent/input.txt: cannot be read");
}

// The replay feeds each frame's events before that frame, in order, so the
// pointer input sees them at the frame's sampling.
TEST(InputReplay, FeedsEachFrameItsEvents) {
    TestWorld world;
    PointerInput& input = world.game().system<PointerInput>();
    // Frame 2 has two events to show that their order is kept, and frame 8 has one that must never
    // arrive because the close at 7 comes first.
    InputReplay replay({{2, InputKind::press, {10, 20}, Key::Back},
                        {2, InputKind::move, {30, 40}, Key::Back},
                        {4, InputKind::key, {}, Key::Space},
                        {5, InputKind::release, {50, 60}, Key::Back},
                        {7, InputKind::close, {}, Key::Back},
                        {8, InputKind::press, {0, 0}, Key::Back}});
    struct Seen {
        bool held, pressed, space;
        Vec2 pixels;
    };
    // Entry i holds what the input showed after frame i + 1, so seen[1] is frame 2.
    std::vector<Seen> seen;
    std::vector<InputEvent> fed;
    std::uint64_t frame = 1;
    for (; frame <= 10; ++frame) {
        // Feeding comes before the step so that the step samples these events. At frame 7 feed
        // returns false and the loop breaks before stepping, which leaves frame at 7 and six
        // entries in seen.
        if (!replay.feed(frame, input, &fed)) break;
        world.step();
        seen.push_back({input.isHeld(), input.wasPressed(), input.keyPressed(Key::Space), input.pointerPixels()});
    }
    EXPECT_EQ(frame, 7u) << "the close ends the run before its frame";
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_FALSE(seen[0].held);
    EXPECT_TRUE(seen[1].pressed);
    // The press was at (10, 20), but the move in the same frame came after it, so the last
    // position wins while the press still counts.
    EXPECT_EQ(seen[1].pixels, Vec2(30, 40));
    EXPECT_TRUE(seen[2].held);
    EXPECT_FALSE(seen[2].pressed);
    EXPECT_TRUE(seen[3].space);
    EXPECT_FALSE(seen[4].held);
    EXPECT_EQ(seen[4].pixels, Vec2(50, 60));
    EXPECT_EQ(fed.size(), 5u) << "everything up to the close, the close included, and nothing after";
    EXPECT_TRUE(replay.finished());
}

TEST(InputRecorder, WritesALineAFileCanReplay) {
    TempDir dir;
    const std::string path = dir.file("play.txt");
    InputRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, error)) << error;
    const std::vector<InputEvent> events = {{1, InputKind::press, {5, 6}, Key::Back},
                                            {3, InputKind::release, {7.25f, 8}, Key::Back},
                                            {4, InputKind::close, {}, Key::Back}};
    for (const auto& e : events) recorder.write(e);
    // Flushed as written: readable while the recorder is still open.
    std::vector<InputEvent> back;
    ASSERT_TRUE(readInputFile(path, back, error)) << error;
    EXPECT_EQ(back, events);
    // The recorder does not create missing folders: opening a file in one fails and fills the
    // error.
    EXPECT_FALSE(InputRecorder().open(dir.file("no/such/folder/play.txt"), error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

}  // namespace
