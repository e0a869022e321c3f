#pragma once
#include <array>
#include <string_view>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

// A balloon sent up by a scene manager: it rises a fixed step every frame and
// bursts when tapped. The burst borrows the particle effect of the manager of
// the scene it is in.
class Ballon : public ObjectScript {
public:
    static void describe(ClassBuilder<Ballon>& c);

    void onFrame() override;
    void onPress() override;

private:
    // One scene whose manager lends its burst: the object carrying the effect.
    struct BurstRow {
        std::string_view scene;
        Ref<SceneObject> (*effectObject)();
    };
    static const std::array<BurstRow, 1> kBurstRows;
};

}  // namespace careday
