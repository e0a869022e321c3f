#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The girl spa level, scenes "level3" (five nails) and "Level3" (ten). The
// first part steams the girl's hand over a bowl: the jug and the drop tool
// pour, five petals go in, the hand comes and the steamer is held. The second
// part works on her face (soap, shower, towel, mask, cotton, spots), then
// either the wax and strips or the nails, then oil and two massage passes,
// and leaves for "leve3B". The tools carry the pony salon's plain `Drag`; the
// spa's own router (SpaRouting) brings their contacts to the two-object
// handlers below. Sounds are slots of the scene's bank, SoundsManagerr.
class level3Manager : public ObjectScript {
public:
    // The spa's manager, set at its creation and never cleared.
    static Ref<level3Manager> instance;
    static Ref<level3Manager> Instance() { return instance; }

    // ---- the first part (bowl, petals, steamer) ----
    Ref<SceneObject> Bowl;  // child 0 the water, child 1 the drops
    Ref<SceneObject> WaterJug;
    Ref<SceneObject> pingpongHand;
    Ref<SceneObject> steam;
    Ref<SceneObject> DropTool;
    Ref<SceneObject> FlowerPlate;
    Ref<SceneObject> PetalHand;
    std::vector<Ref<SceneObject>> patelpos;  // the petals' places in the bowl
    int counter = 0;                         // the step counter every spa step shares
    Ref<SceneObject> HandButton;
    Ref<SceneObject> FrontHand;
    Ref<SceneObject> Girl;
    Ref<SceneObject> leftelbow;
    Ref<SceneObject> rightelbow;
    Ref<SceneObject> handIndication;  // shown when the hand has come, in "level3"
    Ref<SceneObject> SteamerButon;    // child 0 is its press hint
    Ref<UiPicture> bg;
    Picture secondPartBg;
    Picture FitstPartBg;
    Ref<SceneObject> part1;
    Ref<SceneObject> part2;
    Ref<EffectEmitter> FullScreenEffect;
    Ref<EffectEmitter> FullScreenEffect2;
    Ref<UiPicture> FrontTable;
    Picture FirstTable;
    Ref<SceneObject> DoneButton;  // only ever hidden
    Ref<UiSlider> StatusSlider;
    // ---- the face passes ----
    Ref<SceneObject> SoapBubbleParent;
    Ref<SceneObject> secondpartupperImage;
    Ref<SceneObject> secTable;
    Ref<SceneObject> dustlayer2;
    Ref<SceneObject> DustLaye;
    Ref<SceneObject> waterDropParent;
    Ref<SceneObject> ShowerTool;
    Ref<SceneObject> Towel;
    Ref<SceneObject> SoapTool;
    Ref<SceneObject> MaskTool;
    Ref<SceneObject> maskParent;
    Ref<SceneObject> maskParent2;
    Ref<SceneObject> WaitPanel;
    Ref<SceneObject> cottonTool;
    Ref<SceneObject> SpotTool;
    Ref<SceneObject> SpotsParent;
    // ---- wax and strips ----
    Ref<SceneObject> waxTool;
    Ref<SceneObject> waxmaskParent;
    Ref<SceneObject> HairLayer;
    Ref<SceneObject> waxmaskLayer2;
    Ref<SceneObject> stripTool;
    Ref<SceneObject> hairLayer2;
    int stripCouner = 0;  // strips placed
    Ref<SceneObject> stParent;
    Ref<EffectEmitter> ApplyEffect;
    Ref<SceneObject> stripCollider;  // the rubbing tool
    Ref<SceneObject> stripIndications;
    Ref<SceneObject> RubText;
    Picture OpenStrip;
    Ref<SceneObject> removingparent;
    // ---- nails, oil and massage ----
    Ref<SceneObject> DamagedNail;
    Ref<SceneObject> NailCutter;
    std::vector<Ref<SceneObject>> CutterCircles;
    Ref<SceneObject> NailsParent;
    Ref<SceneObject> Nailfiler;
    Ref<SceneObject> oilTool;
    Ref<SceneObject> OilDropParent;
    Ref<SceneObject> MassageHand;
    Ref<SceneObject> DummyCollider;
    Ref<SceneObject> DummyCollider1;
    Ref<PictureView> OilLayer;
    Ref<PictureView> OilLayer2;
    Ref<PictureView> WrinkleLayer;
    Ref<PictureView> WrinkleLayer2;
    Ref<SceneObject> LevelDonePanel;
    // ---- buttons ----
    Picture SoundOn;
    Picture SoundOff;
    Ref<SoundSource> bgSound;

    static void describe(ClassBuilder<level3Manager>& c);

    void onCreate() override;
    void onFirstFrame() override;

    // Bound in the scene data.
    void WaterJugTouch(Ref<SceneObject> obj);
    void DropToolTouch(Ref<SceneObject> obj);
    void patelTouch(Ref<SceneObject> obj);
    void ShowHand();
    void TurnOnMachine();
    void TurnOffMachine();
    void StartSecondPart();
    void Home();
    void LoadNextScene();
    void SoundSwitch();

    Sequence GoAway(Ref<SceneObject> obj, Ref<SceneObject> nextItem);
    Sequence GoAway2(Ref<SceneObject> obj, Ref<SceneObject> nextItem);
    Sequence patelWait(Ref<SceneObject> obj);
    Sequence Handwait();
    Sequence VibrateOn();
    Sequence wait1();

    // The face passes, one touch each (routed by SpaRouting).
    void SoapCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void ShowerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void TowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void MaskCollider2(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void SpotCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence hideTool();
    Sequence wait2();
    Sequence hideTool2();

    // Nails, oil and massage.
    void NailRemovingWorking();
    void RemovingNail(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void FingerNailCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void NailFilerWorking();
    void NailFilerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void StartMassageWorking();
    void OilDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void MassageHandCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    Sequence handCome();
    Sequence nextScene();
    Sequence hideFifth();

    // Wax and strips.
    void WaxMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void StripCollider(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void StripColliderr(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void StripClick(Ref<SceneObject> obj);
    Sequence wait3(Ref<SceneObject> obj);
    Sequence hideTool3();
    Sequence hideStrip(Ref<SceneObject> obj);
    Sequence waitZ();
    Sequence hidewaxx();

    // What the private counts stand at (read by tests and by no behaviour).
    int numberOfNails() const { return NumbeberOfNail; }
    int secondCounter() const { return counter1; }
    bool steamerHeld() const { return isRotating; }
    bool musicSwitchedOff() const { return isSound; }
    int nailsFinished() const { return CutterCounter; }
    int stripsRubbed() const { return applyCounter; }
    int stripsPeeled() const { return stCounter; }

private:
    void StartFirstPart();
    // Arming a tool switches its hit box and its hint on.
    static void arm(const Ref<SceneObject>& tool, bool on = true);
    // One counted touch: the bar gains 1/n and shows.
    void fillBar(float share);
    // The end of a pass: the completion sound and the full-screen effect, the bar emptied and hidden.
    void endOfPass();
    bool inFiveNailSpa() const;
    // A nail's count of finished pieces is its name; its circle's index its tag.
    static int readNumber(const std::string& text);
    void hideCircleOf(const Ref<SceneObject>& nail);
    // Sets a picture's alpha (and its first child's picture's colour with it).
    void fadeTo(PictureView& view, float alpha);

    int NumbeberOfNail = 0;
    bool isRotating = false;
    int counter1 = 0;
    int applyCounter = 0;
    int stCounter = 0;
    int CutterCounter = 0;
    Rgba cl{0.0f, 0.0f, 0.0f, 0.0f};
    bool isSound = false;
    // The steamer runs one ticker at a time: a press while one is counting
    // lets that one go on.
    bool tickerRunning = false;
};

}  // namespace careday
