/*
 * Turns one-line script calls into tweens that move, rotate, scale or fade an object. Most public
 * methods only choose an ease, a loop kind and a finish callback, then pass them to a file-local
 * helper that puts the object in its start state and asks the tweener for the motion. Fades take
 * another path: FadeTo hands the picture to RealtimeFades, a game system with its own list, which
 * a frame stage steps once per run. The calls return at once, and an end callback, where there is
 * one, goes by method name to ScriptRef.
 */
#include "shell/extensions/ExtensionMethods.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Game.h"
#include "platform/tween/LoopKind.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"
#include "shell/extensions/ExtensionHelpers.h"

namespace careday {

using extension_helpers::Finish;
using extension_helpers::finishOn;
using extension_helpers::linearFor;
using extension_helpers::noFinish;
using extension_helpers::partOf;
using extension_helpers::withFinish;

namespace {

// ---- fades in real time -----------------------------------------------------

// Fades of UI pictures' drawn alpha that count unscaled seconds, so a paused
// or slowed game still fades. A fade made in a frame begins in the next one;
// a new fade of a picture replaces the one it had. While its picture is not
// shown a fade stands still, like a tween.
class RealtimeFades : public GameSystem {
public:
    // Summed frame times can fall just short of the full time through rounding. Ten steps of 0.1
    // add up to slightly less than 1.0 in a double, and without the slack such a fade would need
    // one more frame to end.
    static constexpr double kEndTolerance = 1e-6;

    // The stage callback captures this, so the system must stay at the same address for as long as
    // the game runs that stage.
    explicit RealtimeFades(Game& game) : game_(game) {
        game.addStage(frame::kRealtimeFades, [this] { update(); });
    }

    void start(UiPicture& picture, float from, float to, float time) {
        const Ref<UiPicture> ref = picture.refAs<UiPicture>();
        // Done before the zero-time exit below, so that an instant change also cancels a running
        // fade, which would otherwise overwrite the new alpha at its next step.
        std::erase_if(fades_, [&](const Fade& f) { return f.picture == ref; });
        // The start value is drawn straight away because the first step comes no sooner than the
        // next frame.
        picture.renderAlpha = from;
        // With no time to run, the picture takes its end value now and no entry is made, so
        // elapsed / time never meets a zero divisor.
        if (time <= 0.0f) {
            picture.renderAlpha = to;
            return;
        }
        fades_.push_back({ref, from, to, time, 0.0, game_.time().frame});
    }

private:
    // One running fade. elapsed grows only in frames where the fade is stepped, not by wall clock,
    // and an empty picture ref marks an entry that is due for removal.
    struct Fade {
        Ref<UiPicture> picture;
        float from = 0.0f;
        float to = 0.0f;
        float time = 0.0f;
        double elapsed = 0.0;
        std::uint64_t madeInFrame = 0;
    };

    // Steps each fade by the unscaled frame time, then clears out the entries that have ended or
    // lost their picture.
    void update() {
        const double dt = game_.time().unscaledDelta;
        const std::uint64_t frame = game_.time().frame;
        for (Fade& f : fades_) {
            UiPicture* picture = f.picture.tryGet();
            // The null test has to come first, since visible() is called on the pointer. Skipping
            // adds nothing to elapsed, so a picture hidden halfway resumes from halfway. The frame
            // test keeps out a delta that covers time before the fade was made.
            if (!picture || f.madeInFrame == frame || !picture->visible()) continue;
            f.elapsed += dt;
            if (f.elapsed >= f.time - kEndTolerance) {
                // Sets the exact end value, as a last frame that runs past the end would carry the
                // interpolation beyond it.
                picture->renderAlpha = f.to;
                // Only marks the entry as finished; erasing it here would invalidate the loop over
                // the same vector.
                f.picture = {};
                continue;
            }
            // From 1.0 to 0.2 over 2 s, at 0.5 s elapsed, p is 0.25 and the alpha is 1.0 - 0.8 *
            // 0.25 = 0.8.
            const float p = static_cast<float>(f.elapsed / f.time);
            picture->renderAlpha = f.from + (f.to - f.from) * p;
        }
        // A single sweep removes the finished fades, emptied above, together with those whose
        // picture is no longer present.
        std::erase_if(fades_, [](const Fade& f) { return !f.picture.present(); });
    }

    Game& game_;
    std::vector<Fade> fades_;
};

// Shown, on start, and off to end's world position.
void moveBetween(const Ref<SceneObject>& object, const Ref<SceneObject>& start, const Ref<SceneObject>& end,
                 float time, EaseKind ease, LoopKind loop, const Finish& finish) {
    // Both places are read before the object moves, because end may be the object itself. With the
    // object at (5,0,0) passed as end and start at (0,0,0), it snaps to 0 and travels back to 5;
    // read after the snap, both ends would be 0.
    const Vec3 from = start->position();
    const Vec3 to = end->position();
    // Shown before the tween is asked for, since a tween stands still while its object is not
    // shown.
    object->setShown(true);
    object->setPosition(from);
    tweenMove(object, withFinish(TweenArgs().target(to).time(time).ease(ease).loop(loop), finish));
}

// Unlike moveBetween this does not show the object, so a hidden one stays hidden. The target is a
// fixed point taken by value, which the snap to start cannot alter.
void moveOnto(const Ref<SceneObject>& object, const Ref<SceneObject>& start, const Vec3& position, float time,
              const Finish& finish) {
    object->setPosition(start->position());
    tweenMove(object, withFinish(linearFor(time).target(position), finish));
}

// The place to come from is passed as the tween's target, and the object is not repositioned here
// first. Its origin is read before anything else changes.
void moveFrom(const Ref<SceneObject>& object, const Ref<SceneObject>& from, EaseKind ease, float time,
              const Finish& finish) {
    const Vec3 origin = from->position();
    object->setShown(true);
    tweenMoveFrom(object, withFinish(TweenArgs().target(origin).time(time).ease(ease), finish));
}

// The end rotation is read before the object is turned, so the object may serve as its own end. No
// ease is set, which leaves the TweenArgs default, and the shown state is not touched.
void rotateBetween(const Ref<SceneObject>& object, const Ref<SceneObject>& startRotation,
                   const Ref<SceneObject>& endRotation, float time, const Finish& finish) {
    const Vec3 to = endRotation->rotation();
    object->setRotation(startRotation->rotation());
    tweenRotate(object, withFinish(TweenArgs().target(to).time(time), finish));
}

// No start scale is set, so the change begins from whatever scale the object has.
void scaleOnto(const Ref<SceneObject>& object, const Vec3& scale, float time, LoopKind loop, const Finish& finish) {
    tweenScale(object, withFinish(linearFor(time).target(scale).loop(loop), finish));
}

// Both scales are uniform and replace the object's own proportions: an object at (2,1,1) popped
// from 0 to 1 ends at (1,1,1).
void popFrom(const Ref<SceneObject>& object, float startScale, float endScale, float time, const Finish& finish) {
    object->setShown(true);
    object->setLocalScale(Vec3(startScale));
    tweenScale(object, withFinish(TweenArgs().target(Vec3(endScale)).time(time).ease(EaseKind::spring), finish));
}

}  // namespace

// ---- tweens -------------------------------------------------------------------------

void ExtensionMethods::arrowhandAnim(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                     float time) {
    // Repeats the run from start to end, where moveToLoop goes there and back. Neither takes a
    // finish callback; HideHand ends both by stopping the object's tweens.
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::loop, noFinish());
}

// The object is shown first because a fade does not advance on a picture that is not visible. Only
// the picture's renderAlpha changes, so getAlpha, which reads the UiGroup, does not see the fade.
void ExtensionMethods::FadeTo(Ref<SceneObject> object, float startVal, float endVal, float time) {
    object->setShown(true);
    UiPicture& picture = partOf<UiPicture>(object, "UiPicture");
    object->game().system<RealtimeFades>().start(picture, startVal, endVal, time);
}

void ExtensionMethods::FadeTo(const Objects& objects, float startVal, float endVal, float time) {
    for (const auto& o : objects) FadeTo(o, startVal, endVal, time);
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::none, noFinish());
}

// onComplete names a method on ScriptRef, not on the moving object; the overload with paramInt
// also hands that number to finishOn.
void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time,
                              Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::none, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time,
                              Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::none,
                finishOn(ScriptRef, onComplete, paramInt));
}

// Goes through moveOnto, so unlike the overloads that take an end object it does not show the
// object.
void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Vec3 position, float time) {
    moveOnto(object, start, position, time, noFinish());
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Vec3 position, float time,
                              Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    moveOnto(object, start, position, time, finishOn(ScriptRef, onComplete));
}

// The offset counts from start, not from the object's own place, and the target's z is 0. With
// start at (10,20,3) and an offset of (5,-4), the object snaps to (10,20,3) and heads for
// (15,16,0).
void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, float addX, float addY, float time) {
    const Vec3 from = start->position();
    moveOnto(object, start, Vec3(from.x + addX, from.y + addY, 0.0f), time, noFinish());
}

void ExtensionMethods::moveToLoop(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                  float time) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::pingPong, noFinish());
}

void ExtensionMethods::moveToEffect(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                    EaseKind easeType, float time) {
    moveBetween(object, start, end, time, easeType, LoopKind::none, noFinish());
}

void ExtensionMethods::moveToEffect(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                    EaseKind easeType, float time, Ref<SceneObject> ScriptRef,
                                    const std::string& onComplete) {
    moveBetween(object, start, end, time, easeType, LoopKind::none, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::moveToEffect(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                    EaseKind easeType, float time, Ref<SceneObject> ScriptRef,
                                    const std::string& onComplete, int paramInt) {
    moveBetween(object, start, end, time, easeType, LoopKind::none, finishOn(ScriptRef, onComplete, paramInt));
}

// Runs the other way from moveToEffect: the object comes in from end's position towards the place
// it has now. start plays no part.
void ExtensionMethods::moveToEffectHome(Ref<SceneObject> object, Ref<SceneObject> /*start*/, Ref<SceneObject> end,
                                        EaseKind easeType, float time, Ref<SceneObject> ScriptRef,
                                        const std::string& onComplete, int paramInt) {
    moveFrom(object, end, easeType, time, finishOn(ScriptRef, onComplete, paramInt));
}

void ExtensionMethods::moveFromEffect(Ref<SceneObject> object, Ref<SceneObject> start, EaseKind easeType,
                                      float time) {
    moveFrom(object, start, easeType, time, noFinish());
}

void ExtensionMethods::moveFromEffect(Ref<SceneObject> object, Ref<SceneObject> start, EaseKind easeType, float time,
                                      Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    moveFrom(object, start, easeType, time, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::moveFromEffect(Ref<SceneObject> object, Ref<SceneObject> start, EaseKind easeType, float time,
                                      Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt) {
    moveFrom(object, start, easeType, time, finishOn(ScriptRef, onComplete, paramInt));
}

void ExtensionMethods::RotateTo(Ref<SceneObject> object, Ref<SceneObject> startRotation,
                                Ref<SceneObject> endRotation, float time) {
    rotateBetween(object, startRotation, endRotation, time, noFinish());
}

void ExtensionMethods::RotateTo(Ref<SceneObject> object, Ref<SceneObject> startRotation,
                                Ref<SceneObject> endRotation, float time, Ref<SceneObject> ScriptRef,
                                const std::string& onComplete) {
    rotateBetween(object, startRotation, endRotation, time, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::RotateTo(Ref<SceneObject> object, Ref<SceneObject> startRotation,
                                Ref<SceneObject> endRotation, float time, Ref<SceneObject> ScriptRef,
                                const std::string& onComplete, int paramInt) {
    rotateBetween(object, startRotation, endRotation, time, finishOn(ScriptRef, onComplete, paramInt));
}

void ExtensionMethods::RotateToZ(Ref<SceneObject> object, Ref<SceneObject> startRotation, float endRotation,
                                 float time) {
    object->setRotation(startRotation->rotation());
    // Read back after the set, so the target repeats the x and y angles the object itself now
    // reports and only z differs. endRotation is an absolute angle, not an addition: from z 90
    // with endRotation 180, the target is 180, not 270.
    const Vec3 now = object->rotation();
    tweenRotate(object, TweenArgs().target(Vec3(now.x, now.y, endRotation)).time(time));
}

// The numbers are the final local scale, not factors: asking for 2 on an object already at 2
// changes nothing.
void ExtensionMethods::scaleTo(Ref<SceneObject> object, float x, float y, float z, float time) {
    scaleOnto(object, Vec3(x, y, z), time, LoopKind::none, noFinish());
}

void ExtensionMethods::scaleTo(Ref<SceneObject> object, float x, float y, float z, float time,
                               Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    scaleOnto(object, Vec3(x, y, z), time, LoopKind::none, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::scaleTo(Ref<SceneObject> object, float x, float y, float z, float time,
                               Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt) {
    scaleOnto(object, Vec3(x, y, z), time, LoopKind::none, finishOn(ScriptRef, onComplete, paramInt));
}

void ExtensionMethods::scaleToLoop(Ref<SceneObject> object, float x, float y, float z, float time) {
    scaleOnto(object, Vec3(x, y, z), time, LoopKind::pingPong, noFinish());
}

void ExtensionMethods::HideHand(Ref<SceneObject> object) {
    // Hiding alone would merely hold the tweens, and the hand would carry on from there when next
    // shown.
    stopTweens(object);
    object->setShown(false);
}

// ---- appearing and disappearing ---------------------------------------------------------

void ExtensionMethods::popUp(Ref<SceneObject> object, float StartScale, float endScale, float time) {
    popFrom(object, StartScale, endScale, time, noFinish());
}

void ExtensionMethods::popUp(Ref<SceneObject> object, float StartScale, float endScale, float time,
                             Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    popFrom(object, StartScale, endScale, time, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::popUp(Ref<SceneObject> object, float StartScale, float endScale, float time,
                             Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt) {
    popFrom(object, StartScale, endScale, time, finishOn(ScriptRef, onComplete, paramInt));
}

void ExtensionMethods::DreamShow(Ref<SceneObject> object) {
    object->setShown(true);
    // The scale at the time of the call becomes the target, so it must be read before it is
    // zeroed, and the object has to be at its full size when this is called.
    const Vec3 scale = object->localScale();
    object->setLocalScale(Vec3(0.0f));
    tweenScale(object, TweenArgs().target(scale).time(kDreamTime).ease(EaseKind::easeOutBack));
}

// Shown first so that the shrinking can run. The object ends at scale zero but still counts as
// shown, as nothing here hides it afterwards.
void ExtensionMethods::DreamHide(Ref<SceneObject> object) {
    object->setShown(true);
    tweenScale(object, TweenArgs().target(Vec3(0.0f)).time(kDreamTime).ease(EaseKind::easeInBack));
}

}  // namespace careday
