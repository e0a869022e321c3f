#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The make-up scenes' drag script. A make-up tool follows the pointer while
// held and glides home when let go; a tool tagged "germs" zooms the character
// in while it is held. The tool's tip carries its own copy, whose overlaps with
// the rub pieces paint the chosen colour in. In "DressUp" a list item (tag
// "tool") turns the shared proxy (tag "dummy") into itself and shows the
// category's pointing hand until the release; the proxy, named after the
// item's list, puts the item on the pony's part of that name.
class MakeUpDrag : public ObjectScript {
public:
    bool isStop = false;  // the object neither follows the pointer nor glides home
    bool isDone = false;  // while set, the object glides to startPos
    int order = 0;        // read by no behaviour
    Ref<SceneObject> dragged;  // the shared proxy; absent on objects dragged as they are
    Vec3 startPos{0.0f};       // home, parent-relative
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    int itemOrder = 0;            // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    float x = 0.0f;               // read by no behaviour
    float y = 0.0f;               // read by no behaviour

    static void describe(ClassBuilder<MakeUpDrag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // One row of the overlap table: what the carrier and the other object
    // must be (nullptr: anything), and what happens.
    struct OverlapRow {
        const char* own;       // the carrier's name
        const char* ownTag;    // the carrier's tag
        const char* otherTag;  // the other object's tag
        bool sameName;         // the other object is named like the carrier
        void (*action)(Ref<SceneObject> own, Ref<SceneObject> other);

        bool meets(const SceneObject& carrier, const SceneObject& other) const;
    };
    static const std::array<OverlapRow, 3> kOverlapBegin;

private:
    void playDropSound();
};

}  // namespace careday
