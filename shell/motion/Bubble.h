#pragma once
#include <string_view>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"

namespace careday {

class EffectEmitter;

// A heart bubble spawned by a scene manager: it pops in, drifts a fixed step
// every frame and, when it is a "glitter" bubble, pops when tapped. The pop
// borrows the effect of the manager of the scene it is in.
class Bubble : public ObjectScript {
public:
    Vec3 speed{0.0f};  // drawn at the first frame; z stays 0

    static void describe(ClassBuilder<Bubble>& c);

    void onFirstFrame() override;
    void onFrame() override;
    void onPress() override;

    // One scene whose manager lends its pop effect. The shell knows none of
    // those managers: each scene family adds its rows from its own library at
    // start-up (returns true, for a static). A row for kEveryOtherScene serves
    // every scene no other row names.
    struct PopRow {
        std::string_view scene;
        Ref<EffectEmitter> (*effect)();
    };
    static constexpr std::string_view kEveryOtherScene{};
    static bool addPopRow(PopRow row);
    static const std::vector<PopRow>& popRows();

private:
    static std::vector<PopRow>& rows();
    Ref<EffectEmitter> popEffect() const;
};

}  // namespace careday
