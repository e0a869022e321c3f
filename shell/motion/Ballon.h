#pragma once
#include <string_view>
#include <vector>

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

    // One scene whose manager lends its burst: the object carrying the effect.
    struct BurstRow {
        std::string_view scene;
        Ref<SceneObject> (*effectObject)();
    };
    // The shell knows only its own managers; each scene family adds the rows of
    // its scenes from its own library at start-up (returns true, for a static).
    static bool addBurstRow(BurstRow row);

    // What every manager that releases balloons does once per balloon: a copy
    // of the template rises from just below the view at a random x in
    // minX..maxX and goes 10 s later unless a tap took it first.
    static void sendUp(Game& game, Ref<SceneObject> prefab, float minX, float maxX);
    static const std::vector<BurstRow>& burstRows();

private:
    static std::vector<BurstRow>& rows();
};

}  // namespace careday
