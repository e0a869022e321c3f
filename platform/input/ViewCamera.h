#pragma once
#include "platform/core/Part.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"
#include "platform/input/Viewport.h"

namespace careday {

// The scene camera, a part of its object ("Main Camera" in the scene data).
// Orthographic: the view is centred on the object's world x and y, so tweens
// and scripts move it by moving the object. It looks along +z: the nearest
// thing is the one with the smallest z.
class ViewCamera : public Part {
public:
    // Half the view's height in world units; set by the scene data and by
    // value tweens (through their receiver).
    float zoom = Viewport::kDefaultZoom;

    static void describe(ClassBuilder<ViewCamera>& c);

    // Through this camera, on the game's screen.
    Vec3 screenToWorld(Vec2 pixels) const;
    Vec2 worldToScreen(const Vec3& world) const;

protected:
    void onAttached() override;
};

}  // namespace careday
