#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Types.h"
#include "platform/time/Sequence.h"

namespace careday {

// Keeps a UI canvas at one size on screen while the scene camera zooms: its
// object (a child of the camera's object, so it follows the camera's slides)
// is scaled by zoom / designZoom, at the end of every frame, after the
// tweens have set the zoom and before the frame is drawn.
class ScreenCanvas : public ObjectScript {
public:
    float designZoom = 5.0f;  // the zoom at which the canvas has its own scale

    static void describe(ClassBuilder<ScreenCanvas>& c);

    void onFirstFrame() override;

private:
    Sequence follow();
    void apply();

    Vec3 designScale_{1.0f};
};

}  // namespace careday
