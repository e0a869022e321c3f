#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

// The make-up level's drag script, on the tip of each of the five tools (the
// tool's child 0, with the hit box that rubs): the tip follows the finger
// while held, glides back to its place on the tool when let go, and each rub
// piece it meets is reported to the manager once.
class level5Drag : public ObjectScript {
public:
    bool isStop = false;  // never set by this level's code
    bool isDone = false;  // gliding home
    Vec3 startPos{0.0f};  // home on the tool, parent-relative

    static void describe(ClassBuilder<level5Drag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // One overlap row: the tip's own name, the other's tag.
    struct OverlapRow {
        const char* ownName;
        const char* otherTag;
    };
    static const std::array<OverlapRow, 5> kOverlapBegin;
};

}  // namespace careday
