#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

// The drag script of the horse house: on everything the child drags (house
// parts, nails, the hammer, the brush, the chalk, the saw) and on every object
// that touches a target (the crane's hand, the tools' tips). The object itself follows the pointer and
// glides home when let go, unless stopped. A held part or nail shows where it
// goes. Its overlaps call the house managers.
class Level4Drag : public ObjectScript {
public:
    bool isStop = false;  // no follow, no glide: set on placed and retired things
    bool isDone = false;  // set at release unless stopped; while set, the object glides to startPos
    Vec3 startPos{0.0f};  // home, parent-relative

    static void describe(ClassBuilder<Level4Drag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // One overlap row: the own object's tag or name, the other's tag or name,
    // and the handler it calls.
    enum class By { tag, name };
    struct OverlapRow {
        By ownBy;
        const char* own;
        By otherBy;
        const char* other;
        void (*action)(Ref<SceneObject> own, Ref<SceneObject> other);
    };
    static const std::array<OverlapRow, 7> kOverlapBegin;
};

}  // namespace careday
