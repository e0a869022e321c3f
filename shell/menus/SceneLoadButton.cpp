/*
 * Registers one bindable method that passes the scene name it receives straight to the scene
 * loader, without a delay.
 */
#include "shell/menus/SceneLoadButton.h"

#include "platform/core/Game.h"

namespace careday {

CAREDAY_REGISTER(SceneLoadButton);

void SceneLoadButton::describe(ClassBuilder<SceneLoadButton>& c) { c.method("LoadScene", &SceneLoadButton::LoadScene).takesSceneName(); }

void SceneLoadButton::LoadScene(std::string name) { game().scenes().load(name); }

}  // namespace careday
