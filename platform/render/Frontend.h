#pragma once
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Game.h"
#include "platform/input/Viewport.h"

namespace careday {

// One run of the game as the `careday` program makes it: the scene data of a
// data folder, then either a window in real time or a headless run of a
// fixed number of frames, each frame 1/60 s of game time (so a play recorded
// in the window replays the same headless).
struct RunOptions {
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    std::string dataDir;       // empty: the source tree's data folder
    std::string settingsPath;  // empty: the user's data folder
    std::uint32_t seed = 1;
    std::string scene;         // empty: the game's first scene
    std::string logFile;       // every debug line, when set
    bool echoLog = true;       // debug lines on stderr too

    bool headless = false;
    int width = Viewport::kDefaultWidth;  // the game's screen in pixels
    int height = Viewport::kDefaultHeight;
    std::uint64_t frames = 0;  // the run ends after this many; 0: when the window closes (window only)

    // The last frame as a PNG; in the window, a screenshot of the window.
    std::string snapshot;
    // Every K-th frame as DIR/frame-NNNNN.png (the frame's number).
    std::uint64_t snapshotEvery = 0;
    std::string snapshotDir;

    std::string inputFile;   // events to replay (InputFile.h)
    std::string recordFile;  // every event fed, written in the same format

    // Where SVG rasters are kept across runs (RasterDisk); empty: nowhere.
    std::string rasterCache;

    // Window only: hold each frame to 1/60 s of real time, and play sound.
    bool paced = true;
    bool sound = true;

    // Called with the game after the last frame, before it goes (tests look here).
    std::function<void(Game&)> atEnd;
};

// Runs the game; problems that stop the run are one line each on err.
// Returns the exit status: 0, or 1 when the run could not be made.
int runGame(const RunOptions& options, std::ostream& err);

}  // namespace careday
