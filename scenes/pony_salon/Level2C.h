#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/time/Sequence.h"

namespace careday {

// PLACEHOLDER-HANDSPA: the hand spa's manager as the drag script uses it; the
// rest of the class is being written.
class Level2C : public ObjectScript {
public:
    static Ref<Level2C> instance;

    bool applied = false;  // all six strips are on the hand

    static void describe(ClassBuilder<Level2C>& c);
    void onCreate() override;

    // A wax strip touched the hand's drop zone.
    void handCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    // The peel of one strip.
    Sequence Remove(Ref<SceneObject> obj);
};

}  // namespace careday
