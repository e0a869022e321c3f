#include "platform/media/EffectEmitter.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/motion/Ballon.h"
#include "shell/motion/Bubble.h"

namespace careday {

namespace {
// Balloons and bubbles in the salon hub borrow the salon manager's effects.
constexpr const char* kHub = "Level1";
Ref<SceneObject> hubBurst() { return Level1Manager::instance->BlastParticle; }
Ref<EffectEmitter> hubPop() { return Level1Manager::instance->HitEffect; }
const bool kRowsAdded = Ballon::addBurstRow({kHub, &hubBurst}) && Bubble::addPopRow({kHub, &hubPop});
}  // namespace

}  // namespace careday
