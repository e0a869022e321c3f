/*
 * Runs the game once from a set of options: checks them, builds the game and its log, gives it the
 * scenes of the data folder, then drives it frame by frame to an exit status. Run holds what a
 * headless and a window run share, and both loops use it in the same order: feed the input, step,
 * check the first scene, take a picture if one is due, look for a quit request. The headless loop
 * paints only for snapshots; the window loop shows its frames as it goes and can hold them to real
 * time. Problems that end the run give a line on err and status 1.
 */
#include "platform/render/Frontend.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/data/SceneLoader.h"
#include "platform/input/PointerInput.h"
#include "platform/media/SoundSource.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/render/GameWindow.h"
#include "platform/render/InputFile.h"
#include "platform/render/RasterDisk.h"
#include "platform/render/SdlAudio.h"
#include "platform/services/PrintableText.h"

namespace careday {

namespace {

constexpr const char* kWindowTitle = "Care Day";
// Behind by more than this, the window stops trying to catch up.
constexpr auto kMaxLag = std::chrono::milliseconds(250);
// A least width, not a limit: frame 42 becomes frame-00042.png and frame 123456 becomes
// frame-123456.png, so the names sort by frame only up to 99999.
constexpr int kSnapshotNumberWidth = 5;

std::string snapshotName(const std::string& dir, std::uint64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%0*llu.png", kSnapshotNumberWidth, static_cast<unsigned long long>(frame));
    return (std::filesystem::path(dir) / name).string();
}

// The part of a run both loops share: the game, its input and its pictures.
class Run {
public:
    // The game, the options and err are kept by reference, and the painter's report writes to the
    // game's log, so all of them have to outlive the Run.
    Run(Game& game, const RunOptions& options, std::ostream& err)
        : game_(game), options_(options), err_(err),
          painter_(game.options().dataDir, [&game](const std::string& line) { game.log().line(line); }),
          canvas_(options.width, options.height) {
        if (options.rasterCache.empty()) return;
        std::string why;
        // A cache that cannot be opened does not stop the run: it gets a log line and the painter
        // goes on without a disk.
        if (std::shared_ptr<RasterDisk> disk = RasterDisk::open(options.rasterCache, why))
            painter_.setRasterDisk(std::move(disk));
        else
            game.log().line("render: no raster cache (" + why + ")");
    }

    // Reads the input file and opens the record; false after saying why.
    bool prepare() {
        if (!options_.inputFile.empty()) {
            std::vector<InputEvent> events;
            std::string why;
            if (!readInputFile(options_.inputFile, events, why)) return fail("careday: --input " + why);
            replay_ = InputReplay(std::move(events));
        }
        if (!options_.recordFile.empty()) {
            std::string why;
            if (!recorder_.open(options_.recordFile, why)) return fail("careday: --record " + why);
        }
        if (options_.snapshotEvery > 0) {
            std::error_code ec;
            // A folder that exists already is no error here, so a second run can write into the
            // same one. Making it now lets a bad path end the run before the first frame.
            std::filesystem::create_directories(options_.snapshotDir, ec);
            if (ec) return fail("careday: --snapshot-every: cannot make " + options_.snapshotDir + ": " + ec.message());
        }
        return true;
    }

    // Feeds the frame's events, the window's then the replayed ones, and
    // records them. False when one closes the window: the run ends here.
    bool feed(std::uint64_t frame, const std::vector<InputEvent>& live) {
        PointerInput& input = game_.system<PointerInput>();
        for (const InputEvent& e : live) {
            // Written before the test for close, so the record holds the close event too. Events
            // after it in the same batch are neither recorded nor fed, and the replay is not asked
            // for this frame.
            recorder_.write(e);
            if (e.kind == InputKind::close) return false;
            feedInputEvent(input, e);
        }
        // Emptied each frame so that events replayed for an earlier frame are not recorded again.
        fed_.clear();
        const bool open = replay_.feed(frame, input, &fed_);
        for (const InputEvent& e : fed_) recorder_.write(e);
        return open;
    }

    // One frame, its new scene's art read ahead while it is built.
    void step() {
        painter_.beforeStep(game_.scenes());
        game_.step(RunOptions::kFrameSeconds);
    }

    // The reference is to the one canvas each call paints over, so a caller must be done with it
    // before the next render().
    const Canvas& render() {
        buildDrawList(game_, list_);
        painter_.paint(canvas_, list_);
        painter_.afterPaint(game_.scenes());
        return canvas_;
    }

    // Paints the game as it stands now, so a headless run can save its last frame although it
    // never painted it before.
    bool saveFrame(const std::string& path) {
        if (render().savePng(path)) return true;
        return fail("careday: cannot write the snapshot " + path);
    }

    // Returns false so that a caller can report and give up in one return statement.
    bool fail(const std::string& line) {
        err_ << line << "\n";
        return false;
    }

    // After the first frame: its scene stands, or the run ends here, since
    // every later frame would run an empty world.
    bool firstSceneBuilt() {
        if (game_.scenes().built()) return true;
        return fail("careday: the scene \"" + printable(game_.scenes().activeName()) +
                    "\" could not be built from its data (the debug log says why)");
    }

    bool snapshotDue(std::uint64_t frame) const {
        // The test for 0 has to come first, since a remainder by 0 is undefined. With
        // snapshotEvery 30, frames 30, 60 and 90 are due; frames count from 1, so the first is
        // never due by accident of being 0.
        return options_.snapshotEvery > 0 && frame % options_.snapshotEvery == 0;
    }

private:
    Game& game_;
    const RunOptions& options_;
    std::ostream& err_;
    FramePainter painter_;
    Canvas canvas_;
    DrawList list_;
    InputReplay replay_;
    InputRecorder recorder_;
    std::vector<InputEvent> fed_;
};

// A close event ends the loop before its frame is stepped: closed in frame 10, the final snapshot
// shows the game after frame 9.
int runHeadless(Game& game, const RunOptions& options, Run& run) {
    game.start();
    for (std::uint64_t frame = 1; frame <= options.frames; ++frame) {
        if (!run.feed(frame, {})) break;
        run.step();
        if (frame == 1 && !run.firstSceneBuilt()) return 1;
        if (run.snapshotDue(frame) && !run.saveFrame(snapshotName(options.snapshotDir, frame))) return 1;
        if (game.app().quitRequested()) break;
    }
    if (!options.snapshot.empty() && !run.saveFrame(options.snapshot)) return 1;
    return 0;
}

int runWindow(Game& game, const RunOptions& options, Run& run, std::ostream& err) {
    std::string why;
    auto window = GameWindow::open(kWindowTitle, options.width, options.height, why);
    if (!window) {
        err << "careday: no window could be opened (" << why << "); use --headless --frames N to run without a display\n";
        return 1;
    }
    std::shared_ptr<SdlAudioOutput> audio;
    if (options.sound) {
        audio = SdlAudioOutput::open(game.options().dataDir, [&game](const std::string& l) { game.log().line(l); }, why);
        if (!audio) game.log().line("sound: " + why + "; playing without sound");
        // When the output could not be opened audio is null, the same value that takes the output
        // away at the end.
        game.system<SoundSystem>().setOutput(audio);
    }
    auto shot = [&](const std::string& path) {
        std::string error;
        if (window->screenshot(path, error)) return true;
        err << "careday: cannot write the screenshot " << error << "\n";
        return false;
    };

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(RunOptions::kFrameSeconds));
    // Set before the game starts, so the time spent starting counts against the first frame.
    auto due = Clock::now() + period;
    // Failures inside the loop set this and break instead of returning, so that the sound output
    // is still taken away below.
    int status = 0;
    game.start();
    for (std::uint64_t frame = 1; options.frames == 0 || frame <= options.frames; ++frame) {
        if (!run.feed(frame, window->poll(frame))) break;
        run.step();
        if (frame == 1 && !run.firstSceneBuilt()) {
            status = 1;
            break;
        }
        window->show(run.render());
        if (run.snapshotDue(frame) && !shot(snapshotName(options.snapshotDir, frame))) {
            status = 1;
            break;
        }
        if (game.app().quitRequested()) break;
        if (options.paced) {
            const auto now = Clock::now();
            // Early frames sleep until due. A frame 100 ms late does not sleep, and the following
            // ones run without a wait until the time is made up. One 400 ms late moves due to now,
            // which drops the lost time instead of rushing through some 24 frames.
            if (now < due) std::this_thread::sleep_until(due);
            else if (now - due > kMaxLag) due = now;
            // Added to the deadline, not to the current time, so small delays do not add up to a
            // slower game.
            due += period;
        }
    }
    if (status == 0 && !options.snapshot.empty() && !shot(options.snapshot)) status = 1;
    // Sound stops with the window, before the game's sources go.
    if (options.sound) game.system<SoundSystem>().setOutput(nullptr);
    return status;
}

std::string sceneList(const SceneLoader& loader) {
    std::string out;
    for (const auto& n : loader.sceneNames()) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

}  // namespace

int runGame(const RunOptions& options, std::ostream& err) {
    // With 0 the headless loop, which counts from 1 up to frames, would not run a single frame.
    if (options.headless && options.frames == 0) {
        err << "careday: --headless needs --frames N\n";
        return 1;
    }
    // Checked before the Run is built, because its canvas is made from these numbers.
    if (options.width < 1 || options.width > Canvas::kMaxSide || options.height < 1 ||
        options.height > Canvas::kMaxSide) {
        err << "careday: the screen size " << options.width << "x" << options.height << " is outside 1.."
            << Canvas::kMaxSide << "\n";
        return 1;
    }
    if (!options.headless) {
        // Said before anything else: without a display nothing else matters.
        std::string why;
        if (!GameWindow::probeDisplay(why)) {
            err << "careday: no display to open the window on (" << why
                << "); use --headless --frames N to run without one\n";
            return 1;
        }
    }

    GameOptions go;
    go.dataDir = options.dataDir;
    go.settingsPath = options.settingsPath;
    go.seed = options.seed;
    go.echoLog = options.echoLog;
    // Left empty, firstScene keeps the default of GameOptions. The check further down reads it
    // back from the game and so covers both cases.
    if (!options.scene.empty()) go.firstScene = options.scene;
    Game game(go);

    if (!options.logFile.empty()) {
        // The lines the game wrote while it started belong in the file too.
        const std::vector<std::string> early = game.log().lines();
        if (!game.log().setFile(options.logFile)) {
            err << "careday: cannot write the log file " << options.logFile << "\n";
            return 1;
        }
        // The early lines go through line() again to reach the file; without the clear the log
        // would hold them twice.
        game.log().clear();
        // Echo is off while they are written again, so that stderr does not show them a second
        // time.
        game.log().setEcho(false);
        for (const auto& line : early) game.log().line(line);
        game.log().setEcho(options.echoLog);
    }

    auto loader = std::make_shared<SceneLoader>(game.options().dataDir);
    for (const auto& e : loader->indexErrors()) game.log().line("scene data: " + e.line());
    game.scenes().setProvider(loader);
    // Stops a wrong name before any frame is run. A scene that is listed but cannot be built is
    // found after frame 1, by firstSceneBuilt().
    if (!loader->has(game.options().firstScene)) {
        err << "careday: there is no scene named \"" << printable(game.options().firstScene) << "\" in "
            << printable(game.options().dataDir) << "/" << kSceneIndexFile << " (its scenes: " << sceneList(*loader) << ")\n";
        return 1;
    }
    // The same size as the canvas and the window's game size, so pointer positions and painted
    // pixels share one scale.
    game.system<Viewport>().setScreenSize(options.width, options.height);

    int status = 1;
    {
        // The block ends the Run before atEnd is called and before the game goes. If prepare()
        // fails, status is still 1.
        Run run(game, options, err);
        if (run.prepare()) status = options.headless ? runHeadless(game, options, run) : runWindow(game, options, run, err);
    }
    // Reached after a failed run as well, but not after the early returns above.
    if (options.atEnd) options.atEnd(game);
    return status;
}

}  // namespace careday
