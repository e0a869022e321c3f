#include "scenes/pony_salon/Level1B.h"

namespace careday {

// PLACEHOLDER-STYLING
Ref<Level1B> Level1B::instance;

void Level1B::describe(ClassBuilder<Level1B>& c) {
    c.field("CurrentTool", &Level1B::CurrentTool)
        .field("AccessorySCroller", &Level1B::AccessorySCroller)
        .field("BottleHand", &Level1B::BottleHand);
}
CAREDAY_REGISTER(Level1B);

void Level1B::onCreate() { instance = refAs<Level1B>(); }
void Level1B::SelectWavyTool() {}
void Level1B::StyleMaskCollider(Ref<SceneObject>) {}
void Level1B::StyleMaskCollider2(Ref<SceneObject>) {}
void Level1B::BottleCollider(Ref<SceneObject>, Ref<SceneObject>) {}
void Level1B::ChangeAccessory(Ref<SceneObject>, Ref<SceneObject>) {}

}  // namespace careday
