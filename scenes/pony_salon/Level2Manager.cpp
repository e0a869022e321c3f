#include "scenes/pony_salon/Level2Manager.h"

namespace careday {

// PLACEHOLDER-HOOF
Ref<Level2Manager> Level2Manager::instance;

void Level2Manager::describe(ClassBuilder<Level2Manager>&) {}
CAREDAY_REGISTER(Level2Manager);

void Level2Manager::onCreate() { instance = refAs<Level2Manager>(); }
void Level2Manager::DoorCome() {}

}  // namespace careday
