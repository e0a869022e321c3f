#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

// The make-up chooser: the pony or the girl make-up scene, and a cart that
// rolls to the other of its two marks at every tap.
class MakeUpNew : public ObjectScript {
public:
    // The scene's manager, set at its first frame and never cleared.
    static Ref<MakeUpNew> instance;

    bool isCart = false;  // false: the cart heads for the right mark next
    Ref<SceneObject> Cart;
    Ref<SceneObject> LeftPos;   // its parent-relative position is the left mark
    Ref<SceneObject> RightPos;  // and this one the right mark

    static void describe(ClassBuilder<MakeUpNew>& c);

    void onFirstFrame() override;

    // Bound in the scene data.
    void cartClick();
    void HorseMakeUp();
    void GirlMakeUp();
};

}  // namespace careday
