/*
 * Fits the game's screen into a window with one scale for both axes, and maps window points back
 * through that box.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace careday {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    // Sizes below 1 count as 1, so the ratios never divide by zero.
    const double ww = std::max(1, windowWidth), wh = std::max(1, windowHeight);
    const double gw = std::max(1, gameWidth), gh = std::max(1, gameHeight);
    // The smaller ratio fits both ways: 800x480 in 1000x1000 takes 1.25, not 2.08, giving a
    // 1000x600 box at y 200.
    const double scale = std::min(ww / gw, wh / gh);
    Letterbox box;
    box.width = std::max(1, static_cast<int>(std::lround(gw * scale)));
    box.height = std::max(1, static_cast<int>(std::lround(gh * scale)));
    box.x = (static_cast<int>(ww) - box.width) / 2;
    box.y = (static_cast<int>(wh) - box.height) / 2;
    return box;
}

Vec2 Letterbox::toGame(Vec2 p, int gameWidth, int gameHeight) const {
    return Vec2((p.x - static_cast<float>(x)) * static_cast<float>(gameWidth) / static_cast<float>(width),
                (p.y - static_cast<float>(y)) * static_cast<float>(gameHeight) / static_cast<float>(height));
}

}  // namespace careday
