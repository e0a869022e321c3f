/*
 * Converts between screen pixels and world points, and picks the camera whose view is used. Each
 * camera enrols in the Viewport when attached. view() looks for a usable camera anew on each call
 * and falls back to a default View, so nothing is cached when cameras move, zoom or go away. The
 * camera's own conversions and the Viewport's end in the same two static functions and differ in
 * the view they pass.
 */
#include "platform/input/ViewCamera.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/Viewport.h"

namespace careday {

CAREDAY_REGISTER(ViewCamera);

void ViewCamera::describe(ClassBuilder<ViewCamera>& c) { c.field("zoom", &ViewCamera::zoom); }

namespace {
Viewport::View viewOf(const ViewCamera& camera) {
    const Vec3 p = camera.object().position();
    return {Vec2(p.x, p.y), camera.zoom};
}
}  // namespace

Vec3 ViewCamera::screenToWorld(Vec2 pixels) const {
    const Viewport& vp = game().system<Viewport>();
    return Viewport::screenToWorld(viewOf(*this), vp.width(), vp.height(), pixels);
}

Vec2 ViewCamera::worldToScreen(const Vec3& world) const {
    const Viewport& vp = game().system<Viewport>();
    return Viewport::worldToScreen(viewOf(*this), vp.width(), vp.height(), world);
}

void ViewCamera::onAttached() { game().system<Viewport>().addCamera(*this); }

// ---- Viewport ---------------------------------------------------------------

void Viewport::setScreenSize(int width, int height) {
    // At least one pixel, because the height is a divisor in aspect() and in both conversions.
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

void Viewport::addCamera(ViewCamera& camera) { cameras_.push_back(camera.refAs<ViewCamera>()); }

Ref<ViewCamera> Viewport::camera() {
    // Nothing takes a camera off the list when it goes away, so refs to absent ones are dropped
    // here, before get() is called on them.
    std::erase_if(cameras_, [](const Ref<ViewCamera>& c) { return !c.present(); });
    for (const auto& c : cameras_) {
        const ViewCamera& cam = c.get();
        if (cam.enabled() && cam.object().shown()) return c;
    }
    return {};
}

Viewport::View Viewport::view() {
    if (auto cam = camera()) return viewOf(cam.get());
    return {};
}

Vec3 Viewport::screenToWorld(Vec2 pixels) { return screenToWorld(view(), width_, height_, pixels); }
Vec2 Viewport::worldToScreen(const Vec3& world) { return worldToScreen(view(), width_, height_, world); }

Vec3 Viewport::screenToWorld(const View& view, int width, int height, Vec2 pixels) {
    // Square pixels: the height sets the scale for both axes.
    const float unitsPerPixel = 2.0f * view.halfHeight / static_cast<float>(height);
    // On a 1280 by 720 screen with halfHeight 5 a pixel is 10 / 720 units. Pixel (0, 0) then lies
    // 8.89 units left of the centre and 5 above it, as the y offset is subtracted.
    const float dx = pixels.x - 0.5f * static_cast<float>(width);
    const float dy = pixels.y - 0.5f * static_cast<float>(height);
    return Vec3(view.centre.x + dx * unitsPerPixel, view.centre.y - dy * unitsPerPixel, 0.0f);
}

Vec2 Viewport::worldToScreen(const View& view, int width, int height, const Vec3& world) {
    const float unitsPerPixel = 2.0f * view.halfHeight / static_cast<float>(height);
    // A zoom of 0 would divide by zero below; every point goes to the middle of the screen
    // instead.
    if (unitsPerPixel == 0.0f) return Vec2(0.5f * static_cast<float>(width), 0.5f * static_cast<float>(height));
    return Vec2(0.5f * static_cast<float>(width) + (world.x - view.centre.x) / unitsPerPixel,
                0.5f * static_cast<float>(height) - (world.y - view.centre.y) / unitsPerPixel);
}

}  // namespace careday
