/*
 * Fills the triangles of the game's mesh draw list on a canvas, in list order, so later items
 * cover earlier ones.
 */
#include "platform/render/MeshDraw.h"

#include <vector>

#include "platform/input/Viewport.h"
#include "platform/media/MeshView.h"

namespace careday {

void drawMeshViews(Game& game, Canvas& canvas, const WorldToPixel& worldToPixel) {
    // One buffer of three corners, overwritten for each triangle, saves an allocation per
    // triangle.
    std::vector<glm::vec2> corners(3);
    for (const MeshDrawItem& item : meshDrawList(game)) {
        const CanvasColor colour = CanvasColor::fromRgba(item.colour);
        if (colour.a == 0) continue;
        for (const auto& triangle : item.triangles) {
            for (std::size_t c = 0; c < triangle.size(); ++c) corners.at(c) = worldToPixel(triangle.at(c));
            canvas.fillPolygon(corners, colour);
        }
    }
}

void drawMeshViews(Game& game, Canvas& canvas) {
    // Taken once, so every point of this call goes through the same view.
    const Viewport::View view = game.system<Viewport>().view();
    const int width = canvas.width();
    const int height = canvas.height();
    drawMeshViews(game, canvas, [&](const Vec3& world) {
        return Viewport::worldToScreen(view, width, height, world);
    });
}

}  // namespace careday
