#include "scenes/playground/PlayManager.h"

#include "platform/media/EffectEmitter.h"
#include "shell/Bubble.h"

namespace careday {

namespace {
// A bubble popped outside the salon hub borrows the playground's effect.
Ref<EffectEmitter> playgroundPop() { return PlayManager::instance->HitEffect->find<EffectEmitter>(); }
const bool kBubbleRowAdded = Bubble::addPopRow({Bubble::kEveryOtherScene, &playgroundPop});
}  // namespace

Ref<PlayManager> PlayManager::instance;

void PlayManager::describe(ClassBuilder<PlayManager>& c) { c.field("HitEffect", &PlayManager::HitEffect); }
CAREDAY_REGISTER(PlayManager);

void PlayManager::onFirstFrame() { instance = refAs<PlayManager>(); }

}  // namespace careday
