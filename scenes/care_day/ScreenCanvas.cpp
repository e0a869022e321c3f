/*
 * Records the canvas's own scale on the first frame, then recomputes its scale from the camera's
 * zoom at each end of frame.
 */
#include "scenes/care_day/ScreenCanvas.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/Viewport.h"

namespace careday {

void ScreenCanvas::describe(ClassBuilder<ScreenCanvas>& c) { c.field("designZoom", &ScreenCanvas::designZoom); }
CAREDAY_REGISTER(ScreenCanvas);

void ScreenCanvas::onFirstFrame() {
    designScale_ = object().localScale();
    apply();
    startSequence(this, &ScreenCanvas::follow);
}

Sequence ScreenCanvas::follow() {
    for (;;) {
        co_await waitEndOfFrame();
        apply();
    }
}

void ScreenCanvas::apply() {
    ViewCamera* camera = game().system<Viewport>().camera().tryGet();
    if (!camera || designZoom <= 0.0f) return;
    // Starts from the recorded scale, so factors never pile up: zoom 2.5 with designZoom 5 gives
    // half size.
    object().setLocalScale(designScale_ * (camera->zoom / designZoom));
}

}  // namespace careday
