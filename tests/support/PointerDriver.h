#pragma once
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/input/PointerInput.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

// Plays the pointer and the keys of a test world at world positions, through
// the scene camera. Every action feeds its event and steps one frame, so the
// frame that sees it has run when the call returns.
class PointerDriver {
public:
    explicit PointerDriver(TestWorld& world, double frameSeconds = 1.0 / 60.0);

    Vec2 pixelsOf(Vec2 world);

    void press(Vec2 world);
    void moveTo(Vec2 world);
    // Frames with the pointer kept where it is (held or not).
    void hold(int frames = 1);
    // Moves through each point of the path, framesPerPoint frames per point.
    void dragAlong(const std::vector<Vec2>& path, int framesPerPoint = 1);
    void release();
    void release(Vec2 world);
    // A press, then its release in the next frame.
    void tap(Vec2 world);

    // Where a press on the object lands: the middle of its hit box, else of
    // its UI widget, else its position. Faults when there is no such object.
    Vec2 whereIs(const std::string& name);
    void pressObject(const std::string& name) { press(whereIs(name)); }
    void tapObject(const std::string& name) { tap(whereIs(name)); }

    // The key goes down in the frame this steps.
    void key(Key key);

    PointerInput& input();

private:
    void frame();

    TestWorld* world_;
    double frameSeconds_;
};

}  // namespace careday::test
