/*
 * Turns world positions into pointer events and steps the game a frame after each one. Positions
 * are mapped to pixels at the moment of the call, so the same world point can give other pixels
 * once the view has moved. The longer gestures are built from the single-frame ones.
 */
#include "tests/support/PointerDriver.h"

#include "platform/input/Viewport.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"

namespace careday::test {

PointerDriver::PointerDriver(TestWorld& world, double frameSeconds) : world_(&world), frameSeconds_(frameSeconds) {}

PointerInput& PointerDriver::input() { return world_->game().system<PointerInput>(); }

Vec2 PointerDriver::pixelsOf(Vec2 world) { return world_->game().system<Viewport>().worldToScreen(Vec3(world, 0.0f)); }

void PointerDriver::frame() { world_->step(1, frameSeconds_); }

void PointerDriver::press(Vec2 world) {
    input().feedPress(pixelsOf(world));
    frame();
}

void PointerDriver::moveTo(Vec2 world) {
    input().feedMove(pixelsOf(world));
    frame();
}

void PointerDriver::hold(int frames) {
    input();
    for (int i = 0; i < frames; ++i) frame();
}

void PointerDriver::dragAlong(const std::vector<Vec2>& path, int framesPerPoint) {
    for (const Vec2& p : path) {
        moveTo(p);
        // moveTo has already stepped one frame at this point, so 3 frames per point means one move
        // and two held frames.
        hold(framesPerPoint - 1);
    }
}

void PointerDriver::release() {
    // Uses the pointer's current pixels as they are, with no mapping from the world.
    input().feedRelease(input().pointerPixels());
    frame();
}

void PointerDriver::release(Vec2 world) {
    input().feedRelease(pixelsOf(world));
    frame();
}

void PointerDriver::tap(Vec2 world) {
    press(world);
    release(world);
}

Vec2 PointerDriver::whereIs(const std::string& name) {
    SceneObject& o = world_->get(name);
    if (auto box = o.find<HitBox>()) return box->worldBounds().centre();
    if (auto widget = o.find<UiWidget>()) return widget->worldCentre();
    return Vec2(o.position());
}

void PointerDriver::key(Key key) {
    input().feedKey(key);
    frame();
}

}  // namespace careday::test
