// The salon's care steps after the wash chain: dryer, oil, massage, steamer,
// scissors and hair growth, the start of styling, the mask step of the hoof
// and hand spa scenes, and the magnifier and toy extras.
#include "scenes/pony_salon/Level1Manager.h"

namespace careday {

// PLACEHOLDER-CARE: bodies are being written.
void Level1Manager::MaskToolReady() {}
void Level1Manager::MaskCollider(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::DryerCollider() {}
void Level1Manager::OilDropCollider(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::MassageHandCollider(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::SteamerClick() {}
void Level1Manager::MaskCollider2(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::GrowHairs(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::StartStyle() {}
void Level1Manager::MegnifirerCollider(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::ToyTouych(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1Manager::CheckChild(Ref<SceneObject>) {}
Sequence Level1Manager::HideDryerHair() { co_return; }
Sequence Level1Manager::DoneIt(Ref<SceneObject>) { co_return; }
Sequence Level1Manager::ScessorWait3444() { co_return; }
Sequence Level1Manager::StopMaskTool() { co_return; }

}  // namespace careday
