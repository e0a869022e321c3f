#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/EffectEmitter.h"
#include "platform/time/Sequence.h"

namespace careday {

// The toilet ("comotLevel"): the start button sends the pet behind the
// curtain, a clock marks the wait, then a hand comes out for the tissue; the
// curtain opens and the pet comes out. The tissue's drag script (SpaDrag)
// calls TissueTouch through `instance`.
class ComotLevel : public ObjectScript {
public:
    // The scene's manager, set at its first frame and never cleared.
    static Ref<ComotLevel> instance;

    // Fields in the order the scene data knows them.
    Ref<SceneObject> curtain;       // its ScaleHelper2 closes it
    Ref<SceneObject> kitty1;
    Ref<EffectEmitter> HitEffect;   // on the start button, on the hand
    Ref<SceneObject> clockpanel;
    Ref<SceneObject> unicornHand;   // "handj"; child 0 is the tissue in the hand
    Ref<SceneObject> tissue;        // "Tissuew"
    Ref<EffectEmitter> fullScreenEffect;

    static void describe(ClassBuilder<ComotLevel>& c);

    void onFirstFrame() override;

    void startComot();
    void TissueTouch();
    void home();
    void Next();
    void back();

    Sequence ShowClock();
    Sequence HideCurtain();
};

}  // namespace careday
