#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/time/Sequence.h"

namespace careday {

// The pony home screen ("MainMenu"). Each opening publishes the manager,
// resets "GMakeup" so the salon starts with its full spa, and sends up a
// balloon every second. Its buttons leave through LoadLevel (the scene name
// comes from the binding), or open the store's pages.
class MainManager : public ObjectScript {
public:
    Ref<SceneObject> princess2;  // read by no behaviour
    // The scene's manager, set at its first frame and never cleared.
    static Ref<MainManager> instance;
    Ref<SceneObject> BlastParticle;  // carries the EffectEmitter a tapped balloon plays
    Ref<SceneObject> BallonPrefabe;  // the balloon template
    Ref<SceneObject> Horse;          // read by no behaviour
    Ref<SceneObject> ButtonParent;   // read by no behaviour
    Ref<SceneObject> PlayButton;     // wobbles on every LoadLevel

    static void describe(ClassBuilder<MainManager>& c);

    void onFirstFrame() override;

    // Bound to the home screen's buttons.
    void LoadLevel(std::string LevelName);
    void RateUs();
    void MoreGame();

    Sequence Ballons();
    Sequence LoadLevell(std::string LevelName);
};

}  // namespace careday
