#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RasterDisk.h"

namespace careday {

// What drawing one scene's first frames into the raster folder came to.
struct WarmedScene {
    std::string name;
    bool built = false;          // false: its data has errors, nothing of it drawn
    std::size_t rasterised = 0;  // pictures drawn (none when all were on the disk)
};

// The scene a warm-up switches to `scene` from: the menu, and to the menu
// the playground.
std::string sceneSwitchedFrom(const std::string& scene);

// Opens each scene as the window does, in a new game and switched to from
// the menu of a running one, and paints its first frame long enough for its
// art and its note to be kept on the disk: later runs then open it by
// reading, not drawing. The games are headless and never touch the player's
// settings. The menu goes first, then the others in their order; each scene
// is handed to done as it is finished, and the disk is flushed before the
// return.
std::vector<WarmedScene> warmRasterDisk(const std::string& dataDir, const std::shared_ptr<RasterDisk>& disk,
                                        const std::vector<std::string>& scenes,
                                        const std::function<void(const WarmedScene&)>& done = {});

}  // namespace careday
