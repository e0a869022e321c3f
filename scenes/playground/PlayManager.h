#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

// The manager of the playground ("PlayGround"). So far only what the bubbles
// borrow of it: its hit effect.
class PlayManager : public ObjectScript {
public:
    // The playground's manager, set at its first frame and never cleared: once
    // the playground is left it tests absent.
    static Ref<PlayManager> instance;
    static Ref<PlayManager> Instance() { return instance; }

    Ref<SceneObject> HitEffect;  // carries the EffectEmitter a popped bubble plays

    static void describe(ClassBuilder<PlayManager>& c);

    void onFirstFrame() override;
};

}  // namespace careday
