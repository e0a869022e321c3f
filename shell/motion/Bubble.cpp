/*
 * Takes a bubble through three phases: it scales in and draws a random speed at its first frame,
 * drifts by that speed on every later update, and pops on a tap. A pop plays a sound from the
 * scene's sound bank, moves a borrowed effect onto the bubble, then shrinks and destroys it. The
 * effect comes from a table shared by all bubbles, so the row for a scene, or the fallback row,
 * has to be added before the first tap there.
 */
#include "shell/motion/Bubble.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/tween/Tweener.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
constexpr const char* kPoppableTag = "glitter";
// Only the playground's bubbles wander; elsewhere they rise straight up.
constexpr const char* kWanderScene = "PlayGround";
constexpr float kWanderSpeed = 0.05f;  // either way on each axis
constexpr float kRiseMin = 0.01f;
constexpr float kRiseMax = 0.05f;
// Speed to world units per frame; not scaled by frame time.
constexpr float kDriftFactor = 0.3f;

const Vec3 kPoppedIn{1.0f, 1.0f, 1.0f};
const Vec3 kPoppedOut{0.0f, 0.0f, 0.0f};
constexpr float kPopTime = 0.5f;

// The same turn the scene graph makes of Euler degrees (z, then x, then y).
glm::quat turnOf(const Vec3& euler) {
    const Vec3 r = glm::radians(euler);
    // The rightmost factor acts first, so the order of this product is what makes the turn z, then
    // x, then y.
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}
}  // namespace

std::vector<Bubble::PopRow>& Bubble::rows() {
    // Built on the first call, so rows added by static initialisers in other libraries find the
    // table ready whatever order those run in.
    static std::vector<PopRow> table;
    return table;
}

bool Bubble::addPopRow(PopRow row) {
    rows().push_back(row);
    return true;
}

const std::vector<Bubble::PopRow>& Bubble::popRows() { return rows(); }

void Bubble::describe(ClassBuilder<Bubble>& c) { c.field("speed", &Bubble::speed); }
CAREDAY_REGISTER(Bubble);

void Bubble::onFirstFrame() {
    tweenScale(objectRef(), TweenArgs()
                                .target(kPoppedIn)
                                .ease(EaseKind::easeOutBounce)
                                .loop(LoopKind::none)
                                .time(kPopTime));
    RandomSource& random = game().random();
    if (game().scenes().activeName() == kWanderScene) {
        speed.x = random.rangeFloat(-kWanderSpeed, kWanderSpeed);
        speed.y = random.rangeFloat(-kWanderSpeed, kWanderSpeed);
    } else {
        speed.x = 0.0f;
        speed.y = random.rangeFloat(kRiseMin, kRiseMax);
    }
    speed.z = 0.0f;
}

void Bubble::onFrame() {
    SceneObject& self = object();
    // A speed of 0.05 gives 0.05 * 0.3 = 0.015 units a frame at speedFactor 1, and nothing at
    // speedFactor 0.
    const Vec3 step = speed * kDriftFactor * game().time().speedFactor;
    // Along the bubble's own axes.
    const Vec3 euler = self.rotation();
    self.setPosition(self.position() + (euler == Vec3(0.0f) ? step : turnOf(euler) * step));
}

Ref<EffectEmitter> Bubble::popEffect() const {
    const std::string& scene = game().scenes().activeName();
    const PopRow* fallback = nullptr;
    // A row naming the scene wins wherever it stands in the table; of several fallback rows the
    // first added counts.
    for (const PopRow& row : popRows()) {
        if (row.scene == scene) return row.effect();
        if (row.scene == kEveryOtherScene && !fallback) fallback = &row;
    }
    if (!fallback) throw ScriptFault("no pop effect for the scene \"" + scene + "\"");
    return fallback->effect();
}

// A second tap during the shrink pops again: sound and effect once more.
void Bubble::onPress() {
    SceneObject& self = object();
    if (self.tag() != kPoppableTag) return;
    SoundsManagerr::instance->GuggleSound->play();
    EffectEmitter& effect = popEffect().get();
    // Moved before it plays, so that the burst starts where the bubble is.
    effect.object().setPosition(self.position());
    effect.play();
    tweenScale(self.ref(), TweenArgs()
                               .target(kPoppedOut)
                               .ease(EaseKind::easeOutBounce)
                               .loop(LoopKind::none)
                               .time(kPopTime));
    // The delay equals the shrink time, which keeps the object alive until the tween has run out.
    game().destroy(self.ref(), kPopTime);
}

}  // namespace careday
