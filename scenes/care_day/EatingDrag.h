#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

// The drag script of every food of the feeding scene ("EatingLevel"): the
// list foods, the milk feeder's pieces in their zoom and the dishes on the
// table. The pressed food itself follows the finger and glides home when let
// go, unless a handler froze it (isStop) while it was held. Its overlaps go
// through one table of (own name, other name) rows to the handlers of the two
// feeding managers.
class EatingDrag : public ObjectScript {
public:
    bool isStop = false;  // frozen: ignores drags and does not glide home
    bool isDone = false;  // gliding home while set
    Vec3 startPos{0.0f};  // home, parent-relative; the script's own

    static void describe(ClassBuilder<EatingDrag>& c);

    void onFirstFrame() override;
    void onPress() override;
    void onHold() override;
    void onRelease() override;
    void onFrame() override;
    void onOverlapBegin(Ref<SceneObject> other) override;

    // A press or release row: the item's tag or name (and, for the release,
    // a further test on it), and what happens.
    enum class By { tag, name };
    struct PointerRow {
        By by;
        const char* key;
        bool (*further)(const SceneObject& item);  // null: no further test
        void (*action)(EatingDrag& drag);
    };
    // One overlap row: the item's name (null for any item), the other
    // object's name, and what happens.
    struct OverlapRow {
        const char* own;
        const char* other;
        void (*action)(EatingDrag& drag, Ref<SceneObject> other);
    };

    static const std::array<PointerRow, 5> kPressRows;
    static const std::array<PointerRow, 3> kReleaseRows;       // before the sound and the glide
    static const std::array<PointerRow, 1> kReleaseLastRows;   // after them
    static const std::array<OverlapRow, 27> kOverlapBegin;
};

}  // namespace careday
