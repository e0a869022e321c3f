#pragma once
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Types.h"

namespace careday {

class ViewCamera;

// What the world is seen through: the screen (its size in pixels, set by the
// window; a fixed size when headless) and the scene camera. Input and the
// renderer both read it.
class Viewport : public GameSystem {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // The view used while a scene has no camera.
    static constexpr float kDefaultZoom = 5.0f;

    explicit Viewport(Game& game) : game_(&game) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below one pixel count as one.
    void setScreenSize(int width, int height);
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    void addCamera(ViewCamera& camera);
    // The first switched-on camera on a shown object, in creation order.
    Ref<ViewCamera> camera();

    // The middle of the view in world x, y and half its height in world units.
    struct View {
        Vec2 centre{0.0f};
        float halfHeight = kDefaultZoom;
    };
    View view();

    // Pixels have x to the right and y down from the top-left corner; the world
    // has y up. The world point has z 0.
    Vec3 screenToWorld(Vec2 pixels);
    Vec2 worldToScreen(const Vec3& world);
    static Vec3 screenToWorld(const View& view, int width, int height, Vec2 pixels);
    static Vec2 worldToScreen(const View& view, int width, int height, const Vec3& world);

private:
    Game* game_;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::vector<Ref<ViewCamera>> cameras_;
};

}  // namespace careday
