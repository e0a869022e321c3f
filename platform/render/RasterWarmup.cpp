/*
 * Fills the raster disk by opening each scene for real in a headless game and painting it until
 * its pictures are queued for writing. A scene is opened up to twice, once as a new game's first
 * scene and once by switching to it in a game that is already running, and the pictures drawn in
 * both passes are added up. Each pass has a new FramePainter, so the disk is what carries rasters
 * from one pass to the next. The disk must not be null, as it is flushed at the end even when no
 * scene was given.
 */
#include "platform/render/RasterWarmup.h"

#include <algorithm>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/render/SvgPictures.h"
#include "platform/services/SettingsStore.h"

namespace careday {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kMenu = "MainMenu";

std::unique_ptr<Game> headlessGame(const std::string& dataDir, const std::string& firstScene) {
    GameOptions options;
    options.dataDir = dataDir;
    options.echoLog = false;
    options.firstScene = firstScene;
    options.settingsPath = SettingsStore::unusedPath("warm-rasters");
    auto game = std::make_unique<Game>(options);
    game->scenes().setProvider(std::make_shared<SceneLoader>(dataDir));
    return game;
}

// The frame that opens the game's pending scene, stepped and painted as the
// window does, then painted again until its rasters are due on the disk.
void openFrame(Game& game, FramePainter& painter, Canvas& canvas, unsigned paints) {
    painter.beforeStep(game.scenes());
    game.step(kFrameSeconds);
    DrawList list;
    buildDrawList(game, list);
    painter.paint(canvas, list);
    painter.afterPaint(game.scenes());
    // SvgPictures hands a raster to the disk only once it was drawn in enough frames on end, so
    // the same list is painted again without another step. Counting starts at 1 because the paint
    // above was the first.
    for (unsigned i = 1; i < paints; ++i) painter.paint(canvas, list);
}

}  // namespace

std::string sceneSwitchedFrom(const std::string& scene) { return scene == kMenu ? "PlayGround" : kMenu; }

std::vector<WarmedScene> warmRasterDisk(const std::string& dataDir, const std::shared_ptr<RasterDisk>& disk,
                                        const std::vector<std::string>& scenes,
                                        const std::function<void(const WarmedScene&)>& done) {
    // The menu first: every switch after it then reads the menu's art.
    std::vector<std::string> order = scenes;
    std::stable_partition(order.begin(), order.end(), [](const std::string& name) { return name == kMenu; });
    std::vector<WarmedScene> out;
    Canvas canvas(Viewport::kDefaultWidth, Viewport::kDefaultHeight);
    const unsigned paints = SvgPictures::kFramesBeforeDisk;
    std::unique_ptr<Game> running;
    const SceneLoader loader(dataDir);
    for (const std::string& name : order) {
        WarmedScene warmed{name, false, 0};
        {
            FramePainter painter(dataDir);
            painter.setRasterDisk(disk);
            const std::unique_ptr<Game> game = headlessGame(dataDir, name);
            game->start();
            openFrame(*game, painter, canvas, paints);
            // Another scene being active also counts as not built, and the switch below is then
            // left out.
            warmed.built = game->scenes().built() && game->scenes().activeName() == name;
            warmed.rasterised += painter.svg().rasterisations();
        }
        // After a switch some scenes show more (an exit panel's art, say).
        const std::string from = sceneSwitchedFrom(name);
        if (warmed.built && loader.has(from)) {
            if (!running) {
                running = headlessGame(dataDir, from);
                running->start();
            }
            FramePainter painter(dataDir);
            painter.setRasterDisk(disk);
            // The running game is shared by all names and still stands in the last one switched
            // to, so it is taken back to the starting scene first.
            running->scenes().load(from);
            openFrame(*running, painter, canvas, 1);
            // What the starting scene itself had to draw is taken off: with 5 drawn before the
            // switch and 8 after, 3 are added.
            const std::size_t before = painter.svg().rasterisations();
            running->scenes().load(name);
            openFrame(*running, painter, canvas, paints);
            warmed.rasterised += painter.svg().rasterisations() - before;
        }
        // done is called before the move below, which would leave it a record without its name.
        if (done) done(warmed);
        out.push_back(std::move(warmed));
    }
    disk->flush();
    return out;
}

}  // namespace careday
