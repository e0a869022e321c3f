#pragma once
#include <array>
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/SoundSource.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The coin run of "Riding", on the cart: the progress bar towards the end,
// the coins it touches (tag "tool"), and the win or lose panel at the end.
class CollectCoins : public ObjectScript {
public:
    Ref<UiSlider> statusSlider;
    Ref<SceneObject> end;
    float distance = 0.0f;  // to end at the first frame
    float ZRot = 0.0f;      // read by nothing
    int tempInt = 0;        // the coins' worth so far
    Ref<UiLabel> CoinsText;
    Ref<SoundSource> coinsSound;
    Ref<SceneObject> win;
    Ref<SceneObject> lose;

    static void describe(ClassBuilder<CollectCoins>& c);
    void onFirstFrame() override;
    void onFrame() override;
    void onOverlapBegin(Ref<SceneObject> other) override;
    void onBump(Ref<SceneObject> other) override;

    // One row of the overlap table: what the other box must be, and what follows.
    struct OverlapRow {
        bool byTag;  // else by name
        const char* match;
        void (CollectCoins::*handler)(Ref<SceneObject> other);
    };
    static const std::array<OverlapRow, 2> kOverlapRows;

private:
    void collect(Ref<SceneObject> coin);
    void reachEnd(Ref<SceneObject> other);
};

}  // namespace careday
