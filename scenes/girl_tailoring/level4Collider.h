#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

class level4;

// The hand tools' trigger companion: every physics step in which a tool
// touches its target is routed by the table below to the tailoring manager.
// On the stitching object it also passes the stitching clip's end on.
class level4Collider : public ObjectScript {
public:
    static void describe(ClassBuilder<level4Collider>& c);

    void onOverlapStay(Ref<SceneObject> other) override;

    // Bound as the stitching clip's end event.
    void animationEnd();

    // One row: the own object's name, the other object's tag, the handler.
    struct StayRow {
        const char* own;
        const char* otherTag;
        void (*handler)(level4& m, const Ref<SceneObject>& own, const Ref<SceneObject>& other);
    };
    static const std::array<StayRow, 4> kOverlapStay;
};

}  // namespace careday
