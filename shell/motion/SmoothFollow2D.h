#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/time/Sequence.h"

namespace careday {

// Sits on the scene camera and keeps the first shown object tagged targetTag
// at a fixed point of the view: position, in viewport fractions from the
// lower left (30 % across, half way up by default). The target is looked up
// at the end of the first frame, so the follow starts in the second.
class SmoothFollow2D : public ObjectScript {
public:
    Vec3 velocity{0.0f};
    Ref<SceneObject> target;
    float startDelay = 0.03f;  // read by nothing
    std::string targetTag = "Player";
    Vec2 position{0.3f, 0.5f};

    static void describe(ClassBuilder<SmoothFollow2D>& c);

    void onFirstFrame() override;
    void onFrame() override;

private:
    Sequence FindTarget();
};

}  // namespace careday
