#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Types.h"
#include "platform/tween/EaseKind.h"
#include "platform/tween/LoopKind.h"

namespace careday {

// Hint: moves its object, parent-relative, while switched on and shown.
class MoveHelperGen : public ObjectScript {
public:
    Vec3 FinalPosition{0.0f};
    EaseKind easeType = EaseKind::linear;
    LoopKind loopType = LoopKind::none;
    float time = 1.0f;  // seconds of one pass
    // A marker whose parent-relative position, read at every switch-on, is the
    // target instead of FinalPosition while it is there.
    Ref<SceneObject> Pos;

    static void describe(ClassBuilder<MoveHelperGen>& c);

    void onSwitchOn() override;
    void onSwitchOff() override;
};

}  // namespace careday
