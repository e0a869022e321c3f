/*
 * Loads scenes for buttons: two methods take the scene's name from the caller, and Home uses a
 * fixed one.
 */
#include "scenes/care_day/SpaManager.h"

#include "platform/core/Game.h"

namespace careday {

namespace {
constexpr const char* kHomeScene = "MainMenu";
}

Ref<SpaManager> SpaManager::instance;

void SpaManager::describe(ClassBuilder<SpaManager>& c) {
    c.method("PreveLevel", &SpaManager::PreveLevel).takesSceneName()
        .method("LoadLevel", &SpaManager::LoadLevel).takesSceneName()
        .method("Home", &SpaManager::Home);
}
CAREDAY_REGISTER(SpaManager);

// The SpaManager created last is the one held here.
void SpaManager::onCreate() { instance = refAs<SpaManager>(); }

// Both loads work alike; only the name passed decides where they lead.
void SpaManager::PreveLevel(std::string LevelName) { game().scenes().load(LevelName); }
void SpaManager::LoadLevel(std::string LevelName) { game().scenes().load(LevelName); }
void SpaManager::Home() { game().scenes().load(kHomeScene); }

}  // namespace careday
