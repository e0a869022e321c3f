#pragma once
#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/Game.h"
#include "platform/core/Types.h"
#include "platform/render/Canvas.h"

namespace careday {

// Where a world point lands on the canvas, in pixels.
using WorldToPixel = std::function<glm::vec2(const Vec3& world)>;

// Paints every drawn mesh view (meshDrawList's order: sorting layer, order in
// layer, scene order), each triangle filled with its mesh's colour. Pictures
// are not sampled: a textured mesh takes its picture's colour.
void drawMeshViews(Game& game, Canvas& canvas, const WorldToPixel& worldToPixel);
// Through the game's view (the scene camera) on a screen the canvas's size.
void drawMeshViews(Game& game, Canvas& canvas);

}  // namespace careday
