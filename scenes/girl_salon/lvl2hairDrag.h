#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The hair style scene's drag script, on the comb and on the brush: the tool
// follows the finger while held, glides back to where it was pressed when let
// go, and its first touch of a mask piece is a stroke of the running pass.
// The style and colour lists do not scroll while a tool is held.
class lvl2hairDrag : public ObjectScript {
public:
    bool isStop = false;  // never set by this scene's code
    bool isDone = false;  // gliding home
    int order = 0;                // read by no behaviour
    Ref<SceneObject> dragged;     // read by no behaviour
    Vec3 startPos{0.0f};          // home, parent-relative
    Ref<SceneObject> temp;        // read by no behaviour
    Ref<SceneObject> TempParent;  // read by no behaviour
    int itemOrder = 0;            // read by no behaviour
    Picture tempSprite;           // read by no behaviour
    float x = 0.0f;               // read by no behaviour
    float y = 0.0f;               // read by no behaviour

    static void describe(ClassBuilder<lvl2hairDrag>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // One overlap row: the own object's name, the other's tag, the handler.
    struct OverlapRow {
        const char* ownName;
        const char* otherTag;
        void (*action)(Ref<SceneObject> own, Ref<SceneObject> other);
    };
    static const std::array<OverlapRow, 2> kOverlapBegin;

private:
    void lockLists(bool locked);
};

}  // namespace careday
