#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/media/SoundSource.h"

namespace careday {

// The girl chooser: pressing a girl plays her burst, makes her the largest,
// shrinks the others and lets the next button into the hair salon work.
class selectionGirl : public ObjectScript {
public:
    static constexpr Vec3 kOtherGirlScale{0.6f, 0.6f, 1.0f};
    static constexpr float kShrinkTime = 0.1f;
    static constexpr Vec3 kChosenGirlScale{0.67f, 0.67f, 1.0f};
    static constexpr float kGrowTime = 0.5f;
    static constexpr const char* kChosenLine = "currentvalue";
    static constexpr const char* kSalonScene = "level1";
    static constexpr const char* kHomeScene = "MainPage";
    static constexpr const char* kPageScene = "selectionPage";

    std::vector<Ref<SceneObject>> girls;
    Ref<SceneObject> adLoadBg;
    Ref<EffectEmitter> E0;
    Ref<EffectEmitter> E1;
    Ref<EffectEmitter> E2;
    Ref<EffectEmitter> E3;
    Ref<EffectEmitter> E4;
    Ref<EffectEmitter> E5;
    int result = 0;
    Picture SoundOn;
    Picture SoundOff;
    Ref<SoundSource> bgSound;
    Ref<SceneObject> nextBtn;

    static void describe(ClassBuilder<selectionGirl>& c);

    void onFirstFrame() override;

    // Bound to the buttons.
    void GirlSelect();
    void sceneChange();
    void GoToMainPage();
    void GoToSelectionPage();
    void SoundSwitch();

private:
    // The burst of each girl number; the last one serves every other number.
    static constexpr std::array<Ref<EffectEmitter> selectionGirl::*, 6> kBursts{
        &selectionGirl::E0, &selectionGirl::E1, &selectionGirl::E2,
        &selectionGirl::E3, &selectionGirl::E4, &selectionGirl::E5};
    Ref<EffectEmitter>& burstOf(int girl);
    Ref<SceneObject> girlAt(int girl) const;

    static Ref<selectionGirl> instance;
    int current = 0;
    bool isSound = false;  // true: the next press turns the music on
};

}  // namespace careday
