#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Sequence.h"

namespace careday {

// Makes a character blink: every 1.5 to 2 s the closed-eye picture shows for
// 0.2 s. Runs from its object's first frame for as long as it is shown.
class EyeClose : public ObjectScript {
public:
    Ref<SceneObject> closeEye;  // laid over the open eye, hidden between blinks

    static void describe(ClassBuilder<EyeClose>& c);

    void onFirstFrame() override;

    Sequence CloseEye();
};

}  // namespace careday
