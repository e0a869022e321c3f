#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The drag script of the playground's items (ball, frisbee, heart, watering
// can, buckets, digger, house tool): the item itself follows the pointer and
// glides home in world space when let go. Dragged onto a "Black Strip" it jumps
// home and stays there until the pointer is released. Managers write isStop.
class MakingDrag : public ObjectScript {
public:
    bool isStop = false;   // neither follows the pointer nor glides home
    bool isDone = false;   // while set, the item glides to startPos
    int order = 0;         // read by no behaviour
    Vec3 startPos{0.0f};   // home, in world coordinates
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    bool done2 = false;    // frozen by a "Black Strip": the next release re-arms the item

    static void describe(ClassBuilder<MakingDrag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;
    void onOverlapEnd(Ref<SceneObject> other) override;

    void ReActive();

    // A press row: the item's name and what its press does.
    struct PressRow {
        const char* name;
        void (*action)(MakingDrag& item);
    };
    // An overlap row: the item's name (nullptr: any item), the other object's
    // name or tag, and what happens.
    enum class By { name, tag };
    struct OverlapRow {
        const char* own;
        By otherBy;
        const char* other;
        void (*action)(MakingDrag& item, Ref<SceneObject> other);
    };
    static const std::array<PressRow, 6> kPressRows;
    static const std::array<OverlapRow, 6> kOverlapBegin;
    static const std::array<OverlapRow, 2> kOverlapStay;
    static const std::array<OverlapRow, 1> kOverlapEnd;
};

}  // namespace careday
