/*
 * Runs the game inside the test process without a window and judges it by what it leaves behind:
 * the return value, the error text, the log, the pictures and what atEnd reads from the Game. A
 * test fills in the options of an AppRun first and then calls run(), which takes them as they
 * stand. Two tables feed the parameterised tests, one of ways a run ends well and one of ways it
 * fails. Files go into temporary folders, so tests share nothing but the fixtures, which they only
 * read or copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/FramePainter.h"
#include "platform/render/InputFile.h"
#include "tests/app/AppFixture.h"
#include "tests/support/Snapshot.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr CanvasColor kPonyColour{0xF7, 0xA8, 0xC8, 0xFF};
constexpr CanvasColor kBrushColour{0x4A, 0x90, 0xD9, 0xFF};

// Throws the loader's reason when there is no readable picture; GoogleTest turns the exception
// into a failure of the calling test, so callers need no check of their own.
CanvasImage loadShot(const std::string& path) {
    std::string why;
    auto image = CanvasImage::load(path, &why);
    if (!image) throw std::runtime_error(why);
    return std::move(*image);
}

// A newline at the end adds no empty line: "a\nb\n" gives two entries and an empty text gives
// none. The tests that count lines rely on this.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Matches a whole line, so a longer line that merely contains the text does not count.
bool hasLine(const std::string& text, const std::string& line) {
    const auto all = lines(text);
    return std::find(all.begin(), all.end(), line) != all.end();
}

TEST(HeadlessRun, WritesTheLastFrame) {
    AppRun r;
    r.options.snapshot = r.file("last.png");
    ASSERT_EQ(r.run(), 0) << r.err.str();
    EXPECT_EQ(r.err.str(), "");
    const CanvasImage shot = loadShot(r.options.snapshot);
    EXPECT_EQ(shot.width(), Viewport::kDefaultWidth);
    EXPECT_EQ(shot.height(), Viewport::kDefaultHeight);
    EXPECT_TRUE(hasSeveralColours(shot));
    // Without an input file the brush is not dragged, so this point shows the pony's plain colour
    // and the corner shows the background.
    EXPECT_EQ(shot.pixel(kOnPonyX, kOnPonyY), kPonyColour);
    EXPECT_EQ(shot.pixel(5, 5), FramePainter::kBackground);
}

// The drag of the input file moves the brush onto the pony: the script says
// so in the log, the brush ends there, and the last frame shows it there.
TEST(HeadlessRun, ReplaysADragWhoseEffectShowsInTheLog) {
    AppRun r;
    r.options.inputFile = kDragInput;
    r.options.logFile = r.file("run.log");
    // The run has to last past the release in the drag file, or the line about letting go would be
    // absent.
    r.options.frames = 20;
    r.options.snapshot = r.file("after.png");
    Vec3 brushAt{0.0f};
    // run() hands back only a status, so the position is copied out through atEnd while the Game
    // can still be reached.
    r.options.atEnd = [&](Game& game) { brushAt = game.findByName("Brush")->position(); };
    ASSERT_EQ(r.run(), 0) << r.err.str();
    const std::string log = readFile(r.options.logFile);
    EXPECT_TRUE(hasLine(log, kTouchedLine)) << log;
    EXPECT_TRUE(hasLine(log, kLetGoLine)) << log;
    EXPECT_NEAR(brushAt.x, kDragEndX, 0.01f);
    EXPECT_NEAR(brushAt.y, kDragEndY, 0.01f);
    EXPECT_EQ(loadShot(r.options.snapshot).pixel(kOnBrushX, kOnBrushY), kBrushColour);
}

TEST(HeadlessRun, TheSameRunTwiceMakesTheSamePicture) {
    // Each call makes a fresh AppRun with its own settings file, so the second run cannot pick up
    // anything the first one saved. What is returned is the bytes of the picture file, which makes
    // the comparison exact.
    auto shotOf = [](const std::string& name, TempDir& into) {
        AppRun r;
        r.options.inputFile = kDragInput;
        r.options.frames = 8;  // mid-drag
        r.options.seed = 42;
        r.options.snapshot = into.file(name);
        // ASSERT_EQ would not compile here, since it returns nothing and this lambda returns a
        // string.
        EXPECT_EQ(r.run(), 0) << r.err.str();
        return readFile(r.options.snapshot);
    };
    TempDir shots;
    const std::string first = shotOf("a.png", shots);
    // Two empty strings would compare equal, so the first picture must be shown to hold something.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, shotOf("b.png", shots));
}

TEST(HeadlessRun, WritesEveryKthFrameNamedByItsNumber) {
    AppRun r;
    r.options.frames = 5;
    r.options.snapshotEvery = 2;
    // Neither level of this folder is made here; the run has to create both.
    r.options.snapshotDir = r.file("series/deeper");
    ASSERT_EQ(r.run(), 0) << r.err.str();
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(r.options.snapshotDir))
        names.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no set order, so they are sorted before comparing.
    std::sort(names.begin(), names.end());
    // Of frames 1 to 5 only 2 and 4 are multiples of 2; the last frame gets no picture of its own
    // in the series.
    EXPECT_EQ(names, (std::vector<std::string>{"frame-00002.png", "frame-00004.png"}));
}

TEST(HeadlessRun, RecordsWhatItFeedsInTheInputFormat) {
    AppRun r;
    r.options.inputFile = kDragInput;
    r.options.recordFile = r.file("again.txt");
    // This must outlast the whole drag, because an event the run never reaches could not be
    // recorded.
    r.options.frames = 30;
    ASSERT_EQ(r.run(), 0) << r.err.str();
    std::vector<InputEvent> played, recorded;
    std::string why;
    ASSERT_TRUE(readInputFile(kDragInput, played, why)) << why;
    ASSERT_TRUE(readInputFile(r.options.recordFile, recorded, why)) << why;
    // Parsed events are compared, not text, so the two files may differ in layout.
    EXPECT_EQ(recorded, played);
}

struct EndRow {
    const char* what;
    const char* input;
    std::uint64_t lastFrame;
};

// The test allows 12 frames. Space at frame 3 still lets that frame count, giving 3; a close at 5
// stops the run before frame 5, giving 4; the back key ends nothing, so all 12 run.
const EndRow kEndRows[] = {
    {"the game quits (space makes DragTool quit)", "3 key space\n", 3},
    {"a close event ends the run before its frame", "5 close\n", 4},
    {"otherwise it runs all its frames", "3 key back\n", 12},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as EndRow.
// Failures then show the row's words instead of its raw bytes.
void PrintTo(const EndRow& row, std::ostream* os) { *os << row.what; }

class HeadlessEnd : public ::testing::TestWithParam<EndRow> {};

TEST_P(HeadlessEnd, TheRunEndsWhen) {
    AppRun r;
    writeFile(r.file("in.txt"), GetParam().input);
    r.options.inputFile = r.file("in.txt");
    r.options.frames = 12;
    r.options.snapshot = r.file("last.png");
    std::uint64_t frames = 0;
    // The frame number is read at the end of the run, so it is that of the last frame that ran.
    r.options.atEnd = [&](Game& game) { frames = game.time().frame; };
    ASSERT_EQ(r.run(), 0) << r.err.str();
    EXPECT_EQ(frames, GetParam().lastFrame) << GetParam().what;
    EXPECT_TRUE(std::filesystem::exists(r.options.snapshot)) << "the last frame run is still written";
}

INSTANTIATE_TEST_SUITE_P(Ends, HeadlessEnd, ::testing::ValuesIn(kEndRows));

TEST(HeadlessRun, TheLogFileHoldsTheLinesOfStartingUpToo) {
    TempDir data;
    // The fixture is copied because a broken file is added to it, and other tests read the
    // original.
    std::filesystem::copy(kAppData, data.path(), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(data.file("config"));
    // A lone brace is unfinished JSON. The run still returns 0, so a bad config file is reported
    // without stopping the game.
    writeFile(data.file("config/broken.json"), "{");
    AppRun r;
    r.options.dataDir = data.path();
    r.options.logFile = r.file("run.log");
    ASSERT_EQ(r.run(), 0) << r.err.str();
    const auto logged = lines(readFile(r.options.logFile));
    ASSERT_FALSE(logged.empty());
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The complaint must be the very first line, which shows that the log reaches back to loading.
    EXPECT_EQ(logged.front().rfind("config: ", 0), 0u) << logged.front();
}

// set changes the options or files of a new AppRun before it runs; says is a part of the expected
// message, not all of it.
struct ProblemRow {
    const char* what;
    std::function<void(AppRun&)> set;
    const char* says;
};

// The fixture data copied into the run's folder, then changed by edit.
std::function<void(AppRun&)> withData(void (*edit)(const std::string& dir)) {
    // The copying waits until the test calls this, as the run's folder does not exist while the
    // table is built. Because edit is a plain function pointer, the lambdas passed in must capture
    // nothing.
    return [edit](AppRun& r) {
        const std::string data = r.file("data");
        std::filesystem::copy(kAppData, data, std::filesystem::copy_options::recursive);
        edit(data);
        r.options.dataDir = data;
    };
}

const ProblemRow kProblemRows[] = {
    {"a scene file cut short",
     withData([](const std::string& d) {
         // The text is read in full before the same path is written, and half of it leaves the
         // JSON unclosed.
         const std::string text = readFile(d + "/scenes/Yard.json");
         writeFile(d + "/scenes/Yard.json", text.substr(0, text.size() / 2));
     }),
     "the scene \"Yard\" could not be built"},
    {"an empty scene file", withData([](const std::string& d) { writeFile(d + "/scenes/Yard.json", ""); }),
     "the scene \"Yard\" could not be built"},
    {"a scene file that is not there",
     withData([](const std::string& d) { std::filesystem::remove(d + "/scenes/Yard.json"); }),
     "the scene \"Yard\" could not be built"},
    {"no catalog", withData([](const std::string& d) { std::filesystem::remove_all(d + "/catalog"); }),
     "the scene \"Yard\" could not be built"},
    {"an input file that is a folder", [](AppRun& r) { r.options.inputFile = r.dir.path(); }, "is a folder"},
    {"an input line with control bytes",
     [](AppRun& r) {
         // The escape byte ends at the bracket, which is no hex digit. The message must spell the
         // byte out as \x1B.
         writeFile(r.file("bad.txt"), "1 pr\x1b[2Jess 1 1\n");
         r.options.inputFile = r.file("bad.txt");
     },
     "bad.txt:1: unknown event \"pr\\x1B[2Jess\""},
    {"a scene the index lacks", [](AppRun& r) { r.options.scene = "Nowhere"; },
     "there is no scene named \"Nowhere\" in " },
    {"headless without a frame count", [](AppRun& r) { r.options.frames = 0; }, "--headless needs --frames N"},
    {"an input file that is not there", [](AppRun& r) { r.options.inputFile = r.file("none.txt"); },
     "--input "},
    {"an input file with a bad line",
     [](AppRun& r) {
         writeFile(r.file("bad.txt"), "1 press 1 1\n2 poke 3 3\n");
         r.options.inputFile = r.file("bad.txt");
     },
     "bad.txt:2: unknown event \"poke\""},
    {"a snapshot into a folder that is not there", [](AppRun& r) { r.options.snapshot = r.file("no/shot.png"); },
     "cannot write the snapshot"},
    {"a log file into a folder that is not there", [](AppRun& r) { r.options.logFile = r.file("no/run.log"); },
     "cannot write the log file"},
    {"a record into a folder that is not there", [](AppRun& r) { r.options.recordFile = r.file("no/rec.txt"); },
     "--record "},
    {"a screen of no pixels", [](AppRun& r) { r.options.width = 0; }, "the screen size 0x720 is outside"},
};

void PrintTo(const ProblemRow& row, std::ostream* os) { *os << row.what; }

class HeadlessProblems : public ::testing::TestWithParam<ProblemRow> {};

TEST_P(HeadlessProblems, SayWhatInOneLineAndFail) {
    AppRun r;
    GetParam().set(r);
    // A failed run returns 1; the program's own tests expect 2 for options it cannot read.
    EXPECT_EQ(r.run(), 1) << GetParam().what;
    const auto said = lines(r.err.str());
    ASSERT_EQ(said.size(), 1u) << r.err.str();
    EXPECT_EQ(said[0].rfind("careday: ", 0), 0u) << said[0];
    EXPECT_NE(said[0].find(GetParam().says), std::string::npos) << said[0];
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail, though
    // only control bytes below 0x20 are unwanted.
    for (const char c : said[0]) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << said[0];
}

INSTANTIATE_TEST_SUITE_P(Problems, HeadlessProblems, ::testing::ValuesIn(kProblemRows));

// The log file names the scene as it opens.
TEST(HeadlessRun, TheLogFileNamesTheSceneThatOpens) {
    AppRun r;
    r.options.logFile = r.file("run.log");
    ASSERT_EQ(r.run(), 0) << r.err.str();
    EXPECT_TRUE(hasLine(readFile(r.options.logFile), "scene \"Yard\" opens at frame 1")) << readFile(r.options.logFile);
}

TEST(HeadlessRun, NamesTheScenesThereAreWhenOneIsMissing) {
    AppRun r;
    r.options.scene = "yard";  // names are case-sensitive
    EXPECT_EQ(r.run(), 1);
    EXPECT_NE(r.err.str().find("(its scenes: Yard)"), std::string::npos) << r.err.str();
}

}  // namespace
