#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/FieldCodec.h"
#include "platform/input/Viewport.h"
#include "platform/media/PictureView.h"
#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// A test world with a small screen, painted the way the window paints it.
class RenderWorld {
public:
    // 20 pixels a world unit at the default zoom: the view is 12 x 4 units.
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 80;
    static constexpr float kZoom = 2.0f;

    explicit RenderWorld(TestWorldOptions options = {}, int width = kWidth, int height = kHeight);

    TestWorld& world() { return world_; }
    Game& game() { return world_.game(); }
    // Catalog entries as {"pictures": {...}, ...}.
    void catalog(const nlohmann::json& kinds);
    // Builds the scene (a camera at the origin is made first) and opens it.
    void open(std::function<void(Game&)> build, float zoom = kZoom);

    // An object with a picture, made inside a scene build.
    static PictureView& picture(Game& game, const std::string& name, const std::string& pictureName, Vec2 at,
                                Ref<SceneObject> parent = {});

    Canvas paint();
    FramePainter& painter() { return painter_; }
    const std::vector<std::string>& reports() const { return reports_; }

    // The pixel a world point lands on.
    static CanvasColor at(const Canvas& canvas, Game& game, Vec2 world);
    CanvasColor at(const Canvas& canvas, Vec2 world) { return at(canvas, game(), world); }

private:
    TestWorld world_;
    int width_, height_;
    std::vector<std::string> reports_;
    FramePainter painter_;
};

}  // namespace careday::test
