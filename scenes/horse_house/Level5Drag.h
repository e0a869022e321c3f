#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The drag script of the stable: on every tool, piece of litter, big item and
// food the child drags, and on the food arrows. The object follows the
// pointer and glides home when let go, unless stopped. Its overlaps call the
// stable manager through its tables.
class Level5Drag : public ObjectScript {
public:
    bool isStop = false;  // no follow, no glide: set on parked tools and placed things
    bool isDone = false;  // set at release unless stopped; while set, the object glides to startPos
    int order = 0;
    Ref<SceneObject> dragged;
    Vec3 startPos{0.0f};  // home, parent-relative
    Ref<SceneObject> temp;
    Ref<SceneObject> TempParent;
    int itemOrder = 0;
    Picture tempSprite;
    float x = 0.0f;
    float y = 0.0f;

    static void describe(ClassBuilder<Level5Drag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;

    // One overlap row: the own object's tag or name, the other's tag or name
    // (or the own name again), and the handler it calls.
    enum class By { tag, name, ownName };
    struct OverlapRow {
        By ownBy;
        const char* own;
        By otherBy;
        const char* other;
        void (*action)(Ref<SceneObject> own, Ref<SceneObject> other);
    };
    static const std::array<OverlapRow, 13> kOverlapBegin;
    static const std::array<OverlapRow, 4> kOverlapStay;
};

}  // namespace careday
