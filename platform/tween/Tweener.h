#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Game.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/TweenArgs.h"

namespace careday {

// What a tween changes and how.
enum class TweenOp : std::uint8_t {
    move,
    scale,
    rotate,
    value,
    wobbleMove,
    wobbleRotate,
    wobbleScale,
    jitterMove,
    jitterRotate,
};

// Time-based changes of an object's placement or of a plain number, run in
// the Animate stage. Tweens belong to their object: they go on across scene
// loads while it is kept, and end with it.
//
// A tween made in one frame begins in the Animate stage of the first later frame past its
// delay (its object shown and its tweens not paused), reads its start value
// then and advances by that frame's delta; it ends in the step where
// elapsed >= time - 1e-6, exactly on its target. While its object is hidden a
// tween stands still, its delay too.
//
// When a tween begins, the other tweens of its object are looked at in the
// order they were made: a value tween ends the look; a running tween of the
// same group (move; scale; rotate; the wobbles; the jitters) but another
// operation ends the look; a running tween of the same operation is ended
// where it stands if any setting differs, or, if every setting is equal, the
// new tween is dropped instead. Value tweens never look. Paused tweens count
// as running once they have begun.
class Tweener : public GameSystem {
public:
    explicit Tweener(Game& game);

    // World or parent-relative (local) position.
    void tweenMove(Ref<SceneObject> object, const TweenArgs& args);
    // The other way round: from the given position to where the object stands
    // when the tween begins.
    void tweenMoveFrom(Ref<SceneObject> object, const TweenArgs& args);
    // Local scale.
    void tweenScale(Ref<SceneObject> object, const TweenArgs& args);
    // World or local Euler angles, the short way on each axis.
    void tweenRotate(Ref<SceneObject> object, const TweenArgs& args);
    // From `from` to `to`, handed to onValue every frame; the end value last.
    void tweenValue(Ref<SceneObject> object, const TweenArgs& args);
    // Decaying swings of amount * 2^(-10p) * sin(2 pi p / 0.3) around the start
    // (p = elapsed / time), no easing, ending exactly where they began.
    void tweenWobbleMove(Ref<SceneObject> object, const TweenArgs& args);
    void tweenWobbleRotate(Ref<SceneObject> object, const TweenArgs& args);
    void tweenWobbleScale(Ref<SceneObject> object, const TweenArgs& args);
    // Each frame the start plus a random offset up to +-amount * (1 - p),
    // ending exactly on the start.
    void tweenJitterMove(Ref<SceneObject> object, const TweenArgs& args);
    void tweenJitterRotate(Ref<SceneObject> object, const TweenArgs& args);

    // Every tween of the object, delayed and not yet begun ones too: stop ends
    // them where they stand; pause freezes them until resume (a tween made
    // after the pause runs).
    void stopTweens(Ref<SceneObject> object);
    void pauseTweens(Ref<SceneObject> object);
    void resumeTweens(Ref<SceneObject> object);

    // Tweens the object has, waiting, running or paused.
    int tweenCount(const Ref<SceneObject>& object) const;
    // Tweens held for every object, ended ones until the next Animate stage.
    std::size_t tweenTotal() const { return tweens_.size(); }

    // Jitter offsets come from here, not from the game's random numbers.
    RandomSource& jitterRandom() { return jitter_; }

    // Animate stage: advances every tween by the frame's delta.
    void update();

private:
    // What the frame's pass reads; the settings as given live apart in
    // args_, so the pass runs over little memory.
    struct Tween {
        Ref<SceneObject> object;
        EaseCurve curve = nullptr;  // of ease, looked up once
        double perSecond = 0.0;     // 1 / time
        double legSlack = 0.0;      // the end tolerance in legs (looping tweens)
        double waited = 0.0;
        double elapsed = 0.0;
        float time = 0.0f;
        float delay = 0.0f;
        Vec3 vector{0.0f};  // target or amount per tweened axis
        Vec3 start{0.0f};
        Vec3 end{0.0f};     // eased tweens: where the curve leads; wobble, jitter: the amount
        Vec3 finish{0.0f};  // set exactly at the end
        std::uint64_t madeInFrame = 0;
        EaseKind ease = EaseKind::linear;
        LoopKind loop = LoopKind::none;
        TweenOp op = TweenOp::move;
        std::uint8_t axes = 0;  // bit i: axis i is tweened
        bool local = false;
        bool fromTarget = false;  // tweenMoveFrom
        bool begun = false;
        bool paused = false;
        bool done = false;
    };

    void add(TweenOp op, Ref<SceneObject> object, const TweenArgs& args, bool fromTarget = false);
    template <class F>
    void guarded(std::size_t index, F&& f);
    void beginIfDue(std::size_t index, float dt, std::uint64_t frame);
    bool begin(std::size_t index, SceneObject& object);
    void advance(std::size_t index, float dt);
    void end(Tween& t);
    void compact();
    void apply(std::size_t index, SceneObject& object);
    float progress(const Tween& t) const;
    Vec3 valueAt(Tween& t, float p);
    void write(const Tween& t, SceneObject& object, const Vec3& value) const;
    enum class Receiver { value, finish };
    const std::string& receiverMethod(std::size_t index, Receiver which) const;
    bool callReceivers(std::size_t index, Receiver which, const CallArg& arg);
    bool callValueReceiver(std::size_t index, float value);
    void warnBadEase(int number);
    template <class F>
    void forEachOf(const Ref<SceneObject>& object, F&& f);
    const std::vector<std::uint32_t>* indicesOf(const SceneObject* object) const;
    void reindex();

    Game& game_;
    std::vector<Tween> tweens_;     // in the order they were made
    std::vector<TweenArgs> args_;   // each tween's settings as given, for the drop rule and the receivers
    // Each object's tweens by their place in tweens_, in that order, so a
    // begin or a stop looks only at its own object's tweens. Keyed by
    // address: a dead object's entries fail their handle test.
    std::unordered_map<const SceneObject*, std::vector<std::uint32_t>> byObject_;
    bool anyWaiting_ = false;    // some tween has not begun yet
    bool anyEnded_ = false;      // some tween ended since the last compaction
    RandomSource jitter_;
    std::vector<int> reportedEases_;
};

// The same operations for scripts: the object's game's Tweener. An absent
// object faults.
void tweenMove(Ref<SceneObject> object, const TweenArgs& args);
void tweenMoveFrom(Ref<SceneObject> object, const TweenArgs& args);
void tweenScale(Ref<SceneObject> object, const TweenArgs& args);
void tweenRotate(Ref<SceneObject> object, const TweenArgs& args);
void tweenValue(Ref<SceneObject> object, const TweenArgs& args);
void tweenWobbleMove(Ref<SceneObject> object, const TweenArgs& args);
void tweenWobbleRotate(Ref<SceneObject> object, const TweenArgs& args);
void tweenWobbleScale(Ref<SceneObject> object, const TweenArgs& args);
void tweenJitterMove(Ref<SceneObject> object, const TweenArgs& args);
void tweenJitterRotate(Ref<SceneObject> object, const TweenArgs& args);
void stopTweens(Ref<SceneObject> object);
void pauseTweens(Ref<SceneObject> object);
void resumeTweens(Ref<SceneObject> object);

// The short forms: an object, a vector (the target, or the amount of a wobble
// or jitter) and a time; every other setting at its default.
void tweenMove(Ref<SceneObject> object, const Vec3& target, float time);
void tweenScale(Ref<SceneObject> object, const Vec3& target, float time);
void tweenRotate(Ref<SceneObject> object, const Vec3& target, float time);
void tweenWobbleMove(Ref<SceneObject> object, const Vec3& amount, float time);
void tweenWobbleRotate(Ref<SceneObject> object, const Vec3& amount, float time);
void tweenWobbleScale(Ref<SceneObject> object, const Vec3& amount, float time);
void tweenJitterMove(Ref<SceneObject> object, const Vec3& amount, float time);
void tweenJitterRotate(Ref<SceneObject> object, const Vec3& amount, float time);

}  // namespace careday
