#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Sequence.h"

namespace careday {

// Lets its object wander from marker to marker without rest (a bee), from its
// first frame for as long as it is shown.
class Fly : public ObjectScript {
public:
    // The markers; the scene data gives at least one. Each marker's world
    // position is used as the flyer's parent-relative target, so the scene
    // places flyer and markers to suit.
    std::vector<Ref<SceneObject>> poses;
    int rand = 0;  // the pose chosen last

    static void describe(ClassBuilder<Fly>& c);

    void onFirstFrame() override;

    Sequence FlyBee();
};

}  // namespace careday
