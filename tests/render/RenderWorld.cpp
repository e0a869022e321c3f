/*
 * Opens code-built scenes in a test world, paints them into an in-memory canvas and maps world
 * points back to canvas pixels through the game's Viewport.
 */
#include "tests/render/RenderWorld.h"

#include <cmath>

#include "platform/input/ViewCamera.h"
#include "platform/media/PictureView.h"
#include "tests/support/MediaHelpers.h"

namespace careday::test {

// The painter's callback keeps this, so a copied or moved RenderWorld would still report into the
// old object. Members initialise in header order: world_ and reports_ must stay declared before
// painter_, which uses both.
RenderWorld::RenderWorld(TestWorldOptions options, int width, int height)
    : world_(std::move(options)), width_(width), height_(height),
      painter_(world_.game().options().dataDir, [this](const std::string& line) { reports_.push_back(line); }) {
    world_.game().system<Viewport>().setScreenSize(width, height);
}

void RenderWorld::catalog(const nlohmann::json& kinds) { addCatalog(game(), kinds); }

void RenderWorld::open(std::function<void(Game&)> build, float zoom) {
    // Captured by value, since the stored builder may run after open's arguments are gone.
    world_.codeScenes().add("Case", [build, zoom](Game& g) {
        auto camera = g.create("Main Camera");
        camera->setLocalPosition(Vec3(0.0f, 0.0f, -10.0f));
        camera->add<ViewCamera>().zoom = zoom;
        build(g);
    });
    world_.open("Case");
}

PictureView& RenderWorld::picture(Game& game, const std::string& name, const std::string& pictureName, Vec2 at,
                                  Ref<SceneObject> parent) {
    auto o = game.create(name, parent);
    o->setLocalPosition(Vec3(at, 0.0f));
    auto& view = o->add<PictureView>();
    view.picture = game.system<PictureLibrary>().get(pictureName);
    return view;
}

Canvas RenderWorld::paint() {
    Canvas canvas(width_, height_);
    painter_.paint(canvas, buildDrawList(game()));
    return canvas;
}

CanvasColor RenderWorld::at(const Canvas& canvas, Game& game, Vec2 world) {
    const Vec2 p = game.system<Viewport>().worldToScreen(Vec3(world, 0.0f));
    // Floor before the cast: -0.5 gives -1, where a bare cast would give pixel 0, inside the
    // canvas.
    return canvas.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

}  // namespace careday::test
