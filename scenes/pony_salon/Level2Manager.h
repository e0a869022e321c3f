#pragma once
#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

// PLACEHOLDER-HOOF: the hoof care's manager as the salon manager uses it; the
// rest of the class is being written.
class Level2Manager : public ObjectScript {
public:
    static Ref<Level2Manager> instance;

    static void describe(ClassBuilder<Level2Manager>& c);
    void onCreate() override;

    // The door interlude, after the second towel in "Level2".
    void DoorCome();
};

}  // namespace careday
