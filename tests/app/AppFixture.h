#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Frontend.h"
#include "tests/support/TempDir.h"

namespace careday::test {

// The program's fixture data: a yard where the DragTool brush is dragged
// onto the pony; drag.txt is that drag as an input file.
inline const std::string kAppFixtures = std::string(CAREDAY_SOURCE_DIR) + "/tests/app/fixtures";
inline const std::string kAppData = kAppFixtures + "/data";
inline const std::string kDragInput = kAppFixtures + "/drag.txt";
// Scenes of platform parts only, which the careday program itself can load.
inline const std::string kRenderData = std::string(CAREDAY_SOURCE_DIR) + "/tests/render/fixtures/data";

// Where the drag of drag.txt ends, in world units, and the log lines it makes.
inline constexpr float kDragEndX = 3.0f;
inline constexpr float kDragEndY = -0.5f;
inline const char* const kTouchedLine = "DragTool: Brush touched Pony";
inline const char* const kLetGoLine = "DragTool: Brush let go at 3.0, -0.5";
// A pixel of the 1280 x 720 screen on the brush once it lies on the pony,
// away from its label; and one on the pony alone.
inline constexpr int kOnBrushX = 920, kOnBrushY = 396;
inline constexpr int kOnPonyX = 856, kOnPonyY = 470;

// A run of the fixture yard, headless unless told otherwise, quiet, with its
// settings in a folder of its own.
struct AppRun {
    TempDir dir;
    RunOptions options;
    std::ostringstream err;

    AppRun() {
        options.dataDir = kAppData;
        options.settingsPath = dir.file("settings.json");
        options.scene = "Yard";
        options.echoLog = false;
        options.headless = true;
        options.frames = 3;
    }
    int run() { return runGame(options, err); }
    std::string file(const std::string& name) const { return dir.file(name); }
};

}  // namespace careday::test
