#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiScrollView.h"

namespace careday {

// PLACEHOLDER-STYLING: the styling companion's interface as the drag scripts
// use it; the rest of the class is being written.
class Level1B : public ObjectScript {
public:
    static Ref<Level1B> instance;

    Ref<SceneObject> CurrentTool;
    Ref<UiScrollView> AccessorySCroller;
    Ref<SceneObject> BottleHand;

    static void describe(ClassBuilder<Level1B>& c);
    void onCreate() override;

    // Called by the drag scripts' overlap tables.
    void SelectWavyTool();
    void StyleMaskCollider(Ref<SceneObject> collision);
    void StyleMaskCollider2(Ref<SceneObject> collision);
    void BottleCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ChangeAccessory(Ref<SceneObject> obj, Ref<SceneObject> collision);
};

}  // namespace careday
