#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The drag script of the hoof care's tools and pieces and of the hand spa's
// wax strips. The pressed object itself follows the pointer and glides back
// home when released (there is no proxy). Its overlaps call the hoof care's
// and the hand spa's managers; in "Level2C" a press on a strip already on the
// hand peels it.
class Level2Drag : public ObjectScript {
public:
    bool isStop = false;  // set by the managers on used tools and placed pieces: no follow, no glide
    bool isDone = false;  // set at release unless stopped; while set, the object glides to startPos
    int order = 0;                // read by no behaviour
    Ref<SceneObject> dragged;     // read by no behaviour
    Vec3 startPos{0.0f};          // home, parent-relative
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    int itemOrder = 0;            // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    float x = 0.0f;               // read by no behaviour
    float y = 0.0f;               // read by no behaviour

    static void describe(ClassBuilder<Level2Drag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;

    // One overlap row: the own object's tag or name, the other's tag or name,
    // and what happens.
    enum class By { tag, name };
    struct OverlapRow {
        By ownBy;
        const char* own;
        By otherBy;
        const char* other;
        void (*action)(Ref<SceneObject> own, Ref<SceneObject> other);
    };
    static const std::array<OverlapRow, 7> kOverlapBegin;
    static const std::array<OverlapRow, 1> kOverlapStay;
};

}  // namespace careday
