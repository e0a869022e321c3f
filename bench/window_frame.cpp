#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/render/Frontend.h"
#include "platform/render/GameWindow.h"
#include "platform/services/Config.h"
#include "tests/app/XvfbDisplay.h"

using namespace careday;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

// The first scene of the game's data; the renderer's fixture yard while the
// game has none yet.
struct FirstScene {
    std::string dataDir, scene, label;
};
FirstScene firstScene() {
    if (SceneLoader(defaultDataDir()).has(CAREDAY_FIRST_SCENE)) return {defaultDataDir(), CAREDAY_FIRST_SCENE, ""};
    return {std::string(CAREDAY_SOURCE_DIR) + "/tests/render/fixtures/data", "Yard",
            "the fixture yard (the game has no \"" CAREDAY_FIRST_SCENE "\" yet)"};
}

// One frame of the window as it runs: input, the game's step, the draw list,
// painting and showing it; against the 16.7 ms of a 60 fps frame (target
// under 0.25). Unpaced, so the time is the frame's own work. On a display of
// its own under Xvfb, else on $DISPLAY.
void BM_WindowFrame(benchmark::State& state) {
    const test::XvfbDisplay xvfb;
    if (xvfb.running()) {
        xvfb.use();
    } else if (!std::getenv("DISPLAY")) {
        state.SkipWithError(("no display to open a window on: " + xvfb.why()).c_str());
        return;
    }
    std::string why;
    auto window = GameWindow::open("bench", Viewport::kDefaultWidth, Viewport::kDefaultHeight, why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    const FirstScene first = firstScene();
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    options.dataDir = first.dataDir;
    options.firstScene = first.scene;
    Game game(options);
    game.scenes().setProvider(std::make_shared<SceneLoader>(first.dataDir));
    game.start();
    FramePainter painter(first.dataDir);
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    DrawList list;
    std::uint64_t frame = 0;
    auto oneFrame = [&] {
        window->poll(++frame);
        game.step(RunOptions::kFrameSeconds);
        buildDrawList(game, list);
        painter.paint(canvas, list);
        window->show(canvas);
    };
    oneFrame();  // opens the scene
    for (auto _ : state) oneFrame();
    state.SetLabel(first.label);
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    window.reset();
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
