/*
 * Moves, turns, scales or shakes scene objects over time, or feeds a changing number to scripts.
 * The starting calls lead to add, which puts a Tween and its TweenArgs at the same index of two
 * parallel lists and files that index under the object. Once a frame, update begins the tweens
 * that are due, settling conflicts on each object, then advances the begun ones. Ending a tween
 * just marks it; compact drops marked ones as update's last step, so indices hold during the
 * passes. Receivers may add tweens meanwhile, so references into the lists must be fetched again
 * after calling them.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <variant>

namespace careday {

namespace {

// A tween ends in the step where elapsed >= time - this; a delay runs out the
// same way.
constexpr double kEndTolerance = 1e-6;
// Bit i stands for axis i, so 0b010 is y alone.
constexpr std::uint8_t kAllAxes = 0b111;
constexpr float kFullTurn = 360.0f;
// Keeps the jitter stream apart from the game's own numbers of the same seed.
constexpr std::uint32_t kJitterSeedSalt = 0x6a177e5u;

// Decides which tweens of one object compete in begin. Value tweens have no group, so they neither
// replace another tween nor get replaced.
enum class Group : std::uint8_t { none, move, scale, rotate, wobble, jitter };
// What a tween changes on its object; value changes nothing there and goes to receivers.
enum class Channel : std::uint8_t { position, rotation, scale, value };
// How progress becomes a value: eased runs from start to end, while wobble and jitter swing around
// the start and come back to it.
enum class Motion : std::uint8_t { eased, wobble, jitter };

// The fixed traits of one operation. The name appears in fault reports.
struct OpRow {
    TweenOp op;
    const char* name;
    Group group;
    Channel channel;
    Motion motion;
};

// rowOf uses the operation's number as the index here, so a new TweenOp needs its row at the
// matching place.
constexpr std::array<OpRow, 9> kOps{{
    {TweenOp::move, "tweenMove", Group::move, Channel::position, Motion::eased},
    {TweenOp::scale, "tweenScale", Group::scale, Channel::scale, Motion::eased},
    {TweenOp::rotate, "tweenRotate", Group::rotate, Channel::rotation, Motion::eased},
    {TweenOp::value, "tweenValue", Group::none, Channel::value, Motion::eased},
    {TweenOp::wobbleMove, "tweenWobbleMove", Group::wobble, Channel::position, Motion::wobble},
    {TweenOp::wobbleRotate, "tweenWobbleRotate", Group::wobble, Channel::rotation, Motion::wobble},
    {TweenOp::wobbleScale, "tweenWobbleScale", Group::wobble, Channel::scale, Motion::wobble},
    {TweenOp::jitterMove, "tweenJitterMove", Group::jitter, Channel::position, Motion::jitter},
    {TweenOp::jitterRotate, "tweenJitterRotate", Group::jitter, Channel::rotation, Motion::jitter},
}};

// Evaluated at compile time by the assertion below, so a misplaced row stops the build instead of
// giving a tween another operation's traits.
constexpr bool opsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kOps.size(); ++i)
        if (static_cast<std::size_t>(kOps[i].op) != i) return false;
    return true;
}
static_assert(opsFollowTheEnumeration(), "op rows must be in enumeration order");

// The checked at() throws for an operation number beyond the table.
const OpRow& rowOf(TweenOp op) { return kOps.at(static_cast<std::size_t>(op)); }

// Reading and writing what a tween changes. Scale is always local; value
// tweens hand their number to receivers instead.
Vec3 readChannel(Channel c, const SceneObject& o, bool local) {
    switch (c) {
        case Channel::position: return local ? o.localPosition() : o.position();
        case Channel::rotation: return local ? o.localRotation() : o.rotation();
        case Channel::scale: return o.localScale();
        case Channel::value: break;
    }
    return Vec3(0.0f);
}

// Writes the whole vector; a caller that wants to change single axes has to merge them in first,
// as write does.
void writeChannel(Channel c, SceneObject& o, bool local, const Vec3& v) {
    switch (c) {
        case Channel::position: local ? o.setLocalPosition(v) : o.setPosition(v); return;
        case Channel::rotation: local ? o.setLocalRotation(v) : o.setRotation(v); return;
        case Channel::scale: o.setLocalScale(v); return;
        case Channel::value: return;
    }
}

bool hasAxis(std::uint8_t axes, int i) { return (axes & (1u << i)) != 0; }

// Non-finite and negative times count as none.
float nonNegative(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

// The seed fixes the jitter sequence, so a run with the same seed and the same draws shakes alike.
// The stage callback keeps a plain this pointer, so the Tweener must stay alive and in place as
// long as that stage can run.
Tweener::Tweener(Game& game) : game_(game), jitter_(game.options().seed ^ kJitterSeedSalt) {
    game.addStage(frame::kTweens, [this] { update(); });
}

void Tweener::tweenMove(Ref<SceneObject> object, const TweenArgs& args) { add(TweenOp::move, std::move(object), args); }
// The extra true makes begin swap the roles: the object starts at the given target and eases to
// the place it had when the tween began.
void Tweener::tweenMoveFrom(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::move, std::move(object), args, true);
}
void Tweener::tweenScale(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::scale, std::move(object), args);
}
void Tweener::tweenRotate(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::rotate, std::move(object), args);
}
void Tweener::tweenValue(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::value, std::move(object), args);
}
void Tweener::tweenWobbleMove(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::wobbleMove, std::move(object), args);
}
void Tweener::tweenWobbleRotate(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::wobbleRotate, std::move(object), args);
}
void Tweener::tweenWobbleScale(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::wobbleScale, std::move(object), args);
}
void Tweener::tweenJitterMove(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::jitterMove, std::move(object), args);
}
void Tweener::tweenJitterRotate(Ref<SceneObject> object, const TweenArgs& args) {
    add(TweenOp::jitterRotate, std::move(object), args);
}

// Turns the given settings into a waiting tween. Nothing is read from or written to the object's
// pose here; begin does that once the delay is over, so the start is the pose at that later
// moment.
void Tweener::add(TweenOp op, Ref<SceneObject> objectRef, const TweenArgs& given, bool fromTarget) {
    SceneObject& object = objectRef.get();
    // A template is never in play, and its copies start without tweens.
    if (object.isTemplate()) return;
    const OpRow& row = rowOf(op);

    Tween t;
    t.object = std::move(objectRef);
    t.op = op;
    bool validEase = true;
    const int easeNumber = static_cast<int>(given.ease());
    t.ease = easeFromNumber(easeNumber, &validEase);
    if (!validEase) warnBadEase(easeNumber);
    t.loop = loopFromNumber(static_cast<int>(given.loop()));
    t.time = nonNegative(given.time());
    // Kept as a factor so progress needs no division: a time of 0.5 gives 2 cycles a second. With
    // time 0 the factor is never used to find a position, because apply ends such a tween in its
    // first step.
    t.perSecond = t.time > 0.0f ? 1.0 / static_cast<double>(t.time) : 0.0;
    t.delay = nonNegative(given.delay());
    t.local = given.local();
    t.fromTarget = fromTarget;
    t.madeInFrame = game_.time().frame;
    // Settings are compared as they count, so an out-of-range ease equals linear.
    t.curve = easeCurve(t.ease);
    // The end tolerance converted from seconds to cycles: at time 0.5 it is 1e-6 * 2 = 2e-6.
    t.legSlack = kEndTolerance * t.perSecond;
    TweenArgs args = given;
    args.ease(t.ease).loop(t.loop).time(t.time).delay(t.delay);

    // Eased tweens read the target and the others read the amount; the vector that does not fit
    // the operation is ignored.
    const std::optional<Vec3>& whole = row.motion == Motion::eased ? given.target() : given.amount();
    for (int i = 0; i < 3; ++i) {
        // A single axis wins over the whole vector: target (1, 2, 3) with axisY(5) gives (1, 5, 3)
        // and sets all three bits, while axisY(5) alone sets just 0b010.
        if (const auto& single = given.axis(i)) {
            t.vector[i] = *single;
        } else if (whole) {
            t.vector[i] = (*whole)[i];
        } else {
            continue;
        }
        t.axes = static_cast<std::uint8_t>(t.axes | (1u << i));
    }
    // Taken before the tween is moved into the list, since the move may empty its handle. The
    // pointer serves as a lookup key and is not followed.
    const SceneObject* key = t.object.rawUnchecked();
    tweens_.push_back(std::move(t));
    // Both lists must grow together, as an index into one is used for the other.
    args_.push_back(std::move(args));
    byObject_[key].push_back(static_cast<std::uint32_t>(tweens_.size() - 1));
    // Without this flag update would skip its beginning pass and the tween would stay waiting.
    anyWaiting_ = true;
}

// Gives null when nothing is filed under the object. The pointer leads into the map, so it must
// not be kept across reindex.
const std::vector<std::uint32_t>* Tweener::indicesOf(const SceneObject* object) const {
    const auto found = byObject_.find(object);
    return found == byObject_.end() ? nullptr : &found->second;
}

// Needed after compact has shifted positions. Walking the list from the front keeps each object's
// indices in the order the tweens were added, which the scan in begin follows.
void Tweener::reindex() {
    byObject_.clear();
    for (std::size_t i = 0; i < tweens_.size(); ++i)
        byObject_[tweens_[i].object.rawUnchecked()].push_back(static_cast<std::uint32_t>(i));
}

// Calls f on the object's tweens that have not ended. Entries stay filed until compact, so ended
// ones are skipped here, and the handle test keeps out tweens of a gone object whose address
// matches. f must not add tweens, because that could grow the index list being walked.
template <class F>
void Tweener::forEachOf(const Ref<SceneObject>& object, F&& f) {
    const SceneObject* o = &object.get();
    const std::vector<std::uint32_t>* indices = indicesOf(o);
    if (!indices) return;
    for (const std::uint32_t i : *indices) {
        Tween& t = tweens_.at(i);
        if (!t.done && t.object.rawUnchecked() == o && t.object) f(t);
    }
}

// The object stays as the last step left it: no final value is written and onFinish is not called.
void Tweener::stopTweens(Ref<SceneObject> object) {
    forEachOf(object, [this](Tween& t) { end(t); });
}

// A paused tween stands still in its delay as well as in its run. Tweens added afterwards are not
// touched.
void Tweener::pauseTweens(Ref<SceneObject> object) {
    forEachOf(object, [](Tween& t) { t.paused = true; });
}

void Tweener::resumeTweens(Ref<SceneObject> object) {
    forEachOf(object, [](Tween& t) { t.paused = false; });
}

// Counts waiting and paused tweens too. A gone object gives 0.
int Tweener::tweenCount(const Ref<SceneObject>& object) const {
    const SceneObject* o = object.tryGet();
    if (!o) return 0;
    const std::vector<std::uint32_t>* indices = indicesOf(o);
    if (!indices) return 0;
    return static_cast<int>(std::count_if(indices->begin(), indices->end(), [&](std::uint32_t i) {
        const Tween& t = tweens_.at(i);
        return !t.done && t.object.rawUnchecked() == o && t.object;
    }));
}

// Runs once per frame in the tween stage. The count is taken up front, and since new tweens are
// appended and none are removed before compact, the indices below it stay valid through both
// passes.
void Tweener::update() {
    // Tweens never run backwards.
    const float dt = std::max(0.0f, game_.time().frameDelta);
    const std::uint64_t frame = game_.time().frame;
    // Tweens made by receivers during these passes begin in a later frame.
    const std::size_t count = tweens_.size();
    // Every tween due to begin looks and reads its start before any tween of
    // the frame moves: one replaced now does not move in this frame, and
    // tweens begun together start from the same place.
    if (anyWaiting_) {
        bool waiting = false;
        for (std::size_t i = 0; i < count; ++i) {
            guarded(i, [&] { beginIfDue(i, dt, frame); });
            // Checked after the attempt to begin, so the pass is skipped in later frames once
            // nothing waits any more.
            waiting = waiting || (!tweens_.at(i).done && !tweens_.at(i).begun);
        }
        anyWaiting_ = waiting;  // receivers below may make new ones
    }
    // A tween begun just above also advances here by the full frame time. Time by which its delay
    // was overrun is not added: with a delay of 0.5 and 0.55 waited, it still starts from elapsed
    // 0 plus this frame.
    for (std::size_t i = 0; i < count; ++i) guarded(i, [&] { advance(i, dt); });
    // Has to come last, because it moves tweens to other indices.
    compact();
}

// Limits a fault to its own tween: that one ends and is reported, and the pass goes on with the
// next. The tween is looked up again after the call because f may have grown the list.
template <class F>
void Tweener::guarded(std::size_t index, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        end(tweens_.at(index));
        game_.reportFault("Tweener", rowOf(tweens_.at(index).op).name, e.what());
    }
}

// Leaves the tween in its slot, so loops over indices are not disturbed; compact is told through
// the flag that there is something to drop.
void Tweener::end(Tween& t) {
    t.done = true;
    anyEnded_ = true;
}

// Closes the gaps in place and keeps the order. With tweens 1 and 3 of five ended, 2 moves to slot
// 1 and 4 to slot 2, and the last two slots are erased.
void Tweener::compact() {
    if (!anyEnded_) return;
    anyEnded_ = false;
    std::size_t kept = 0;
    bool waiting = false;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween& t = tweens_[i];
        // A tween whose object is gone is dropped as well, even if no pass has marked it yet.
        if (t.done || !t.object) continue;
        waiting = waiting || !t.begun;
        // Avoids moving an element onto itself while nothing has been dropped before it.
        if (kept != i) {
            tweens_[kept] = std::move(t);
            args_[kept] = std::move(args_[i]);
        }
        ++kept;
    }
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
    args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(kept), args_.end());
    // Counted afresh over the kept tweens, including those that receivers added during this frame.
    anyWaiting_ = waiting;
    reindex();
}

// Runs down the delay and calls begin when it is over. Without a delay this happens in the first
// frame after the one that made the tween, provided it is not paused and its object is shown.
void Tweener::beginIfDue(std::size_t index, float dt, std::uint64_t frame) {
    Tween& t = tweens_.at(index);
    if (t.done || t.begun) return;
    SceneObject* object = t.object.tryGet();
    if (!object) {
        end(t);
        return;
    }
    // Returning before the wait is counted makes the delay stand still while the tween is paused
    // or the object hidden.
    if (t.madeInFrame == frame || t.paused || !object->shown()) return;
    t.waited += static_cast<double>(dt);
    if (t.waited < static_cast<double>(t.delay) - kEndTolerance) return;
    begin(index, *object);
}

// Adds the frame's time and applies the result. A paused tween or hidden object gains no time, so
// the tween goes on later from where it stood rather than jumping ahead.
void Tweener::advance(std::size_t index, float dt) {
    Tween& t = tweens_.at(index);
    if (t.done || !t.begun) return;
    SceneObject* object = t.object.tryGet();
    if (!object) {
        end(t);
        return;
    }
    if (t.paused || !object->shown()) return;
    t.elapsed += static_cast<double>(dt);
    apply(index, *object);
}

// Settles conflicts with the object's begun tweens, then fixes start, end and finish. Gives false
// if the tween was dropped as a repeat of a running one. Of two different moves made in one frame,
// the later finds the earlier already begun and replaces it before either has moved the object.
bool Tweener::begin(std::size_t index, SceneObject& object) {
    Tween& t = tweens_.at(index);
    const OpRow& row = rowOf(t.op);
    const std::vector<std::uint32_t>* mine = indicesOf(&object);
    if (row.group != Group::none && mine) {
        for (const std::size_t j : *mine) {
            if (j == index) continue;
            Tween& other = tweens_.at(j);
            if (other.done || other.object.rawUnchecked() != &object || !other.object) continue;
            const OpRow& otherRow = rowOf(other.op);
            // A live value tween ends the scan, so tweens filed after it are not compared.
            if (otherRow.group == Group::none) break;
            if (!other.begun || otherRow.group != row.group) continue;
            // Different operations of one group, such as wobbleMove and wobbleRotate, run side by
            // side; meeting one also ends the scan.
            if (other.op != t.op) break;
            // A repeat of the same request leaves the running tween undisturbed instead of
            // restarting it. The direction is compared separately because TweenArgs does not hold
            // it.
            if (args_.at(j) == args_.at(index) && other.fromTarget == t.fromTarget) {
                end(t);
                return false;
            }
            // The newer settings take over from wherever the older tween has brought the object.
            // At most one tween is replaced this way.
            end(other);
            break;
        }
    }

    if (row.channel == Channel::value) {
        // A value tween uses just the x component, which apply reads back.
        t.start = Vec3(args_.at(index).from(), 0.0f, 0.0f);
        t.end = Vec3(args_.at(index).to(), 0.0f, 0.0f);
        t.finish = t.end;
        t.begun = true;
        return true;
    }
    const Vec3 now = readChannel(row.channel, object, t.local);
    // Axes that were not set keep equal start and end. The finish is kept apart from the end
    // because the exact last value can differ from where the curve leads.
    t.start = now;
    t.end = now;
    t.finish = now;
    for (int i = 0; i < 3; ++i) {
        if (!hasAxis(t.axes, i)) continue;
        switch (row.motion) {
            case Motion::eased:
                if (t.fromTarget) {
                    // End and finish stay at the present place; the object jumps to this start
                    // when the tween is first applied.
                    t.start[i] = t.vector[i];
                } else if (row.channel == Channel::rotation) {
                    // The short way round; the end still lands on the angle as given.
                    t.end[i] = now[i] + std::remainder(t.vector[i] - now[i], kFullTurn);
                    // Turning from 350 to 10, the remainder of -340 by 360 is 20, so the curve
                    // runs from 350 to 370 and the last step writes 10.
                    t.finish[i] = t.vector[i];
                } else {
                    t.end[i] = t.vector[i];
                    t.finish[i] = t.vector[i];
                }
                break;
            case Motion::wobble:
            case Motion::jitter:
                t.end[i] = t.vector[i];  // the amount; they end where they began
                break;
        }
    }
    t.begun = true;
    return true;
}

// Turns elapsed time into 0..1 within the current leg. With time 0.5 and 1.25 s elapsed there are
// 2.5 cycles: leg 2 at 0.5. At 1.8 cycles a pingPong tween is in leg 1 at 0.8, runs backwards and
// gives 0.2.
float Tweener::progress(const Tween& t) const {
    const double cycles = t.elapsed * t.perSecond;
    if (t.loop == LoopKind::none) return static_cast<float>(std::min(cycles, 1.0));
    // A long frame may cross several legs; count them from the start. A leg
    // within the end tolerance of its end counts as over.
    const auto leg = static_cast<std::uint64_t>(cycles + t.legSlack);
    // The slack can count a leg as over slightly early, which makes the difference a hair below
    // zero; the clamp turns that into 0.
    const float p = static_cast<float>(std::clamp(cycles - static_cast<double>(leg), 0.0, 1.0));
    // Picked, not branched on: the legs of many tweens fall either way.
    const std::array<float, 2> ways{p, 1.0f - p};
    return ways.at(t.loop == LoopKind::pingPong ? (leg & 1u) : 0u);
}

// For jitter this is not a pure reading: each call draws one random number per set axis and so
// advances the shared stream.
Vec3 Tweener::valueAt(Tween& t, float p) {
    switch (rowOf(t.op).motion) {
        case Motion::eased:
            return t.start + (t.end - t.start) * t.curve(0.0f, 1.0f, p);
        case Motion::wobble:
            // The punch curve is the wobble factor, 0 at both ends.
            return t.start + t.end * easeProgress(EaseKind::punch, p);
        case Motion::jitter: {
            Vec3 v = t.start;
            // The shake weakens steadily over the leg: an amount of 8 stays within 2 either way at
            // progress 0.75.
            const float fade = 1.0f - p;
            for (int i = 0; i < 3; ++i)
                if (hasAxis(t.axes, i)) v[i] += t.end[i] * fade * jitter_.rangeFloat(-1.0f, 1.0f);
            return v;
        }
    }
    return t.start;
}

// Changes just the tween's own axes. The others are read from the object at each step, so what
// scripts or other tweens did to them survives: a y value of 3 on an object at (4, 1, 0) gives (4,
// 3, 0).
void Tweener::write(const Tween& t, SceneObject& object, const Vec3& value) const {
    const Channel channel = rowOf(t.op).channel;
    if (t.axes == kAllAxes) {
        writeChannel(channel, object, t.local, value);
        return;
    }
    // With no axis set the object is left alone, yet the tween still runs its time and reaches
    // onFinish.
    if (t.axes == 0) return;
    Vec3 v = readChannel(channel, object, t.local);
    for (int i = 0; i < 3; ++i)
        if (hasAxis(t.axes, i)) v[i] = value[i];
    writeChannel(channel, object, t.local, v);
}

// Carries out one step: works out whether it is the last, hands over or writes the value, and on
// the last step ends the tween and calls onFinish.
void Tweener::apply(std::size_t index, SceneObject& object) {
    Tween& t = tweens_.at(index);
    // A time of 0 ends at once even for a loop. Other loops never end here, so they neither write
    // their finish nor call onFinish.
    const bool ends =
        t.time <= 0.0f || (t.loop == LoopKind::none && t.elapsed >= static_cast<double>(t.time) - kEndTolerance);
    if (rowOf(t.op).channel == Channel::value) {
        const float v = ends ? t.finish.x : valueAt(t, progress(t)).x;
        // A failed value call ends the tween without onFinish. The tween is looked up again there
        // because a receiver may have grown the list and left the earlier reference dangling.
        if (!callReceivers(index, Receiver::value, CallArg(static_cast<double>(v)))) {
            end(tweens_.at(index));
            return;
        }
    } else if (ends) {
        // Writes the stored finish instead of evaluating the curve, so rounding and overshoot in
        // elapsed time do not show in the final pose.
        write(t, object, t.finish);
    } else if (rowOf(t.op).motion == Motion::eased) {
        write(t, object, t.start + (t.end - t.start) * t.curve(0.0f, 1.0f, progress(t)));
    } else {
        write(t, object, valueAt(t, progress(t)));
    }
    if (!ends) return;
    Tween& finished = tweens_.at(index);  // receivers may have made tweens
    if (finished.done) return;            // stopped by its own receiver
    // Marked before the finish call, so a receiver that asks tweenCount no longer finds this
    // tween.
    end(finished);
    if (!args_.at(index).onFinish().empty()) {
        // Copied, because a receiver that makes a tween may move the settings the argument lives
        // in.
        const CallArg arg = args_.at(index).onFinishArg();
        callReceivers(index, Receiver::finish, arg);
    }
}

// The reference points into the settings list and holds until a tween is added, which is why
// callers ask again instead of keeping it.
const std::string& Tweener::receiverMethod(std::size_t index, Receiver which) const {
    const TweenArgs& a = args_.at(index);
    return which == Receiver::value ? a.onValue() : a.onFinish();
}

// Delivers a value or the finish call. True means delivered or nobody asked for; false means a
// fault was met, and apply then ends a value tween.
bool Tweener::callReceivers(std::size_t index, Receiver which, const CallArg& arg) {
    // A method bound from code goes before names. The argument is unpacked as a double, so apply
    // must pass the value as one.
    if (which == Receiver::value && !args_.at(index).valueReceiver().empty())
        return callValueReceiver(index, static_cast<float>(std::get<double>(arg)));
    if (receiverMethod(index, which).empty()) return true;
    const TweenArgs& a = args_.at(index);
    Ref<SceneObject> receiver = which == Receiver::value ? a.onValueTarget() : a.onFinishTarget();
    // The tween's own object steps in when no receiver was given. A receiver that was given but
    // has gone is reported below instead.
    if (!receiver.rawUnchecked()) receiver = tweens_.at(index).object;
    const char* opName = rowOf(tweens_.at(index).op).name;
    SceneObject* target = receiver.tryGet();
    if (!target) {
        game_.reportFault("Tweener", opName, "the receiver of " + receiverMethod(index, which) + " is gone");
        return false;
    }
    // Every script of the receiver with that method, switched on or not. A
    // receiver may make tweens or parts, so names and parts are read afresh.
    bool found = false;
    // Uses an index and asks for the size each time round, since a call may add parts and
    // invalidate iterators.
    for (std::size_t k = 0; k < target->parts().size(); ++k) {
        Part* part = target->parts()[k].get();
        if (part->removed() || !part->type() || !part->type()->isScript) continue;
        const MethodInfo* method = part->type()->method(receiverMethod(index, which));
        if (!method) continue;
        found = true;
        try {
            method->invoke(*part, arg);
        } catch (const std::exception& e) {
            game_.reportFault(part->kindName(), receiverMethod(index, which), e.what());
            // The first script that faults stops the round; scripts after it do not get this call.
            return false;
        }
    }
    if (!found) {
        game_.reportFault("Tweener", opName,
                          "\"" + target->name() + "\" has no script with a method " + receiverMethod(index, which));
        return false;
    }
    return true;
}

// Calls the bound method directly. The result goes back to apply, where false ends the tween.
bool Tweener::callValueReceiver(std::size_t index, float value) {
    // A copy: the receiver may make tweens, which moves the list.
    const ValueReceiver receiver = args_.at(index).valueReceiver();
    Part* owner = receiver.owner();
    if (!owner) {
        game_.reportFault("Tweener", rowOf(tweens_.at(index).op).name,
                          "the receiver of " + receiver.kindName() + ".onValue is gone");
        return false;
    }
    return game_.guard(owner, "onValue", [&] { receiver.call(value); });
}

// Logs each bad number once, so a script that starts the same tween again and again does not flood
// the log.
void Tweener::warnBadEase(int number) {
    if (std::find(reportedEases_.begin(), reportedEases_.end(), number) != reportedEases_.end()) return;
    reportedEases_.push_back(number);
    game_.log().line("Tweener: ease " + std::to_string(number) + " is not an ease kind (0 to " +
                     std::to_string(kEaseKindCount - 1) + "); it counts as linear");
}

// ---- the script-facing forms ---------------------------------------------

namespace {
// Reaches the Tweener through the object's own game, so the handle is followed here, before any
// Tweener method sees it.
Tweener& tweenerOf(const Ref<SceneObject>& object) { return object->game().system<Tweener>(); }
TweenArgs shortForm(const Vec3& target, float time) { return TweenArgs().target(target).time(time); }
TweenArgs shortAmount(const Vec3& amount, float time) { return TweenArgs().amount(amount).time(time); }
}  // namespace

// The handle is copied into the method rather than moved, as it is also used to find the Tweener.
void tweenMove(Ref<SceneObject> object, const TweenArgs& args) { tweenerOf(object).tweenMove(object, args); }
void tweenMoveFrom(Ref<SceneObject> object, const TweenArgs& args) { tweenerOf(object).tweenMoveFrom(object, args); }
void tweenScale(Ref<SceneObject> object, const TweenArgs& args) { tweenerOf(object).tweenScale(object, args); }
void tweenRotate(Ref<SceneObject> object, const TweenArgs& args) { tweenerOf(object).tweenRotate(object, args); }
void tweenValue(Ref<SceneObject> object, const TweenArgs& args) { tweenerOf(object).tweenValue(object, args); }
void tweenWobbleMove(Ref<SceneObject> object, const TweenArgs& args) {
    tweenerOf(object).tweenWobbleMove(object, args);
}
void tweenWobbleRotate(Ref<SceneObject> object, const TweenArgs& args) {
    tweenerOf(object).tweenWobbleRotate(object, args);
}
void tweenWobbleScale(Ref<SceneObject> object, const TweenArgs& args) {
    tweenerOf(object).tweenWobbleScale(object, args);
}
void tweenJitterMove(Ref<SceneObject> object, const TweenArgs& args) {
    tweenerOf(object).tweenJitterMove(object, args);
}
void tweenJitterRotate(Ref<SceneObject> object, const TweenArgs& args) {
    tweenerOf(object).tweenJitterRotate(object, args);
}
void stopTweens(Ref<SceneObject> object) { tweenerOf(object).stopTweens(object); }
void pauseTweens(Ref<SceneObject> object) { tweenerOf(object).pauseTweens(object); }
void resumeTweens(Ref<SceneObject> object) { tweenerOf(object).resumeTweens(object); }

// The short forms set just the vector and the time and leave the rest at the TweenArgs defaults;
// passing a TweenArgs picks the overload above.
void tweenMove(Ref<SceneObject> object, const Vec3& target, float time) {
    tweenMove(std::move(object), shortForm(target, time));
}
void tweenScale(Ref<SceneObject> object, const Vec3& target, float time) {
    tweenScale(std::move(object), shortForm(target, time));
}
void tweenRotate(Ref<SceneObject> object, const Vec3& target, float time) {
    tweenRotate(std::move(object), shortForm(target, time));
}
// Wobbles and jitters go through shortAmount, because add reads their vector from the amount and
// would ignore a target.
void tweenWobbleMove(Ref<SceneObject> object, const Vec3& amount, float time) {
    tweenWobbleMove(std::move(object), shortAmount(amount, time));
}
void tweenWobbleRotate(Ref<SceneObject> object, const Vec3& amount, float time) {
    tweenWobbleRotate(std::move(object), shortAmount(amount, time));
}
void tweenWobbleScale(Ref<SceneObject> object, const Vec3& amount, float time) {
    tweenWobbleScale(std::move(object), shortAmount(amount, time));
}
void tweenJitterMove(Ref<SceneObject> object, const Vec3& amount, float time) {
    tweenJitterMove(std::move(object), shortAmount(amount, time));
}
void tweenJitterRotate(Ref<SceneObject> object, const Vec3& amount, float time) {
    tweenJitterRotate(std::move(object), shortAmount(amount, time));
}

}  // namespace careday
