#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/Picture.h"

namespace careday {

// The drag script of every tool of the bath ("WashroomSpa"), tooth brushing
// and the toilet scene. The tool follows the finger and glides home when let
// go, unless a manager froze it in place (isStop). A few tools do something
// of their own while held (the hint hands, the hand shower's spray, the
// towel's picture, the tools tagged "Bigger" grow). Overlaps go through two
// tables of rows to the scene managers' handlers; every row is tested, a match
// does not stop the later ones.
class SpaDrag : public ObjectScript {
public:
    bool isStop = false;  // used in place: neither follows the finger nor glides home
    bool isDone = false;  // gliding home while set
    int order = 0;                 // read by no behaviour
    Ref<SceneObject> dragged;      // read by no behaviour
    Vec3 startPos{0.0f};           // home, parent-relative
    Ref<SceneObject> temp;         // read by no behaviour
    Ref<SceneObject> TempParent;   // read by no behaviour
    int itemOrder = 0;             // read by no behaviour
    Picture tempSprite;            // read by no behaviour
    float x = 0.0f;                // read by no behaviour
    float y = 0.0f;                // read by no behaviour

    static void describe(ClassBuilder<SpaDrag>& c);

    void onFirstFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;

    // A press or release row: the tool by name or tag (null: every tool).
    enum class By { name, tag };
    struct PointerRow {
        By by;
        const char* key;
        void (*action)(SpaDrag& drag);
    };
    // An overlap row: the tool's own name, the other object by name or tag
    // (one key, or either of two), and the handler.
    struct OverlapRow {
        const char* own;
        By otherBy;
        const char* other;
        const char* otherToo;  // null: no second key
        void (*action)(SpaDrag& drag, Ref<SceneObject> other);
    };

    static const std::array<PointerRow, 6> kPressRows;
    static const std::array<PointerRow, 6> kReleaseRows;
    static const std::array<OverlapRow, 15> kOverlapBegin;
    static const std::array<OverlapRow, 5> kOverlapStay;
};

}  // namespace careday
