/*
 * Puts a held object under the pointer and steps a released one back home. Nothing is remembered
 * between calls: home, frame time and hints come from the caller, who repeats a glide each frame
 * until it returns true.
 */
#include "shell/drag/DragMotion.h"

#include "platform/core/Game.h"
#include "platform/input/PointerInput.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiScrollView.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"

namespace careday::DragMotion {

void moveToPointer(SceneObject& o) {
    const Vec3 at = o.game().system<PointerInput>().pointerWorld();
    o.setPosition(Vec3(at.x, at.y, o.position().z));
}

void followPointer(SceneObject& o, HeldHints hints) {
    moveToPointer(o);
    // Each part is optional, so an object without a clip, machine or hint still follows the
    // pointer.
    if (Ref<ClipPlayer> clip = o.find<ClipPlayer>()) clip->stop();
    switchIfPresent<MotionMachine>(o, false);
    switchIfPresent<ScaleHelper2>(o, false);
    if (hints == HeldHints::scaleAndTurn) switchIfPresent<RotateHelper>(o, false);
}

bool glideHome(SceneObject& o, const Vec3& home, float frameDelta) {
    // A frame of 0.02 s passes a step of 700 * 0.02 = 14 units.
    o.setLocalPosition(MathUtil::stepTowards(o.localPosition(), home, kGlideSpeed * frameDelta));
    // Tested after the step, so the frame that lands already reports the arrival.
    return MathUtil::nearlyEqual(o.localPosition(), home);
}

bool glideHomeInWorld(SceneObject& o, const Vec3& home, float frameDelta) {
    o.setPosition(MathUtil::stepTowards(o.position(), home, kWorldGlideSpeed * frameDelta));
    return MathUtil::nearlyEqual(o.position(), home);
}

void setVerticalScroll(const Ref<UiScrollView>& list, bool on) {
    if (UiScrollView* view = list.tryGet()) view->scrollVertical = on;
}

}  // namespace careday::DragMotion
