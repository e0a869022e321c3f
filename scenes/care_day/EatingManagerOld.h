#pragma once
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The feeding scene's second manager. Its live job is the milk feeder: the
// milk dropped on the pet's mouth opens a zoom ("Zoom1") where the child
// pours the milk into the feeder, stirs in the sugar, sets the feeder on the
// machine and holds the machine's button until the bar is full; the zoom then
// closes and a filled feeder stands on the table ("tableFeeder"). A tick
// button makes the milk at once. It owns the pet's mouth target
// ("MouthCollider"), and carries the buttons of the scene's table layout.
class EatingManagerOld : public ObjectScript {
public:
    // The scene's second manager, set at its first frame and never cleared.
    static Ref<EatingManagerOld> instance;

    // Fields in the order the scene data knows them.
    std::vector<Vec3> TempScale1;      // read by no behaviour
    Ref<SceneObject> MouthCollider;    // the pet's mouth; its HitBox is off while the zoom is open
    Ref<SceneObject> MakingFeeder;     // "Feeder", child 1 of the zoom; its drag is off until the sugar is in
    Ref<SceneObject> MakingFeeder2;    // read by no behaviour (isSecond is never set)
    Ref<SceneObject> Sugar;            // the sugar jar; child 0 is the spoon
    Ref<SceneObject> Sugar2;           // read by no behaviour
    Ref<SceneObject> FeederMachine;    // child 2 of the zoom, the hit box "Machine"
    Ref<SceneObject> FeederMachine2;   // read by no behaviour
    Ref<SceneObject> AnimatedHand;     // a pointing hand, hidden when the feeder reaches the machine
    Ref<UiSlider> SatusSlider;         // the machine's bar, the fish machine's too
    Ref<SceneObject> MachineButton;    // hold button; child 0 its pressed look, child 1 its idle look
    bool feederdone = false;           // the milk is made
    bool isMachine = false;            // the machine button is held
    bool isMachine2 = false;           // the fish machine's button is held
    Ref<EffectEmitter> FullScreenEffect;
    Ref<SceneObject> Zoom1;            // the milk zoom
    Ref<SceneObject> Zoom2;            // table layout: its feeder panel
    bool isSecond = false;             // cleared at the first frame and never set
    Ref<SceneObject> FeederTick;       // the tick button
    Ref<SceneObject> TableFeeder;      // "tableFeeder", shown once the milk is made
    Ref<SceneObject> fish;             // the fish machine's moving part
    Ref<SceneObject> DrinkingFeeder;   // taken into the zoom, its drag unlocked, when the milk is made
    bool Feeder1 = false;              // read by no behaviour
    bool Feeder2 = false;              // read by no behaviour
    // The table layout.
    Ref<SceneObject> Mommy;
    Ref<SceneObject> BabySitting;
    Ref<SceneObject> Table1;           // child 0 until the feeder step is done, child 1 (with a HitBox) after
    Ref<SceneObject> Table2;
    Ref<SceneObject> ItemGrid;         // food buttons named by number
    Ref<SceneObject> skipButton;
    Ref<SceneObject> nextbtn;
    int index = 0;                     // the food chosen last in the grid
    Ref<SceneObject> Dummy;            // shows the chosen food
    Ref<UiLabel> CoinsText;            // read by no behaviour
    int tempInt = 0;                   // read by no behaviour
    Ref<SceneObject> CoinPrefabe;      // read by no behaviour
    Ref<SceneObject> CoinBar;          // read by no behaviour
    Ref<EffectEmitter> EatingEffect;   // read by no behaviour

    static void describe(ClassBuilder<EatingManagerOld>& c);

    void onFirstFrame() override;

    // Rows of the food drag script's overlap table, with the dragged object.
    void MilkTouch(Ref<SceneObject> obj);
    void MilkBottleTouch(Ref<SceneObject> obj);
    void SpoonTouch(Ref<SceneObject> obj);
    void MachineTouch(Ref<SceneObject> obj);

    // The machine button's press and release; the tick button.
    void StartMachine();
    void StopMachine();
    void FeederTickCllick();

    void ResetTool(Ref<SceneObject> obj);

    // The fish machine's button: press and release.
    void StartMachine2();
    void StopMachine2();
    Sequence VibrateOn3();

    // The timed steps of the milk flow.
    Sequence GoAway(Ref<SceneObject> obj, Ref<SceneObject> next);
    Sequence GoAway2(Ref<SceneObject> obj);
    Sequence GoAway3();
    Sequence VibrateOn2();
    Sequence hidepop();

    // The table layout's buttons.
    void Skip();
    void FeederCompletion();
    void GridClick(Ref<SceneObject> obj);
    void Home();
    void Next();

private:
    // Where a piece of the milk zoom stood when the scene began.
    struct PieceStart {
        Ref<SceneObject> piece;
        Vec3 position{0.0f};
        Vec3 rotation{0.0f};
        Vec3 scale{1.0f};
        bool shown = true;
        bool hitBox = false;
        bool rotateHint = false;
    };
    void noteStart(PieceStart& start, Ref<SceneObject> piece);
    void restartMilkFlow();
    void machineFull();
    void feederBackIntoZoom();
    Ref<SceneObject> feeder() const;
    Ref<SceneObject> machine() const;
    bool flowGoesOn(int run) const { return run == flowRun_; }

    PieceStart bottleStart_, jarStart_, spoonStart_;
    bool feederDragAtStart_ = false;
    bool feederHitBoxAtStart_ = true;
    int flowRun_ = 0;         // one per opening of the zoom: the steps of an earlier one stop
    int milkCompletions_ = 0; // a tick sequence ends once the milk was made since its start
};

}  // namespace careday
