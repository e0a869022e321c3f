#pragma once
#include <array>
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The plain drag script: the pressed object itself follows the pointer and
// glides back home when released. It carries the styling comb, the colour
// bottles (tag "germs"), the massage hand and objects of the girl spa level,
// whose managers write isStop and isDone.
class Drag : public ObjectScript {
public:
    bool isStop = false;  // set on used objects: the object neither follows nor glides home
    bool isDone = false;  // while set, the object glides to startPos; managers clear it to stop a glide
    int order = 0;                // read by no behaviour
    Ref<SceneObject> dragged;     // read by no behaviour
    Vec3 startPos{0.0f};          // home, parent-relative
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    int itemOrder = 0;            // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    float x = 0.0f;               // clamped world x of "FrontHandMove" while dragged
    float y = 0.0f;               // clamped world y of "FrontHandMove" while dragged

    static void describe(ClassBuilder<Drag>& c);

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
    static const std::array<OverlapRow, 2> kOverlapBegin;
    static const std::array<OverlapRow, 1> kOverlapStay;
};

}  // namespace careday
