#pragma once
#include <array>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The bath ("WashroomSpa"): one fixed chain of thirteen steps. The shower
// fills the tub, the foam goes in; the body is soaped, rinsed and dried, then
// the horn; two wrinkles are washed off the face and oiled; six germs are
// cleaned out of an ear in a close-up; last the pet sits on a vibrating
// machine whose button is held. Between steps the camera slides and zooms,
// the next tool slides in and a hint hand moves on. The tools' drag script
// (SpaDrag) calls the step handlers through `instance`.
class TubManager : public ObjectScript {
public:
    // The bath's manager, set when it is created and never cleared.
    static Ref<TubManager> instance;

    // Fields in the order the scene data knows them.
    Ref<SceneObject> shower;               // the shower of the tub step; slides in at the start
    Ref<SceneObject> IndicationHand;       // hint hand of the shower and foam steps
    Ref<EffectEmitter> FullScreenEffect;   // every step's completion
    Ref<SceneObject> waterLayer;           // the tub's water; grown by its ScaleHelper2
    Ref<SceneObject> foamLiquid;           // the foam bottle
    bool isSecond = false;                 // from the horn liquid on
    Ref<SceneObject> Kitty1;               // the pet
    Ref<SceneObject> GridParent;           // the tool list: soap, hand shower, towel
    Ref<SceneObject> SoapBubbleParent;     // body soap pieces (tag "mask")
    Ref<SceneObject> WaterDropParent;      // body water drops (tag "mask2")
    Ref<SceneObject> GridPos;              // where the tool list stands on screen
    Ref<SceneObject> earButton;            // opens the ear close-up
    Ref<EffectEmitter> RubbingEffect;      // moved onto each rubbed piece
    int counter = 0;                       // pieces of the current wash or germ step
    Ref<UiSlider> StatusSlider;            // the wash steps' bar
    Ref<SceneObject> ShowerTool;           // "gridShower"
    Ref<SceneObject> TowelTool;            // "gridTowel"
    Ref<SceneObject> HornLiquid;           // the horn liquid bottle
    Ref<SceneObject> HOrnHand;             // hint hand of the horn and later steps
    Ref<SceneObject> HornSoapParent;       // horn soap pieces (tag "mask3")
    Ref<SceneObject> SoapTool;             // "Gridsoap"
    Ref<SceneObject> HornWaterDropParent;  // horn water drops (tag "mask4")
    Ref<SceneObject> Wrinkles;             // holds the wrinkle tagged "wrinkle"
    Ref<SceneObject> Wrinkles2;            // holds the wrinkle tagged "wrinkle2"
    Ref<SceneObject> OilBottle;
    Rgba cl;                               // scratch colour of a fading wrinkle or germ
    int WrinkleCouner = 0;                 // wrinkles washed off
    Ref<SceneObject> wrinkleN1;            // the oil's targets, armed once the wrinkles are gone
    Ref<SceneObject> wrinkleN2;
    Ref<SceneObject> EarZoom;              // the ear close-up with the germs (tag "germs")
    Ref<SceneObject> EarTool;              // "earCollider"
    Ref<SceneObject> tub;
    Ref<SceneObject> machine;              // child 1 wobbles; children 2 and 3 show while it runs
    Ref<SceneObject> machineButton;
    bool isMachine = false;                // the machine button is held
    Ref<UiSlider> SatusSlider;             // the machine's bar
    Ref<SceneObject> doneButton;

    static void describe(ClassBuilder<TubManager>& c);

    void onCreate() override;
    void onFirstFrame() override;

    // Overlap-begin handlers: the tool's object, the touched object.
    void TouchShower(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TouchFoamLiquid(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TouchHornLiquid(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TouchOilBottle(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void SoapDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void WaterDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void HornSoapDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void HornWaterDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void HornTowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    // Overlap-stay handlers, every physics step of the contact.
    void WrinkleCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void WrinkleCollider2(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void GermsCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // Bound in the scene data.
    void ShowEarZoom();
    void StartMachine();
    void StopMachine();
    void Next();
    void back();
    void home();

    // The zoom tweens' receiver: the scene camera's zoom.
    void tweenOnUpdateCallBack1(float newValue);

    void HornsWorking();
    Sequence Finish();
    Sequence FinishFoam();
    Sequence FinishHornLiq();
    Sequence FinishOil();
    Sequence HandsWorking();
    Sequence StartMachineWorking();
    Sequence VibrateOn2();

private:
    // The six wash steps share one form; a row says what differs.
    struct WashStep {
        Ref<SceneObject> TubManager::*pieces;
        bool pictureShown;  // soap and rinse show the piece, drying hides it
        int goalBelowAll;   // the step ends when this many pieces are still untouched
        enum class Extra { soap, rinse, dry } extra;
        void (TubManager::*completion)();
    };
    enum { kSoapStep, kWaterStep, kTowelStep, kHornSoapStep, kHornWaterStep, kHornTowelStep };
    static const std::array<WashStep, 6> kWashSteps;

    void wash(const WashStep& step, Ref<SceneObject> obj, Ref<SceneObject> piece);
    void soapDone();
    void waterDone();
    void towelDone();
    void hornSoapDone();
    void hornWaterDone();
    void hornTowelDone();
    void wrinkleGone(Ref<SceneObject> wrinkle, bool hideFirstChild);
    void flourish();
    void slideCamera(const Vec3& to);
    void zoom(float from, float to);
    float currentZoom();
    void machineTick();
    int germGoal() const;

    bool ticking_ = false;  // a VibrateOn2 loop runs
};

}  // namespace careday
