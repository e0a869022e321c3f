/*
 * Gives scripts one-call shortcuts for placing, tweening, fading and showing scene objects and for
 * reading or writing their UI parts. Families of tween overloads only choose an ease, a loop kind
 * and a Finish, then meet in one helper such as moveBetween or scaleOnto, so a change there
 * reaches the whole family. Parts are looked up on each call; a missing one raises a ScriptFault,
 * except that switching a UiGroup adds it. The only state kept between calls is the list of
 * running fades in RealtimeFades, which its own frame stage advances.
 */
#include "shell/extensions/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <glm/geometric.hpp>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/input/PointerInput.h"
#include "platform/input/ViewCamera.h"
#include "platform/input/ViewportConversion.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

namespace {

using Objects = ExtensionMethods::Objects;

// ---- fades in real time -----------------------------------------------------

// Fades of UI pictures' drawn alpha that count unscaled seconds, so a paused
// or slowed game still fades. A fade made in a frame begins in the next one;
// a new fade of a picture replaces the one it had. While its picture is not
// shown a fade stands still, like a tween.
class RealtimeFades : public GameSystem {
public:
    // Summed frame times can end a hair short: ten doubles of 0.1 add up to 0.9999999999999999, so
    // without this margin a 1 s fade would need an eleventh frame.
    static constexpr double kEndTolerance = 1e-6;

    // The stage keeps a bare pointer to this object, so it must stay at its address for as long as
    // the game runs its stages.
    explicit RealtimeFades(Game& game) : game_(game) {
        game.addStage(frame::kRealtimeFades, [this] { update(); });
    }

    // The first alpha is written at once, so the picture already has it in the frame before the
    // fade begins to move. A time of zero or less stores no fade, which also keeps update from
    // dividing by zero.
    void start(UiPicture& picture, float from, float to, float time) {
        const Ref<UiPicture> ref = picture.refAs<UiPicture>();
        // Done before the time is looked at, so an instant change ends an older fade too;
        // otherwise that one would overwrite the new alpha at its next step.
        std::erase_if(fades_, [&](const Fade& f) { return f.picture == ref; });
        picture.renderAlpha = from;
        if (time <= 0.0f) {
            picture.renderAlpha = to;
            return;
        }
        // The frame number lets update tell a fade made in the current frame from an older one.
        fades_.push_back({ref, from, to, time, 0.0, game_.time().frame});
    }

private:
    struct Fade {
        // Looked up again each frame, so a picture destroyed in mid-fade is noticed. An empty Ref
        // also marks a fade that has finished.
        Ref<UiPicture> picture;
        float from = 0.0f;
        float to = 0.0f;
        float time = 0.0f;
        double elapsed = 0.0;
        std::uint64_t madeInFrame = 0;
    };

    // Advances every fade whose picture is shown. Nothing in the loop calls out to scripts, so no
    // fade can be added while the list is being walked.
    void update() {
        const double dt = game_.time().unscaledDelta;
        const std::uint64_t frame = game_.time().frame;
        for (Fade& f : fades_) {
            UiPicture* picture = f.picture.tryGet();
            // A skipped fade gains no elapsed time, so it later goes on from the same alpha. The
            // frame test keeps out a delta that belongs to time before the fade was made.
            if (!picture || f.madeInFrame == frame || !picture->visible()) continue;
            f.elapsed += dt;
            if (f.elapsed >= f.time - kEndTolerance) {
                // The exact end value is written rather than a computed one, so rounding and
                // overshoot leave no trace.
                picture->renderAlpha = f.to;
                // Only marked here and erased after the loop, since erasing now would upset the
                // iteration.
                f.picture = {};
                continue;
            }
            // Stays below 1, as the end was handled above. From 1 to 0 over 2 s, after 0.5 s: p is
            // 0.25 and the alpha 0.75.
            const float p = static_cast<float>(f.elapsed / f.time);
            picture->renderAlpha = f.from + (f.to - f.from) * p;
        }
        // Takes out the finished fades and those whose picture is gone in one pass.
        std::erase_if(fades_, [](const Fade& f) { return !f.picture.present(); });
    }

    Game& game_;
    std::vector<Fade> fades_;
};

// ---- helpers -----------------------------------------------------------------

template <class T>
T& partOf(const Ref<SceneObject>& object, const char* kind) {
    // T alone picks the part; kind only names it in the fault.
    auto part = object->find<T>();
    if (!part) throw ScriptFault("\"" + object->name() + "\" has no " + kind);
    return part.get();
}

// Unlike partOf this never faults on a missing part: the object gets a new UiGroup and keeps it
// from then on.
UiGroup& groupOf(const Ref<SceneObject>& object) {
    if (auto group = object->find<UiGroup>()) return group.get();
    return object->add<UiGroup>();
}

// Called before the first write, so a list that is too short is left untouched.
void needSlots(std::size_t have, std::size_t need, const char* what) {
    if (have < need)
        throw ScriptFault(std::string(what) + " needs " + std::to_string(need) + " slots, has " +
                          std::to_string(have));
}

// Who hears the end of a tween, if anyone.
struct Finish {
    Ref<SceneObject> receiver;
    // Empty when nobody listens; withFinish tests this and not the receiver.
    std::string method;
    CallArg arg;
};
Finish noFinish() { return {}; }
Finish finishOn(Ref<SceneObject> receiver, const std::string& method) { return {std::move(receiver), method, {}}; }
Finish finishOn(Ref<SceneObject> receiver, const std::string& method, int paramInt) {
    // CallArg is given a double, which holds every 32-bit int exactly.
    return {std::move(receiver), method, CallArg(static_cast<double>(paramInt))};
}

// Takes the arguments by value and hands them back, so it can wrap a whole builder chain on its
// way into a tween call.
TweenArgs withFinish(TweenArgs args, const Finish& finish) {
    if (!finish.method.empty()) args.onFinish(finish.method, finish.receiver, finish.arg);
    return args;
}

// Only time and ease are set; the caller still has to add a target, or a from and a to.
TweenArgs linearFor(float time) { return TweenArgs().time(time).ease(EaseKind::linear); }

// Shown, on start, and off to end's world position.
void moveBetween(const Ref<SceneObject>& object, const Ref<SceneObject>& start, const Ref<SceneObject>& end,
                 float time, EaseKind ease, LoopKind loop, const Finish& finish) {
    // Both places are read before the object moves: it may itself be start or end, and placing it
    // first would change the answer. The callers that loop pass noFinish.
    const Vec3 from = start->position();
    const Vec3 to = end->position();
    object->setShown(true);
    object->setPosition(from);
    tweenMove(object, withFinish(TweenArgs().target(to).time(time).ease(ease).loop(loop), finish));
}

void moveOnto(const Ref<SceneObject>& object, const Ref<SceneObject>& start, const Vec3& position, float time,
              const Finish& finish) {
    // Unlike moveBetween this leaves the shown state alone, so an object that is hidden stays
    // hidden. The target is a world position.
    object->setPosition(start->position());
    tweenMove(object, withFinish(linearFor(time).target(position), finish));
}

void moveFrom(const Ref<SceneObject>& object, const Ref<SceneObject>& from, EaseKind ease, float time,
              const Finish& finish) {
    // The origin goes in through target, but tweenMoveFrom takes it as the place to come from; the
    // object ends where it stands now.
    const Vec3 origin = from->position();
    object->setShown(true);
    tweenMoveFrom(object, withFinish(TweenArgs().target(origin).time(time).ease(ease), finish));
}

void rotateBetween(const Ref<SceneObject>& object, const Ref<SceneObject>& startRotation,
                   const Ref<SceneObject>& endRotation, float time, const Finish& finish) {
    // Read before the turn below, in case the object is its own end. No ease is named here, so the
    // tween's default applies, unlike in the linear helpers.
    const Vec3 to = endRotation->rotation();
    object->setRotation(startRotation->rotation());
    tweenRotate(object, withFinish(TweenArgs().target(to).time(time), finish));
}

// There is no start scale to give: the tween sets out from the scale the object has.
void scaleOnto(const Ref<SceneObject>& object, const Vec3& scale, float time, LoopKind loop, const Finish& finish) {
    tweenScale(object, withFinish(linearFor(time).target(scale).loop(loop), finish));
}

// Both scales are uniform over the three axes, so an object with unequal axes loses its
// proportions.
void popFrom(const Ref<SceneObject>& object, float startScale, float endScale, float time, const Finish& finish) {
    object->setShown(true);
    object->setLocalScale(Vec3(startScale));
    tweenScale(object, withFinish(TweenArgs().target(Vec3(endScale)).time(time).ease(EaseKind::spring), finish));
}

// Each taken with rangeInt from those not drawn yet.
std::vector<int> drawAll(std::vector<int> pool, RandomSource& random) {
    // With the pool 5, 6, 7 and the indexes 1, 1, 0 the result is 6, 7, 5. The pool is the
    // function's own copy, so the caller's list is untouched.
    std::vector<int> drawn;
    drawn.reserve(pool.size());
    while (!pool.empty()) {
        // The upper bound has to be exclusive, as at throws on an index equal to the size. One
        // number is drawn per entry, even for the last, so a list of n uses up n draws of the
        // source.
        const int index = random.rangeInt(0, static_cast<int>(pool.size()));
        drawn.push_back(pool.at(static_cast<std::size_t>(index)));
        // Closing the gap keeps the rest in order but shifts it each time; the cost grows with the
        // square of the length, which suits short lists.
        pool.erase(pool.begin() + index);
    }
    return drawn;
}

}  // namespace

// ---- UI group and rectangle ---------------------------------------------------

void ExtensionMethods::HAdHideAndSetDefaultPos(Ref<SceneObject> object) {
    HAdHideAndSetPos(std::move(object), kHiddenAdPosition);
}

void ExtensionMethods::HAdHideAndSetPos(Ref<SceneObject> object, Vec2 position) {
    // The rectangle comes first, so an object without one faults before it is hidden.
    partOf<UiRect>(object, "UiRect").setAnchoredPosition(position);
    object->setShown(false);
}

// Switches input only: the group's alpha is left as it is, unlike in VisibleObj. Both flags move
// together, so an object that is off neither reacts nor catches the press.
void ExtensionMethods::EnableDrag(Ref<SceneObject> object, bool mode) {
    UiGroup& group = groupOf(object);
    group.interactable = mode;
    group.catchesPresses = mode;
}

void ExtensionMethods::EnableDrag(const Objects& objects, bool mode) {
    for (const auto& o : objects) EnableDrag(o, mode);
}

namespace {
constexpr float kGroupShown = 1.0f;
constexpr float kGroupHidden = 0.0f;

// Alpha and input are switched together, so a group faded out here cannot still take presses. The
// object itself stays shown in the scene's sense.
UiGroup& showGroup(const Ref<SceneObject>& object, bool mode) {
    UiGroup& group = groupOf(object);
    group.alpha = mode ? kGroupShown : kGroupHidden;
    group.interactable = mode;
    group.catchesPresses = mode;
    return group;
}
}  // namespace

// The single form also switches ignoresEnclosingGroups; the list form below leaves that flag as it
// was.
void ExtensionMethods::VisibleObj(Ref<SceneObject> object, bool mode) {
    showGroup(object, mode).ignoresEnclosingGroups = mode;
}

void ExtensionMethods::VisibleObj(const Objects& objects, bool mode) {
    for (const auto& o : objects) showGroup(o, mode);
}

// ---- pointer and distance -------------------------------------------------------

void ExtensionMethods::getMousePosition(Ref<SceneObject> object) {
    // The camera is found by name on each call, so a scene change needs no refresh here, but the
    // main camera must be shown and carry a ViewCamera.
    Game& game = object->game();
    Ref<SceneObject> cameraObject = game.findByName(kMainCamera);
    if (!cameraObject) throw ScriptFault(std::string("no shown object named \"") + kMainCamera + "\"");
    const ViewCamera& camera = partOf<ViewCamera>(cameraObject, "ViewCamera");
    const Vec2 pixels = game.system<PointerInput>().pointerPixels();
    // All three coordinates come from the conversion at kMouseDepth, so the object's former z is
    // lost.
    object->setPosition(screenToWorldPoint(camera, pixels, kMouseDepth));
}

float ExtensionMethods::getDistance(Ref<SceneObject> object, Ref<SceneObject> target) {
    // The cut to Vec2 leaves depth out: from (0, 0, 9) to (3, 4, 0) the distance is 5.
    return glm::distance(Vec2(object->position()), Vec2(target->position()));
}

// ---- UI alpha ---------------------------------------------------------------------

float ExtensionMethods::getAlpha(Ref<SceneObject> object) { return partOf<UiGroup>(object, "UiGroup").alpha; }

// A sum, not a mean: three fully visible groups give 3, and an empty list gives 0.
float ExtensionMethods::getAlpha(const Objects& objects) {
    float sum = 0.0f;
    for (const auto& o : objects) sum += getAlpha(o);
    return sum;
}

// Changes alpha only, so a group set to 0 can still take presses. It faults without a UiGroup,
// where EnableDrag would add one.
void ExtensionMethods::setAlpha(Ref<SceneObject> object, float alpha) {
    partOf<UiGroup>(object, "UiGroup").alpha = alpha;
}

void ExtensionMethods::setAlpha(const Objects& objects, float alpha) {
    for (const auto& o : objects) setAlpha(o, alpha);
}

// Does not end a running fade: while the picture is visible, the fade's next step writes over this
// value.
void ExtensionMethods::SetRenderAlpha(Ref<SceneObject> object, float value) {
    partOf<UiPicture>(object, "UiPicture").renderAlpha = value;
}

// ---- tweens -------------------------------------------------------------------------

void ExtensionMethods::arrowhandAnim(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                     float time) {
    // Runs until it is stopped; HideHand does that.
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::loop, noFinish());
}

void ExtensionMethods::FadeTo(Ref<SceneObject> object, float startVal, float endVal, float time) {
    // A fade stands still while its picture is not visible, so the object has to be shown for this
    // one to run.
    object->setShown(true);
    UiPicture& picture = partOf<UiPicture>(object, "UiPicture");
    object->game().system<RealtimeFades>().start(picture, startVal, endVal, time);
}

// Each object gets a fade of its own, so one that is hidden meanwhile falls behind the others.
void ExtensionMethods::FadeTo(const Objects& objects, float startVal, float endVal, float time) {
    for (const auto& o : objects) FadeTo(o, startVal, endVal, time);
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::none, noFinish());
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time,
                              Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::none, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end, float time,
                              Ref<SceneObject> ScriptRef, const std::string& onComplete, int paramInt) {
    moveBetween(object, start, end, time, EaseKind::linear, LoopKind::none,
                finishOn(ScriptRef, onComplete, paramInt));
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Vec3 position, float time) {
    moveOnto(object, start, position, time, noFinish());
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, Vec3 position, float time,
                              Ref<SceneObject> ScriptRef, const std::string& onComplete) {
    moveOnto(object, start, position, time, finishOn(ScriptRef, onComplete));
}

void ExtensionMethods::moveTo(Ref<SceneObject> object, Ref<SceneObject> start, float addX, float addY, float time) {
    const Vec3 from = start->position();
    // Only x and y are relative to start; the target's z is 0 in the world. From (2, 3, 5) with 1
    // and -1 added the object goes to (3, 2, 0).
    moveOnto(object, start, Vec3(from.x + addX, from.y + addY, 0.0f), time, noFinish());
}

void ExtensionMethods::moveToLoop(Ref<SceneObject> object, Ref<SceneObject> start, Ref<SceneObject> end,
                                  float time) {
    // Differs from arrowhandAnim in the loop kind alone.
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

void ExtensionMethods::moveToEffectHome(Ref<SceneObject> object, Ref<SceneObject> /*start*/, Ref<SceneObject> end,
                                        EaseKind easeType, float time, Ref<SceneObject> ScriptRef,
                                        const std::string& onComplete, int paramInt) {
    moveFrom(object, end, easeType, time, finishOn(ScriptRef, onComplete, paramInt));
}

// Here start is the place to come from, and the object's present position is where it ends.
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
    // Read back after the turn, so x and y hold still during the tween. The end is absolute:
    // starting at z 90 with an endRotation of 30, it turns to 30 and not to 120.
    const Vec3 now = object->rotation();
    tweenRotate(object, TweenArgs().target(Vec3(now.x, now.y, endRotation)).time(time));
}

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

// Swings between the scale it has at the call and the one given, so a second call made in
// mid-swing would take that moment's scale as its start.
void ExtensionMethods::scaleToLoop(Ref<SceneObject> object, float x, float y, float z, float time) {
    scaleOnto(object, Vec3(x, y, z), time, LoopKind::pingPong, noFinish());
}

void ExtensionMethods::HideHand(Ref<SceneObject> object) {
    // Tweens stand still on a hidden object and do not end, so without this a looping hand would
    // resume once it was shown again.
    stopTweens(object);
    object->setShown(false);
}

// ---- numbers in random order ----------------------------------------------------

std::vector<int>& ExtensionMethods::GenerateRandArray(std::vector<int>& numbers, int maxN, RandomSource& random) {
    // A negative maxN changes nothing, and 0 means the whole list. Otherwise the first maxN slots
    // get 0 to maxN - 1, each once: with 5 slots and maxN 3 the first three hold 0, 1 and 2 in
    // some order and the last two keep their values.
    if (maxN < 0) return numbers;
    const std::size_t count = maxN == 0 ? numbers.size() : static_cast<std::size_t>(maxN);
    needSlots(numbers.size(), count, "GenerateRandArray");
    std::vector<int> pool(count);
    std::iota(pool.begin(), pool.end(), 0);
    const std::vector<int> drawn = drawAll(std::move(pool), random);
    std::copy(drawn.begin(), drawn.end(), numbers.begin());
    return numbers;
}

std::vector<int>& ExtensionMethods::ShuffleArray(std::vector<int>& numbers, RandomSource& random) {
    // drawAll works on a copy, so assigning its result to the same list is fine. Duplicates stay,
    // since entries are drawn by place and not by value.
    numbers = drawAll(numbers, random);
    return numbers;
}

// ---- UI picture -----------------------------------------------------------------------

Ref<SceneObject> ExtensionMethods::SetSprite(Ref<SceneObject> object, const Picture& picture, float ratio,
                                             bool visible) {
    // The rectangle follows the new picture: 200 by 100 at a ratio of 0.5 becomes 100 by 50.
    // Coming back with the object lets calls be chained.
    partOf<UiPicture>(object, "UiPicture").picture = picture;
    partOf<UiRect>(object, "UiRect").setSize(picture.size() * ratio);
    object->setShown(visible);
    return object;
}

ExtensionMethods::Objects& ExtensionMethods::SetSprite(Objects& objects, const Picture& picture, float ratio,
                                                       bool visible) {
    for (const auto& o : objects) SetSprite(o, picture, ratio, visible);
    return objects;
}

// Like SetSprite with the fixed ratio kChangSpriteRatio, but the shown state is left alone.
void ExtensionMethods::ChangSprite(Ref<SceneObject> object, const Picture& picture) {
    partOf<UiPicture>(object, "UiPicture").picture = picture;
    partOf<UiRect>(object, "UiRect").setSize(picture.size() * kChangSpriteRatio);
}

Picture ExtensionMethods::GetSprite(Ref<SceneObject> object) {
    return partOf<UiPicture>(object, "UiPicture").picture;
}

// ---- numbers ----------------------------------------------------------------------------

namespace {
// What an empty original range maps to: its start.
constexpr float kEmptyRangeFraction = 0.0f;
}  // namespace

float ExtensionMethods::SetRange(Ref<SceneObject> /*object*/, float Value, float orgStartLimit,
                                 float orgEndLimit) {
    // Equal limits would divide by zero.
    if (orgEndLimit == orgStartLimit) return kEmptyRangeFraction;
    // The result is not clamped: in the range 0 to 20 a Value of 5 gives 0.25 and one of 30 gives
    // 1.5.
    return (Value - orgStartLimit) / (orgEndLimit - orgStartLimit);
}

float ExtensionMethods::SetRange(Ref<SceneObject> /*object*/, float Value, float orgStartLimit, float orgEndLimit,
                                 float newStartLimit, float newEndLimit) {
    if (orgEndLimit == orgStartLimit) return newStartLimit;
    // With 5 in 0 to 10 onto 100 to 200: 5 * 100 / 10 + 100 = 150. Either range may run downwards,
    // and a Value outside the old range lands outside the new one.
    return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) + newStartLimit;
}

// ---- placement ---------------------------------------------------------------------------

Vec3 ExtensionMethods::GetScale(Ref<SceneObject> object) { return object->localScale(); }

// Adds the scales axis by axis and does not average them; an empty list gives zero.
Vec3 ExtensionMethods::GetScale(const Objects& objects) {
    Vec3 sum(0.0f);
    for (const auto& o : objects) sum += GetScale(o);
    return sum;
}

void ExtensionMethods::SetScale(Ref<SceneObject> object, float s) { object->setLocalScale(Vec3(s)); }

void ExtensionMethods::SetScale(Ref<SceneObject> object, float x, float y, float z) {
    object->setLocalScale(Vec3(x, y, z));
}

// Copies the parent-relative scale, so under parents of different scale the two can still differ
// in size on screen.
void ExtensionMethods::SetScale(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setLocalScale(target->localScale());
}

void ExtensionMethods::SetRotation(Ref<SceneObject> object, float x, float y, float z) {
    object->setRotation(Vec3(x, y, z));
}

void ExtensionMethods::SetRotation(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setRotation(target->rotation());
}

void ExtensionMethods::SetPosition(Ref<SceneObject> object, Vec3 position) { object->setPosition(position); }

// World position, so the two coincide whatever their parents are; SetLocalPosition copies the
// parent-relative numbers instead.
void ExtensionMethods::SetPosition(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setPosition(target->position());
}

void ExtensionMethods::SetPosition(Ref<SceneObject> object, float x, float y, float z) {
    object->setPosition(Vec3(x, y, z));
}

void ExtensionMethods::SetLocalPosition(Ref<SceneObject> object, Vec3 position) {
    object->setLocalPosition(position);
}

void ExtensionMethods::SetLocalPosition(Ref<SceneObject> object, float x, float y, float z) {
    object->setLocalPosition(Vec3(x, y, z));
}

// Only the numbers are copied: under different parents the two objects can end up in different
// places.
void ExtensionMethods::SetLocalPosition(Ref<SceneObject> object, Ref<SceneObject> target) {
    object->setLocalPosition(target->localPosition());
}

Vec3 ExtensionMethods::GetLocalPosition(Ref<SceneObject> object) { return object->localPosition(); }

Vec3 ExtensionMethods::GetPosition(Ref<SceneObject> object) { return object->position(); }

void ExtensionMethods::SetPositionAndVisible(Ref<SceneObject> object, Ref<SceneObject> target, bool visible) {
    object->setPosition(target->position());
    object->setShown(visible);
    EnableDrag(target, true);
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
    // The present scale is the goal and must be read before it is set to zero. Call this with the
    // object at its full scale, because a call in mid-tween would take the reduced scale as the
    // goal.
    const Vec3 scale = object->localScale();
    object->setLocalScale(Vec3(0.0f));
    tweenScale(object, TweenArgs().target(scale).time(kDreamTime).ease(EaseKind::easeOutBack));
}

// Shrinks to nothing but does not hide: the object stays shown at scale zero after the tween.
void ExtensionMethods::DreamHide(Ref<SceneObject> object) {
    object->setShown(true);
    tweenScale(object, TweenArgs().target(Vec3(0.0f)).time(kDreamTime).ease(EaseKind::easeInBack));
}

// ---- children --------------------------------------------------------------------------------

void ExtensionMethods::getObjectsFromGroup(Objects& array, Ref<SceneObject> group) {
    // Children are stored in child order from slot 0, and slots beyond them keep what they had. A
    // list that is too short faults before anything is written.
    const int children = group->childTotal();
    needSlots(array.size(), static_cast<std::size_t>(children), "getObjectsFromGroup");
    for (int i = 0; i < children; ++i) array.at(static_cast<std::size_t>(i)) = group->childAt(i);
}

void ExtensionMethods::getObjectsFromGroup(Ref<SceneObject> object, Objects& array) {
    getObjectsFromGroup(array, std::move(object));
}

// This is the number of slots getObjectsFromGroup needs for the same object.
int ExtensionMethods::Length(Ref<SceneObject> object) { return object->childTotal(); }

// ---- state machine -----------------------------------------------------------------------------

void ExtensionMethods::Play(Ref<SceneObject> object, const std::string& StateName, bool Visible) {
    object->setShown(Visible);
    MotionMachine& machine = partOf<MotionMachine>(object, "MotionMachine");
    // The machine may have been switched off by EnableAnimation, so it is switched on before the
    // jump.
    machine.setEnabled(true);
    machine.jumpTo(StateName);
}

void ExtensionMethods::EnableAnimation(Ref<SceneObject> object, bool mode) {
    partOf<MotionMachine>(object, "MotionMachine").setEnabled(mode);
}

void ExtensionMethods::EnableAnimation(const Objects& objects, bool mode) {
    for (const auto& o : objects) EnableAnimation(o, mode);
}

// ---- checks and the rest --------------------------------------------------------------------------

bool ExtensionMethods::CheckHit(Ref<SceneObject> object, Ref<SceneObject> target, float maxX, float maxY) {
    const Vec3 a = object->position();
    const Vec3 b = target->position();
    // A box test around the two positions, not a distance, and the limits themselves are outside:
    // 1 apart in x with maxX 1 is no hit. A limit of 0 can never be met.
    return std::fabs(a.x - b.x) < maxX && std::fabs(a.y - b.y) < maxY;
}

void ExtensionMethods::SetPivot(Ref<SceneObject> object, Ref<SceneObject> target) {
    partOf<UiRect>(object, "UiRect").pivot = partOf<UiRect>(target, "UiRect").pivot;
}

void ExtensionMethods::SetColor(Ref<SceneObject> object, const Rgba& colour) {
    partOf<UiPicture>(object, "UiPicture").colour = colour;
}

// Empty entries are skipped, so a list with unfilled slots or destroyed objects can be passed as
// it is.
void ExtensionMethods::Active(const Objects& objects, bool mode) {
    for (const auto& o : objects)
        if (SceneObject* present = o.tryGet()) present->setShown(mode);
}

void ExtensionMethods::Active(Ref<SceneObject> /*object*/, bool /*mode*/) {}

void ExtensionMethods::resetObjPos(Ref<SceneObject> object, Vec3 position, bool /*HideAfterAnim*/) {
    // The object is its own start, so it sets out from where it stands.
    moveTo(object, object, position, kResetTime);
}

void ExtensionMethods::BoolControl(std::vector<bool>& flags, bool mode) { std::fill(flags.begin(), flags.end(), mode); }

std::vector<bool>& ExtensionMethods::CheckLevels(std::vector<bool>& flags, const std::string& text) {
    needSlots(flags.size(), text.size(), "CheckLevels");
    // Any character but '0' counts as true, so "102" gives true, false, true. Flags beyond the
    // text's length keep their values.
    for (std::size_t i = 0; i < text.size(); ++i) flags.at(i) = text[i] != '0';
    return flags;
}

bool ExtensionMethods::NameCheck(Ref<SceneObject> object) {
    const std::string& name = object->name();
    // A name that is not a number is an answer here, not a fault.
    try {
        // Run only for whether it throws; the number is dropped. Faults other than a ScriptFault
        // pass through to the caller.
        IndexNamedButton::parse(name);
        return true;
    } catch (const ScriptFault&) {
        return false;
    }
}

void ExtensionMethods::ValueUpdate(Ref<SceneObject> object, float fromValue, float toValue, float time,
                                   Ref<SceneObject> ScriptRef, const std::string& onUpdate) {
    // The tween hangs on object while the values go to onUpdate on ScriptRef, so stopping object's
    // tweens ends the updates.
    tweenValue(object, linearFor(time).from(fromValue).to(toValue).onValue(onUpdate, ScriptRef));
}

void ExtensionMethods::ValueUpdate(Ref<SceneObject> object, float fromValue, float toValue, float time,
                                   Ref<SceneObject> ScriptRef, const std::string& onUpdate,
                                   const std::string& onComplete) {
    // Both calls go to the same ScriptRef. An empty onComplete leaves the tween without a finish
    // call.
    tweenValue(object, withFinish(linearFor(time).from(fromValue).to(toValue).onValue(onUpdate, ScriptRef),
                                  finishOn(ScriptRef, onComplete)));
}

void ExtensionMethods::ObjectOffset(Ref<SceneObject> object, float x, float y) {
    // Relative to the present world position, so repeated calls add up.
    object->setPosition(object->position() + Vec3(x, y, 0.0f));
}

void ExtensionMethods::FillValue(Ref<SceneObject> object, float value) { SetFill(std::move(object), value); }

void ExtensionMethods::PlayRewardParticle(Ref<SceneObject> object) {
    Ref<SceneObject> particle = object->game().findByName(kRewardParticle);
    if (!particle) throw ScriptFault(std::string("no shown object named \"") + kRewardParticle + "\"");
    // One effect object serves every call, so a second call moves it even if the first burst is
    // still playing. It must be shown, or the search by name fails.
    particle->setPosition(object->position());
    partOf<EffectEmitter>(particle, "EffectEmitter").play();
}

// The value is stored as given, with no clamping here.
void ExtensionMethods::SetFill(Ref<SceneObject> object, float value) {
    partOf<UiPicture>(object, "UiPicture").fillAmount = value;
}

float ExtensionMethods::GetFill(Ref<SceneObject> object) { return partOf<UiPicture>(object, "UiPicture").fillAmount; }

Rgba ExtensionMethods::GetColor(Ref<SceneObject> object) { return partOf<UiPicture>(object, "UiPicture").colour; }

}  // namespace careday
