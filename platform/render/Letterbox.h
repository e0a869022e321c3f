#pragma once
#include "platform/core/Types.h"

namespace careday {

// Where the game's screen lands in a window of another shape: as large as
// fits, centred, its own shape kept, bars on the two other sides.
struct Letterbox {
    int x = 0, y = 0, width = 1, height = 1;  // the game's screen, in window pixels

    static Letterbox fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
    // A window point in game pixels (outside the game's screen in the bars).
    Vec2 toGame(Vec2 windowPoint, int gameWidth, int gameHeight) const;
    bool operator==(const Letterbox&) const = default;
};

}  // namespace careday
