#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/services/Config.h"
#include "tests/support/TempDir.h"

using namespace careday;

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// Far enough into a scene that its pop-ins and intros have settled.
constexpr int kSettleFrames = 90;

// The busiest scenes of the game, by what their frames cost to paint.
const char* const kBusiestScenes[] = {"Level1B", "PrincessDressUp", "PonyAccessories", "selection"};

struct OpenScene {
    std::unique_ptr<Game> game;
    DrawList list;
};

OpenScene openScene(const std::string& name) {
    const std::string dataDir = defaultDataDir();
    auto loader = std::make_shared<SceneLoader>(dataDir);
    if (!loader->has(name)) throw std::runtime_error("no scene \"" + name + "\" in " + dataDir);
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    options.dataDir = dataDir;
    options.firstScene = name;
    OpenScene open{std::make_unique<Game>(options), {}};
    open.game->scenes().setProvider(loader);
    open.game->start();
    for (int i = 0; i < kSettleFrames; ++i) open.game->step(1.0 / 60.0);
    buildDrawList(*open.game, open.list);
    return open;
}

// One frame of a real scene, its pictures as the scene data draws them,
// painted on the game's 1280 x 720 screen; against the 16.7 ms of a 60 fps
// frame. Pictures drawn from art are rasterised on the first paint and taken
// from the cache after that, as in the window.
void BM_ScenePaint(benchmark::State& state) {
    const std::string name = kBusiestScenes[state.range(0)];
    OpenScene open = openScene(name);
    FramePainter painter(open.game->options().dataDir);
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    painter.paint(canvas, open.list);
    for (auto _ : state) {
        painter.paint(canvas, open.list);
        benchmark::ClobberMemory();
    }
    state.SetLabel(name);
    state.counters["items"] = static_cast<double>(open.list.items.size());
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScenePaint)->DenseRange(0, std::size(kBusiestScenes) - 1)->Unit(benchmark::kMillisecond);

// An SVG drawing of a placeholder's shape: its fill, a darker outline.
std::string svgOf(const PictureLook& look) {
    const float w = std::max(1.0f, 100.0f * look.size.x), h = std::max(1.0f, 100.0f * look.size.y);
    const CanvasColor c = CanvasColor::fromRgba(look.colour);
    char fill[8], edge[8];
    std::snprintf(fill, sizeof fill, "#%02X%02X%02X", c.r, c.g, c.b);
    std::snprintf(edge, sizeof edge, "#%02X%02X%02X", c.r / 2, c.g / 2, c.b / 2);
    const std::string paint = std::string(" fill=\"") + fill + "\" stroke=\"" + edge + "\" stroke-width=\"4\"";
    std::string shape;
    switch (look.shape) {
        case PictureShape::Ellipse:
            shape = "<ellipse cx=\"" + std::to_string(w / 2) + "\" cy=\"" + std::to_string(h / 2) + "\" rx=\"" +
                    std::to_string(w / 2 - 2) + "\" ry=\"" + std::to_string(h / 2 - 2) + "\"" + paint + "/>";
            break;
        case PictureShape::Polygon: {
            shape = "<polygon points=\"";
            for (const Vec2& p : look.points)
                shape += std::to_string((p.x + 0.5f) * w) + "," + std::to_string((0.5f - p.y) * h) + " ";
            shape += "\"" + paint + "/>";
            break;
        }
        default:
            shape = "<rect x=\"2\" y=\"2\" width=\"" + std::to_string(w - 4) + "\" height=\"" + std::to_string(h - 4) +
                    "\" rx=\"" + std::to_string(std::min(w, h) * 0.2f) + "\"" + paint + "/>";
            break;
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\">" + shape + "</svg>\n";
}

// The same frame with every placeholder shape drawn as an SVG of that shape,
// as the art kit draws the scenes: what the cache makes of a frame of art.
void BM_ScenePaintAsSvg(benchmark::State& state) {
    const std::string name = kBusiestScenes[state.range(0)];
    OpenScene open = openScene(name);
    test::TempDir art;
    std::filesystem::create_directories(art.file("art/bench"));
    std::map<const PictureLook*, std::shared_ptr<PictureLook>> drawn;
    for (DrawItem& item : open.list.items) {
        auto* picture = std::get_if<PictureItem>(&item);
        if (!picture || !picture->look || picture->look->shape == PictureShape::Image) continue;
        auto& svg = drawn[picture->look];
        if (!svg) {
            svg = std::make_shared<PictureLook>(*picture->look);
            svg->colour = Rgba{};  // the drawing has its colours; the tint stays
            svg->shape = PictureShape::Image;
            svg->imageFormat = ImageFormat::svg;
            svg->imagePath = "art/bench/" + std::to_string(drawn.size()) + ".svg";
            test::writeFile(art.file(svg->imagePath), svgOf(*picture->look));
        }
        // The look's colour is in the drawing now: what is left is the tint.
        const CanvasColor look = CanvasColor::fromRgba(picture->look->colour);
        auto untinted = [](std::uint8_t c, std::uint8_t l) {
            return static_cast<std::uint8_t>(l == 0 ? 255 : std::min(255, c * 255 / l));
        };
        picture->colour = {untinted(picture->colour.r, look.r), untinted(picture->colour.g, look.g),
                           untinted(picture->colour.b, look.b), picture->colour.a};
        picture->look = svg.get();
    }
    FramePainter painter(art.path());
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    painter.paint(canvas, open.list);
    const std::size_t first = painter.svg().rasterisations();
    for (auto _ : state) {
        painter.paint(canvas, open.list);
        benchmark::ClobberMemory();
    }
    if (painter.svg().rasterisations() != first) state.SkipWithError("the frame was rasterised again");
    state.SetLabel(name);
    state.counters["svg_pictures"] = static_cast<double>(drawn.size());
    state.counters["rasters"] = static_cast<double>(painter.svg().cachedRasters());
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScenePaintAsSvg)->DenseRange(0, std::size(kBusiestScenes) - 1)->Unit(benchmark::kMillisecond);

// A scene opened and shown: the game made, the scene file read and built,
// its first frame stepped and painted, against the 16.7 ms frame. Timed by
// the clock, as the new art is rasterised on several threads. The second
// argument is the painter: 0, one that has drawn nothing yet (every picture
// is rasterised, on the painter's own choice of threads); 1, the same one by
// one; 2, one kept from the scene's last opening, as the window keeps it
// (its rasters are drawn already: what the opening costs besides them).
const char* const kOpenedScenes[] = {"MainMenu", "PlayGround", "Level1B"};

// The scene opened in a new game and its first frame painted by `painter`.
void openAndPaint(const std::string& name, const std::string& dataDir, FramePainter& painter, Canvas& canvas) {
    auto loader = std::make_shared<SceneLoader>(dataDir);
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    options.dataDir = dataDir;
    options.firstScene = name;
    Game game(options);
    game.scenes().setProvider(loader);
    game.start();
    game.step(1.0 / 60.0);
    DrawList list;
    buildDrawList(game, list);
    painter.paint(canvas, list);
}

void BM_SceneFirstFrame(benchmark::State& state) {
    constexpr int kKeptPainter = 2;
    const std::string name = kOpenedScenes[state.range(0)];
    const std::string dataDir = defaultDataDir();
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    FramePainter keptPainter(dataDir);
    const bool kept = state.range(1) == kKeptPainter;
    if (kept) openAndPaint(name, dataDir, keptPainter, canvas);
    for (auto _ : state) {
        if (kept) {
            openAndPaint(name, dataDir, keptPainter, canvas);
        } else {
            FramePainter painter(dataDir);
            if (state.range(1) > 0) painter.setRasterWorkers(static_cast<unsigned>(state.range(1)));
            openAndPaint(name, dataDir, painter, canvas);
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(name);
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFirstFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kOpenedScenes) - 1, 1), {0, 1, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A headless snapshot of a painted frame written as a PNG file.
void BM_SnapshotPng(benchmark::State& state) {
    OpenScene open = openScene(kBusiestScenes[0]);
    FramePainter painter(open.game->options().dataDir);
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    painter.paint(canvas, open.list);
    test::TempDir dir;
    const std::string path = dir.file("shot.png");
    for (auto _ : state)
        if (!canvas.savePng(path)) state.SkipWithError("the snapshot was not written");
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SnapshotPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
