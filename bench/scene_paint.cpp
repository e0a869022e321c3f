#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/render/RasterDisk.h"
#include "platform/render/RasterWarmup.h"
#include "platform/services/Config.h"
#include "tests/support/TempDir.h"

using namespace careday;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
// Far enough into a scene that its pop-ins and intros have settled.
constexpr int kSettleFrames = 90;

// The busiest scenes of the game, by what their settled frames cost to
// paint (every scene of the index painted once and ranked; busiest first).
const char* const kBusiestScenes[] = {"Level5",          "Level2C",   "PonyAccessories",
                                      "PrincessDressUp", "selection", "Level1B"};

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
// the clock, as the new art is rasterised on several threads, from the
// painter's making until the frame is painted (letting go of the game and
// the painter is not part of it). The second
// argument is the painter: 0, one that has drawn nothing yet (every picture
// is rasterised, on the painter's own choice of threads); 1, the same one by
// one; 2, one kept from the scene's last opening, as the window keeps it
// (its rasters are drawn already: what the opening costs besides them); 3,
// a new one that reads the rasters from a disk folder an earlier run wrote
// (a later run's first opening of the scene, as the first scene); 4, the
// same, the scene switched to in a running game from the one its painter
// shows (a later run's first opening of the scene, from the menu), timed
// from the switch.
const char* const kOpenedScenes[] = {"MainMenu", "PlayGround", "Level1B"};
// Room for every scene's rasters at once.
constexpr std::size_t kBenchDiskBudget = std::size_t{2} << 30;

std::unique_ptr<Game> benchGame(const std::string& firstScene, const std::string& dataDir) {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    options.dataDir = dataDir;
    options.firstScene = firstScene;
    auto game = std::make_unique<Game>(options);
    game->scenes().setProvider(std::make_shared<SceneLoader>(dataDir));
    return game;
}

// The frame that opens the game's pending scene, stepped and painted as the
// window does: the seconds from `begin` until it is painted.
double stepAndPaint(Clock::time_point begin, Game& game, FramePainter& painter, Canvas& canvas) {
    painter.beforeStep(game.scenes());
    game.step(1.0 / 60.0);
    DrawList list;
    buildDrawList(game, list);
    painter.paint(canvas, list);
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    painter.afterPaint(game.scenes());
    return seconds;
}

// The scene opened in a new game and its first frame painted by `painter`:
// the seconds from `begin` until it is painted. The game's going after it is
// not timed.
double openAndPaint(Clock::time_point begin, const std::string& name, const std::string& dataDir,
                    FramePainter& painter, Canvas& canvas) {
    const std::unique_ptr<Game> game = benchGame(name, dataDir);
    game->start();
    return stepAndPaint(begin, *game, painter, canvas);
}

// The running game shown on the scene it comes from by a new painter
// reading from the disk, then switched to the scene: the seconds from the
// switch until its first frame is painted, and what the painter drew for it.
struct Drew {
    std::size_t rasterised = 0, read = 0, readAhead = 0;
};
double switchAndPaint(Game& game, const std::string& name, const std::shared_ptr<RasterDisk>& disk,
                      const std::string& dataDir, Canvas& canvas, Drew& drew) {
    FramePainter painter(dataDir);
    painter.setRasterDisk(disk);
    game.scenes().load(sceneSwitchedFrom(name));
    stepAndPaint(Clock::now(), game, painter, canvas);
    const SvgPictures& svg = painter.svg();
    const Drew before{svg.rasterisations(), svg.diskReads(), svg.readsAhead()};
    const Clock::time_point begin = Clock::now();
    game.scenes().load(name);
    const double seconds = stepAndPaint(begin, game, painter, canvas);
    drew = {svg.rasterisations() - before.rasterised, svg.diskReads() - before.read,
            svg.readsAhead() - before.readAhead};
    return seconds;
}

// A disk folder holding the scenes' first frames, warmed as
// `careday --warm-raster-cache` warms the player's.
std::shared_ptr<RasterDisk> warmDisk(const test::TempDir& folder, const std::vector<std::string>& scenes,
                                     const std::string& dataDir) {
    std::string why;
    std::shared_ptr<RasterDisk> disk = RasterDisk::open(folder.path(), why, kBenchDiskBudget);
    if (!disk) throw std::runtime_error("no raster folder: " + why);
    warmRasterDisk(dataDir, disk, scenes);
    return disk;
}

void BM_SceneFirstFrame(benchmark::State& state) {
    constexpr int kKeptPainter = 2, kFromDisk = 3, kSwitchedFromDisk = 4;
    const std::string name = kOpenedScenes[state.range(0)];
    const std::string dataDir = defaultDataDir();
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    FramePainter keptPainter(dataDir);
    const bool kept = state.range(1) == kKeptPainter;
    if (kept) openAndPaint(Clock::now(), name, dataDir, keptPainter, canvas);
    test::TempDir folder;
    std::shared_ptr<RasterDisk> disk;
    const bool switched = state.range(1) == kSwitchedFromDisk;
    if (state.range(1) == kFromDisk || switched) disk = warmDisk(folder, {name}, dataDir);
    std::unique_ptr<Game> running;
    if (switched) {
        running = benchGame(sceneSwitchedFrom(name), dataDir);
        running->start();
    }
    std::size_t rasterised = 0, read = 0, readAhead = 0;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        if (switched) {
            Drew drew;
            state.SetIterationTime(switchAndPaint(*running, name, disk, dataDir, canvas, drew));
            rasterised = drew.rasterised;
            read = drew.read;
            readAhead = drew.readAhead;
        } else if (kept) {
            state.SetIterationTime(openAndPaint(begin, name, dataDir, keptPainter, canvas));
        } else if (disk) {
            FramePainter painter(dataDir);
            painter.setRasterDisk(disk);
            state.SetIterationTime(openAndPaint(begin, name, dataDir, painter, canvas));
            rasterised = painter.svg().rasterisations();
            read = painter.svg().diskReads();
            readAhead = painter.svg().readsAhead();
        } else {
            FramePainter painter(dataDir);
            if (state.range(1) > 0) painter.setRasterWorkers(static_cast<unsigned>(state.range(1)));
            state.SetIterationTime(openAndPaint(begin, name, dataDir, painter, canvas));
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel(name);
    if (disk) {
        if (rasterised > 0) state.SkipWithError("a raster was drawn, not read from disk");
        state.counters["disk_reads"] = static_cast<double>(read);
        state.counters["read_ahead"] = static_cast<double>(readAhead);
        state.counters["bytes_on_disk"] = static_cast<double>(disk->bytesOnDisk());
    }
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFirstFrame)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kOpenedScenes) - 1, 1), {0, 1, 2, 3, 4}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every scene of the index opened once per iteration, each by a new painter
// reading its rasters from a warm disk folder: the worst scene's first
// frame (median over the iterations, by the clock) is the label and the
// ratio; every scene's median goes to stderr, slowest first. The argument:
// 0, each opened in a new game; 1, each switched to in a running game from
// the menu (timed from the switch).
void BM_EverySceneFirstFrameFromDisk(benchmark::State& state) {
    const bool switched = state.range(0) == 1;
    const std::string dataDir = defaultDataDir();
    const std::vector<std::string> scenes = SceneLoader(dataDir).sceneNames();
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    test::TempDir folder;
    const std::shared_ptr<RasterDisk> disk = warmDisk(folder, scenes, dataDir);
    std::vector<std::vector<double>> seconds(scenes.size());
    std::vector<std::size_t> rasterised(scenes.size());
    std::unique_ptr<Game> running = benchGame("MainMenu", dataDir);
    running->start();
    for (auto _ : state)
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            if (switched) {
                Drew drew;
                seconds[i].push_back(switchAndPaint(*running, scenes[i], disk, dataDir, canvas, drew));
                rasterised[i] = drew.rasterised;
                continue;
            }
            const Clock::time_point begin = Clock::now();
            FramePainter painter(dataDir);
            painter.setRasterDisk(disk);
            seconds[i].push_back(openAndPaint(begin, scenes[i], dataDir, painter, canvas));
            rasterised[i] = painter.svg().rasterisations();
        }
    std::vector<std::pair<double, std::size_t>> medians;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        std::vector<double>& s = seconds[i];
        std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2), s.end());
        medians.emplace_back(s[s.size() / 2], i);
    }
    std::sort(medians.rbegin(), medians.rend());
    for (const auto& [median, i] : medians)
        std::fprintf(stderr, "  %-24s %7.2f ms  %.3f  rasterised %zu\n", scenes[i].c_str(), median * 1e3,
                     median / kFrameBudgetSeconds, rasterised[i]);
    state.SetLabel("worst " + scenes[medians.front().second]);
    state.counters["scenes"] = static_cast<double>(scenes.size());
    state.counters["bytes_on_disk"] = static_cast<double>(disk->bytesOnDisk());
    state.counters["worst_ms"] = medians.front().first * 1e3;
    state.counters["worst_frame_budget_ratio"] = medians.front().first / kFrameBudgetSeconds;
}
BENCHMARK(BM_EverySceneFirstFrameFromDisk)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A headless snapshot of a painted frame written as a PNG file.
void BM_SnapshotPng(benchmark::State& state) {
    OpenScene open = openScene("Level1B");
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
