#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/CatalogEntries.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/ui/UiWidgets.h"
#include "tests/support/MediaHelpers.h"

using namespace careday;

namespace {

constexpr double kBuildTargetSeconds = 0.5e-3;
constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kObjects = 1000;
constexpr int kTreeSize = 10;  // objects per small tree
constexpr int kUiEvery = 7;    // one object in this many is a UI widget
constexpr int kMaskedEvery = 5;

// A busy scene of 1,000 objects in small trees: pictures of every shape over
// a 16 x 9 unit view, some masked by two masks, a UI widget in every seventh
// object (pictures, labels, sliders), and an effect playing.
std::unique_ptr<Game> busyScene() {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    auto game = std::make_unique<Game>(options);
    Game& g = *game;
    test::addCatalog(g, nlohmann::json::parse(R"({
        "pictures": {
            "Box": {"shape": "rectangle", "colour": "#F7A8C8", "size": [0.8, 0.6], "label": "Box"},
            "Round": {"shape": "roundedRectangle", "colour": "#4A90D9", "size": [0.9, 0.5]},
            "Ball": {"shape": "ellipse", "colour": "#FFD23F", "size": [0.6, 0.6]},
            "Star": {"shape": "polygon", "colour": "#9B5DE5", "size": [0.7, 0.7],
                     "points": [[0, 0.5], [0.15, 0.15], [0.5, 0], [0.15, -0.15], [0, -0.5], [-0.15, -0.15],
                                [-0.5, 0], [-0.15, 0.15]]}},
        "effects": {"Sparkles": {"loop": true, "count": 24, "colour": "#FFFFFF", "spread": 1, "life": 1}}})"));
    const char* const looks[] = {"Box", "Round", "Ball", "Star"};
    PictureLibrary& pictures = g.system<PictureLibrary>();
    g.create("Main Camera")->add<ViewCamera>().zoom = 4.5f;
    for (const float x : {-3.0f, 3.0f}) {
        auto mask = g.create("Mask");
        mask->setLocalPosition(Vec3(x, 0.0f, 0.0f));
        mask->add<RevealMask>().size = Vec2(4.0f, 4.0f);
    }
    Ref<SceneObject> root;
    for (int i = 0; i < kObjects; ++i) {
        const bool top = i % kTreeSize == 0;
        auto o = g.create("o" + std::to_string(i), top ? Ref<SceneObject>() : root);
        if (top) root = o;
        const float x = static_cast<float>(i % 40) * 0.4f - 8.0f, y = static_cast<float>(i / 40) * 0.36f - 4.5f;
        o->setPosition(Vec3(x, y, static_cast<float>(i % 3)));
        o->setLocalRotation(Vec3(0.0f, 0.0f, static_cast<float>(i % 8) * 15.0f));
        if (i % kUiEvery == 0) {
            switch ((i / kUiEvery) % 3) {
                case 0: o->add<UiPicture>().picture = pictures.get("Round"); break;
                case 1: o->add<UiLabel>().text = "Score"; break;
                default: o->add<UiSlider>().setValue(0.5f); break;
            }
            continue;
        }
        auto& view = o->add<PictureView>();
        view.picture = pictures.get(looks[i % 4]);
        view.drawOrder = i % 4;
        view.mirrorX = i % 2 == 0;
        view.tintColor = Rgba{1.2f, 0.9f, 0.9f, 1.0f};
        if (i % kMaskedEvery == 0) view.maskMode = i % 2 ? MaskMode::insideMasks : MaskMode::outsideMasks;
    }
    auto sparkles = g.create("Sparkles");
    auto& emitter = sparkles->add<EffectEmitter>();
    emitter.effect = g.system<EntryLibrary<EffectDef>>().get("Sparkles");
    emitter.play();
    g.step(1.0 / 60.0);
    return game;
}

// Building the frame's list (target under 0.5 ms).
void BM_DrawListOf1000Objects(benchmark::State& state) {
    auto game = busyScene();
    // Kept from frame to frame, as the window and the headless runs keep it.
    DrawList list;
    for (auto _ : state) {
        buildDrawList(*game, list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(list.items.size());
    // Time per build divided by 0.5 ms (target under 1).
    state.counters["target_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBuildTargetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawListOf1000Objects)->Unit(benchmark::kMicrosecond);

// Painting that list on a 1280 x 720 canvas, against a 60 fps frame (for
// information: the window's whole frame has its own benchmark).
void BM_PaintOf1000Objects(benchmark::State& state) {
    auto game = busyScene();
    FramePainter painter(game->options().dataDir);
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    const DrawList list = buildDrawList(*game);
    for (auto _ : state) {
        painter.paint(canvas, list);
        benchmark::ClobberMemory();
    }
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
