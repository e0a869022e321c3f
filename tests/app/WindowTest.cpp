#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/media/SoundSource.h"
#include "platform/render/Canvas.h"
#include "platform/render/GameWindow.h"
#include "platform/render/InputFile.h"
#include "tests/app/AppFixture.h"
#include "tests/app/Subprocess.h"
#include "tests/app/XvfbDisplay.h"
#include "tests/support/Snapshot.h"

namespace careday {
void PrintTo(const InputEvent& e, std::ostream* os) { *os << formatInputEvent(e); }
}  // namespace careday

using namespace careday;
using namespace careday::test;

#if defined(__SANITIZE_ADDRESS__)
// SDL's video start opens a D-Bus connection (screensaver, input methods)
// that libdbus keeps to the end of the process on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

// Real windows on a virtual display of their own, with SDL's silent audio
// driver. Every test skips, saying why, where Xvfb is not installed.
namespace {

constexpr CanvasColor kBrushColour{0x4A, 0x90, 0xD9, 0xFF};

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.running()) GTEST_SKIP() << display.why();
        display.use();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The display's own pointer starts mid-screen, where a new window
        // opens; it would move ours. Put it in a corner.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_WarpMouseGlobal(0, 0);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    XvfbDisplay display;
};

// The smoke test: the window on the fixture's first scene plays a recorded
// drag and is closed; its screenshot shows the brush on the pony, the log
// says the brush touched it, and the run ends cleanly.
TEST_F(Window, PlaysARecordedDragAndClosesCleanly) {
    AppRun r;
    r.options.headless = false;
    r.options.frames = 0;  // until the window is closed
    r.options.paced = false;
    std::string input = readFile(kDragInput) + "30 close\n";
    writeFile(r.file("play.txt"), input);
    r.options.inputFile = r.file("play.txt");
    r.options.recordFile = r.file("again.txt");
    r.options.snapshot = r.file("screen.png");
    r.options.logFile = r.file("run.log");
    std::uint64_t frames = 0;
    std::vector<std::string> sounds;
    r.options.atEnd = [&](Game& game) {
        frames = game.time().frame;
        sounds = game.system<SoundSystem>().played();
    };
    ASSERT_EQ(r.run(), 0) << r.err.str();
    EXPECT_EQ(r.err.str(), "");
    EXPECT_EQ(frames, 29u);

    std::string why;
    const auto shot = CanvasImage::load(r.options.snapshot, &why);
    ASSERT_TRUE(shot) << why;
    EXPECT_TRUE(hasSeveralColours(*shot));
    // The window opens at the game's size on a display this large: no bars.
    ASSERT_EQ(shot->width(), Viewport::kDefaultWidth);
    EXPECT_EQ(shot->pixel(kOnBrushX, kOnBrushY), kBrushColour);

    const std::string log = readFile(r.options.logFile);
    EXPECT_NE(log.find(kTouchedLine), std::string::npos) << log;
    EXPECT_EQ(log.find("playing without sound"), std::string::npos) << log;
    EXPECT_EQ(sounds, std::vector<std::string>{"Birds"});

    // What the window fed, the close included, is what was played.
    std::vector<InputEvent> played, recorded;
    ASSERT_TRUE(parseInputEvents(input, "play.txt", played, why)) << why;
    ASSERT_TRUE(readInputFile(r.options.recordFile, recorded, why)) << why;
    EXPECT_EQ(recorded, played);
}

TEST_F(Window, StopsAfterItsFramesAndWhenTheGameQuits) {
    AppRun r;
    r.options.headless = false;
    r.options.paced = false;
    r.options.frames = 6;
    std::uint64_t frames = 0;
    r.options.atEnd = [&](Game& game) { frames = game.time().frame; };
    ASSERT_EQ(r.run(), 0) << r.err.str();
    EXPECT_EQ(frames, 6u);

    writeFile(r.file("quit.txt"), "3 key space\n");
    r.options.inputFile = r.file("quit.txt");
    r.options.frames = 0;
    ASSERT_EQ(r.run(), 0) << r.err.str();
    EXPECT_EQ(frames, 3u);
}

// SDL events as a person makes them, through the window into game pixels.
class WindowEvents : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        if (IsSkipped()) return;
        std::string why;
        window = GameWindow::open("events", kGameWidth, kGameHeight, why);
        ASSERT_TRUE(window) << why;
        window->resize(kSide, kSide);
        // The display takes the new size in its own time.
        for (int tries = 0; tries < kTries && window->letterbox().width != kSide; ++tries) {
            SDL_PumpEvents();
            SDL_WaitEventTimeout(nullptr, kWaitMilliseconds);
        }
        ASSERT_EQ(window->letterbox(), (Letterbox{0, 175, kSide, 450}));
        window->poll(0);  // the resize's own events
    }
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    static constexpr int kGameWidth = 1280, kGameHeight = 720, kSide = 800;
    static constexpr int kTries = 200, kWaitMilliseconds = 10;
    std::unique_ptr<GameWindow> window;
};

TEST_F(WindowEvents, MouseAndTheFirstFingerAreThePointerInGamePixels) {
    push(mouse(SDL_MOUSEBUTTONDOWN, 400, 400));
    push(mouse(SDL_MOUSEMOTION, 0, 175));
    push(mouse(SDL_MOUSEMOTION, 800, 625));  // folded into the move before it
    push(mouse(SDL_MOUSEBUTTONUP, 800, 625));
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // made from a touch: the finger counts
    push(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    push(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger is not the pointer
    push(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    push(finger(SDL_FINGERMOTION, 7, 0.0f, 175.0f / 800.0f));
    push(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    push(finger(SDL_FINGERUP, 7, 0.0f, 175.0f / 800.0f));
    const std::vector<InputEvent> expected = {
        {4, InputKind::press, {640, 360}, Key::Back},  {4, InputKind::move, {1280, 720}, Key::Back},
        {4, InputKind::release, {1280, 720}, Key::Back}, {4, InputKind::press, {640, 360}, Key::Back},
        {4, InputKind::move, {0, 0}, Key::Back},       {4, InputKind::release, {0, 0}, Key::Back},
    };
    std::vector<InputEvent> got = window->poll(4);
    got.resize(std::min(got.size(), expected.size()));  // what the display itself adds comes after
    EXPECT_EQ(got, expected);
}

TEST_F(WindowEvents, KeysAndClosing) {
    push(key(SDLK_ESCAPE));
    push(key(SDLK_ESCAPE, true));  // held down: not pressed again
    push(key(SDLK_SPACE));
    push(key(SDLK_a));
    push(key(SDLK_AC_BACK));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    push(quit);
    const std::vector<InputEvent> expected = {
        {9, InputKind::key, {}, Key::Back},
        {9, InputKind::key, {}, Key::Space},
        {9, InputKind::key, {}, Key::Back},
        {9, InputKind::close, {}, Key::Back},
    };
    std::vector<InputEvent> got = window->poll(9);
    got.resize(std::min(got.size(), expected.size()));
    EXPECT_EQ(got, expected);
}

// The program as `make play` runs it, on a scene of platform parts only;
// its drawn art is kept in the user's cache folder.
TEST_F(Window, TheProgramOpensItsWindowAndTakesAScreenshot) {
    TempDir dir;
    const Finished f = runProgram(caredayProgram(),
                                  {"--data", kRenderData, "--scene", "Yard", "--frames", "20", "--snapshot",
                                   dir.file("screen.png")},
                                  {{"DISPLAY", display.name()},
                                   {"SDL_AUDIODRIVER", "dummy"},
                                   {"CAREDAY_QUIET", "1"},
                                   {"XDG_CACHE_HOME", dir.file("cache")}});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("cache/careday/rasters")));
    std::string why;
    const auto shot = CanvasImage::load(dir.file("screen.png"), &why);
    ASSERT_TRUE(shot) << why;
    EXPECT_TRUE(hasSeveralColours(*shot));
}

}  // namespace
