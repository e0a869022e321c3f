#include "scenes/pony_salon/Level2C.h"

namespace careday {

// PLACEHOLDER-HANDSPA
Ref<Level2C> Level2C::instance;

void Level2C::describe(ClassBuilder<Level2C>& c) { c.field("applied", &Level2C::applied); }
CAREDAY_REGISTER(Level2C);

void Level2C::onCreate() { instance = refAs<Level2C>(); }
void Level2C::handCollider(Ref<SceneObject>, Ref<SceneObject>) {}
Sequence Level2C::Remove(Ref<SceneObject>) { co_return; }

}  // namespace careday
