#pragma once
#include <string>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"

namespace careday {

// The girl flow's home screen: two fish shoals swim across without end, three
// sparkles keep going, and the play button leads to the girl chooser.
class MainPage : public ObjectScript {
public:
    static constexpr float kFirstShoalWait = 6.0f;   // seconds before each shoal sets off
    static constexpr float kFirstShoalTime = 10.0f;  // one crossing of fishBundle
    static constexpr float kSecondShoalTime = 12.0f;  // one crossing of fishBack
    static constexpr float kBurstTime = 1.0f;         // the play burst runs this long
    static constexpr float kAfterBurstWait = 0.3f;    // then this until the chooser opens
    static constexpr const char* kChooserScene = "selectionGirl";
    static constexpr const char* kDetailsPath = "/store/apps/details";
    static constexpr const char* kIdKey = "id";

    bool isSound = false;
    Ref<SceneObject> canvas;
    Ref<SoundSource> bgSound;
    Ref<SceneObject> fishBundle;
    Ref<SceneObject> endpos;
    Ref<SceneObject> fish2;
    Ref<SceneObject> fish;
    Ref<SceneObject> fishBack;
    Ref<SceneObject> startPos;
    Ref<EffectEmitter> playBtnEffect;
    Ref<EffectEmitter> spark1;
    Ref<EffectEmitter> spark2;
    Ref<EffectEmitter> spark3;

    static void describe(ClassBuilder<MainPage>& c);

    void onFirstFrame() override;
    void onFrame() override;

    // Bound to the buttons.
    void GoToSlection();
    void rateUs();
    void moreGames();

    Sequence fishcome();
    Sequence GoToSelection();

private:
    // The store's app-details page of a package, on the configured store host.
    std::string detailsLink(const std::string& packageId);

    static Ref<MainPage> instance;
};

}  // namespace careday
