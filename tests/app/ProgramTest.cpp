/*
 * Starts the built careday program as a separate process and checks its exit status, its two
 * output streams and the files it writes. Calls go through careday(), which adds a quiet setting
 * to the environment and waits for the end. A status of 0 is a good run, 1 a run or check that
 * failed, and 2 options that make no sense. Tests that need data of their own build a small data
 * folder first, and the others use the render fixtures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "tests/app/AppFixture.h"
#include "tests/app/Subprocess.h"
#include "tests/support/Snapshot.h"

using namespace careday;
using namespace careday::test;

// The careday program itself, run as a person runs it.
namespace {

// A newline at the end adds no empty entry, so a one-line message gives exactly one.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

Finished careday(const std::vector<std::string>& args,
                 const std::map<std::string, std::optional<std::string>>& env = {}) {
    auto quiet = env;
    // emplace leaves an existing entry alone, so a caller that passes CAREDAY_QUIET itself, even
    // as nullopt to remove it, keeps its choice.
    quiet.emplace("CAREDAY_QUIET", "1");
    return runProgram(caredayProgram(), args, quiet);
}

TEST(Program, HelpNamesEveryOption) {
    const Finished f = careday({"--help"});
    ASSERT_EQ(f.status, 0) << f.err;
    // The two spaces before and the one after tie the match to an option's own row in the help. A
    // mention inside a sentence, with a single space before it, does not count.
    for (const char* option : {"--help", "--check-data", "--data DIR", "--scene NAME", "--seed N", "--settings FILE",
                               "--log FILE", "--headless", "--frames N", "--snapshot FILE.png",
                               "--snapshot-every K DIR", "--input FILE", "--record FILE", "--raster-cache DIR",
                               "--no-raster-cache", "--warm-raster-cache", "--size WxH"})
        EXPECT_NE(f.out.find(std::string("  ") + option + " "), std::string::npos) << option << "\n" << f.out;
}

// Unlike a part to search for, says is the whole of the expected error output.
struct UsageRow {
    std::vector<std::string> args;
    const char* says;
};

// Bounds are tried from just outside: for --frames, 0 and 10000001 are both refused, and the
// message gives the range. Rows with too few values check that the message names what the option
// still needs.
const UsageRow kUsageRows[] = {
    {{"--fly"}, "careday: unknown option --fly (see --help)"},
    {{"--frames"}, "careday: --frames needs N (see --help)"},
    {{"--snapshot-every", "5"}, "careday: --snapshot-every needs K DIR (see --help)"},
    {{"--frames", "0"}, "careday: --frames: \"0\" is not a whole number from 1 to 10000000"},
    {{"--frames", "ten"}, "careday: --frames: \"ten\" is not a whole number from 1 to 10000000"},
    // Read as it stands, this would run for ever.
    {{"--frames", "18446744073709551615"},
     "careday: --frames: \"18446744073709551615\" is not a whole number from 1 to 10000000"},
    {{"--frames", "10000001"}, "careday: --frames: \"10000001\" is not a whole number from 1 to 10000000"},
    {{"--scene", ""}, "careday: --scene: the scene name is empty"},
    // Control bytes are shown, not sent to the terminal.
    {{"--fly\x1b[2J"}, "careday: unknown option --fly\\x1B[2J (see --help)"},
    {{"--seed", "1\r2"}, "careday: --seed: \"1\\x0D2\" is not a whole number from 0 up"},
    {{"--seed", "-1"}, "careday: --seed: \"-1\" is not a whole number from 0 up"},
    {{"--snapshot-every", "0", "dir"}, "careday: --snapshot-every: \"0\" is not a whole number from 1 up"},
    {{"--size", "1280"}, "careday: --size: \"1280\" is not a size like 1280x720"},
    {{"--size", "0x720"}, "careday: --size: \"0x720\" is not a size like 1280x720"},
    {{"--raster-cache", ""}, "careday: --raster-cache: the folder name is empty"},
};

// Shows the arguments of a failing row in place of its raw bytes.
void PrintTo(const UsageRow& row, std::ostream* os) {
    for (const auto& a : row.args) *os << a << " ";
}

class ProgramUsage : public ::testing::TestWithParam<UsageRow> {};

TEST_P(ProgramUsage, SaysWhatIsWrongInOneLine) {
    const Finished f = careday(GetParam().args);
    EXPECT_EQ(f.status, 2);
    // Comparing the full list of lines also fails when anything is printed after the message.
    EXPECT_EQ(lines(f.err), std::vector<std::string>{GetParam().says});
}

INSTANTIATE_TEST_SUITE_P(Options, ProgramUsage, ::testing::ValuesIn(kUsageRows));

TEST(Program, WithoutADisplaySaysSoInOneLine) {
    // Both display variables are removed and SDL is held to its x11 driver, so it cannot open a
    // window through another driver on a machine that has a screen.
    const Finished f = careday({"--data", kRenderData, "--scene", "Yard"},
                               {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}});
    EXPECT_NE(f.status, 0);
    const auto said = lines(f.err);
    ASSERT_EQ(said.size(), 1u) << f.err;
    // The match stops at the bracket, leaving the reason inside it free to vary. The message must
    // also point to --headless as the way to run without a display.
    EXPECT_EQ(said[0].rfind("careday: no display to open the window on (", 0), 0u) << said[0];
    EXPECT_NE(said[0].find("--headless"), std::string::npos) << said[0];
}

TEST(Program, ChecksData) {
    const Finished f = careday({"--check-data", "--data", kRenderData});
    EXPECT_EQ(f.status, 0) << f.out << f.err;
    EXPECT_NE(f.out.find("Yard: OK"), std::string::npos) << f.out;
}

// The program's check reads into the art's files, not only that they are there.
TEST(Program, ChecksTheArtFilesToo) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    std::filesystem::create_directories(dir.file("catalog"));
    std::filesystem::create_directories(dir.file("art/shell"));
    // The index lists no scenes, so only the catalog's picture can make this check fail.
    writeFile(dir.file("scenes/index.json"), R"({"scenes": {}})");
    // The file exists but breaks off inside a tag, so a check for its presence alone would pass
    // it.
    writeFile(dir.file("art/shell/home.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect");
    writeFile(dir.file("catalog/shell.json"), R"({"pictures": {"Home": {"image": "art/shell/home.svg"}}})");
    const Finished f = careday({"--check-data", "--data", dir.path()});
    EXPECT_EQ(f.status, 1) << f.out << f.err;
    // The message leads from the catalog file through the picture and its field to the art file,
    // so each step of that path is checked.
    EXPECT_NE(f.out.find("catalog/shell.json: picture \"Home\": \"image\": art/shell/home.svg: the file ends before"),
              std::string::npos)
        << f.out;
}

// The raster folder warmed once draws nothing the second time; a scene
// that cannot be built is said and fails the run.
TEST(Program, WarmsTheRasterFolderOncePerScene) {
    TempDir dir;
    for (const char* folder : {"data/scenes", "data/catalog", "data/art"})
        std::filesystem::create_directories(dir.file(folder));
    writeFile(dir.file("data/art/dot.svg"),
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4"/></svg>)");
    writeFile(dir.file("data/catalog/dot.json"), R"({"pictures": {"Dot": {"image": "art/dot.svg", "size": [2, 2]}}})");
    // One scene builds and one does not, so a single run shows that a failure does not keep the
    // other scene from being warmed.
    writeFile(dir.file("data/scenes/index.json"), R"({"scenes": {"Dot": "dot.json", "Broken": "broken.json"}})");
    writeFile(dir.file("data/scenes/dot.json"), R"({"objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "parts": [{"kind": "ViewCamera", "zoom": 5}]},
        {"name": "Dot", "parts": [{"kind": "PictureView", "picture": "Dot"}]}]})");
    // This is valid JSON, and the misspelt key is what keeps the scene from being built. Spelling
    // it correctly would take away the failure the test expects.
    writeFile(dir.file("data/scenes/broken.json"), R"({"objects": [{"nmae": "Typo"}]})");
    const std::vector<std::string> warm = {"--warm-raster-cache", "--data", dir.file("data"), "--raster-cache",
                                           dir.file("r")};
    const Finished first = careday(warm);
    // The status is 1 because of Broken alone, even though Dot's picture was drawn and kept.
    EXPECT_EQ(first.status, 1) << first.err;
    EXPECT_EQ(lines(first.out), (std::vector<std::string>{"Broken: not built (--check-data says why)",
                                                          "Dot: 1 picture drawn", "kept in " + dir.file("r")}));
    const Finished again = careday(warm);
    // Dot's line is the second, after the one for Broken. at() throws if it is missing, which
    // fails the test instead of reading past the end. The count is 0 because the first run left
    // the drawing in the same folder.
    EXPECT_EQ(lines(again.out).at(1), "Dot: 0 pictures drawn");

    // The two options contradict each other, so this counts as wrong usage with status 2, not as a
    // failed run.
    const Finished none = careday({"--no-raster-cache", "--warm-raster-cache"});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(lines(none.err),
              std::vector<std::string>{"careday: --warm-raster-cache needs a raster folder, not --no-raster-cache"});
}

// Headless, with the options a later scene's check uses.
TEST(Program, WritesAHeadlessSnapshot) {
    TempDir dir;
    // The size is half the default each way, so the picture's width and height show that the
    // option took effect.
    const Finished f = careday({"--data", kRenderData, "--scene", "Yard", "--headless", "--frames", "30", "--seed",
                                "3", "--settings", dir.file("settings.json"), "--size", "640x360", "--snapshot",
                                dir.file("yard.png"), "--log", dir.file("run.log")});
    ASSERT_EQ(f.status, 0) << f.err;
    std::string why;
    const auto shot = CanvasImage::load(dir.file("yard.png"), &why);
    ASSERT_TRUE(shot) << why;
    EXPECT_EQ(shot->width(), 640);
    EXPECT_EQ(shot->height(), 360);
    EXPECT_TRUE(hasSeveralColours(*shot));
    EXPECT_TRUE(std::filesystem::exists(dir.file("run.log")));
}

// Headless, drawn art is kept across runs only in a folder it is given; one
// it cannot use is said once in the log, and the game plays on.
TEST(Program, KeepsDrawnArtOnlyWhereItIsTold) {
    TempDir dir;
    // A plain file stands where a folder would be needed, so "file/kept" further down can never be
    // created.
    writeFile(dir.file("file"), "not a folder");
    auto run = [&](std::vector<std::string> args) {
        // The common options go in front of the caller's own, so each call lists only what it
        // tests.
        args.insert(args.begin(), {"--data", kRenderData, "--scene", "Yard", "--headless", "--frames", "2",
                                   "--settings", dir.file("settings.json")});
        // Both variables point into the test's folder. A cache kept by default would show up there
        // as "cache" or ".cache", and the real cache of whoever runs the tests is not touched.
        const Finished f = careday(args, {{"XDG_CACHE_HOME", dir.file("cache")}, {"HOME", dir.path()}});
        EXPECT_EQ(f.status, 0) << f.err;
    };
    run({});
    run({"--no-raster-cache"});
    // These checks must come before the runs that name a folder; so far no run has been given one,
    // and neither default place may exist.
    EXPECT_FALSE(std::filesystem::exists(dir.file("cache")));
    EXPECT_FALSE(std::filesystem::exists(dir.file(".cache")));
    run({"--raster-cache", dir.file("kept")});
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("kept")));
    run({"--raster-cache", dir.file("file/kept"), "--log", dir.file("run.log")});
    const std::vector<std::string> log = lines(readFile(dir.file("run.log")));
    // The run has two frames, so a count of exactly 1 shows the complaint is not repeated for each
    // of them. run() has already checked that the status was still 0.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("render: no raster cache (", 0) == 0; }),
              1)
        << readFile(dir.file("run.log"));
}

TEST(Program, ReplaysAnInputFileThroughItsOptions) {
    TempDir dir;
    // Drags the fixture yard's card strip to the left: its scroll view moves it.
    writeFile(dir.file("swipe.txt"), "2 press 420 40\n3 move 380 40\n4 move 330 40\n5 release 330 40\n");
    auto shoot = [&](const std::string& name, bool swipe) {
        // The swipe's coordinates are pixels of this 640x360 screen, so the size and the input
        // file must change together. Eight frames leave room for the release at frame 5.
        std::vector<std::string> args{"--data", kRenderData, "--scene", "Yard", "--headless", "--frames", "8",
                                      "--size", "640x360", "--snapshot", dir.file(name)};
        if (swipe) args.insert(args.end(), {"--input", dir.file("swipe.txt")});
        const Finished f = careday(args);
        EXPECT_EQ(f.status, 0) << f.err;
        return readFile(dir.file(name));
    };
    // The two runs differ only in the input file and the picture's name, so a different picture
    // comes from the swipe. The test asks only that something moved, not how far.
    EXPECT_NE(shoot("still.png", false), shoot("swiped.png", true));
}

}  // namespace
