#pragma once
#include <string>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"
#include "platform/core/Types.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"
#include "platform/time/Sequence.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"

namespace careday {

// The feeding scene's manager ("EatingLevel"). The pet sits at a table; the
// foods lie in a vertical list, and once prepared on the table or in zoom
// panels. Any food may be fed at any time, as often as the child likes; the
// scene ends only through its buttons. The food drag script and the milk
// feeder's manager (EatingManagerOld) reach it through `instance`.
class EatingManager : public ObjectScript {
public:
    // The scene's manager, set at its first frame and never cleared.
    static Ref<EatingManager> instance;

    // Fields in the order the scene data knows them.
    Ref<UiScrollView> ToolScroller;        // the food list; scrolls vertically unless a handler locked it
    std::vector<Ref<SceneObject>> ToolButtons;  // every food of the list, each with a HitBox and an EatingDrag
    Ref<SceneObject> dummyJoice;           // drink shown at the mouth while the shake is drunk
    Ref<SceneObject> DummyChocolate;       // chocolate shown at the mouth
    Ref<SceneObject> CloseLips;            // the closed lips, toggled while the pet eats
    Ref<EffectEmitter> FullScreenEffect;   // a finished meal, the ice-cream machine
    Ref<SceneObject> CurrentKitty;         // the pet; its state machine claps on "clapping"
    Ref<SceneObject> IceCreamZoom;         // the ice-cream machine's panel
    bool isMachine = false;                // the ice-cream machine runs; the script's own
    Ref<UiScrollView> IceCreamScroller;    // the flavour list, scrolled sideways
    Ref<UiSlider> SatusSlider;             // the ice-cream machine's bar
    Ref<SceneObject> IceCreamEating;       // the finished ice cream; child 0 takes the flavour's picture
    Picture CircleMouth;                   // blowing out the candles
    Picture NormalMouth;
    Ref<PictureView> mouth;                // the pet's mouth
    std::vector<Ref<SceneObject>> candleEffect;  // one per candle blown, 0 to 2
    Ref<SceneObject> EatingCake;           // the cake on the table, armed once its candles are out
    Vec3 tempSize{0.0f};                   // the scale of the choice button grown last; the script's own
    Ref<SceneObject> BurgerZoom;
    Ref<SceneObject> PizzaZoom;
    Ref<EffectEmitter> ApplyEffect;        // a small burst on a touched spot
    Ref<SceneObject> mainPizza;            // in its panel; children are the toppings by number
    Ref<SceneObject> MainBurger;           // in its panel; children are the layers by number
    Ref<SceneObject> TableDonut;
    Ref<SceneObject> DonutZoom;
    Ref<SceneObject> TableBurger;          // children by number, as in the panel
    Ref<SceneObject> TablePizza;           // children by number, as in the panel
    Ref<SceneObject> DummyPastery;
    Ref<SceneObject> DummyCookei;
    Ref<SceneObject> DummyPopcorn;
    Ref<SceneObject> DummyTea;
    Ref<SceneObject> FishZoom;             // child 3 is the fish machine's running picture
    Ref<SceneObject> TableFish;
    Ref<SceneObject> tableCandy;           // the candy plate; its children are the candies
    int candyCounter = 0;                  // candies eaten since the plate was reset; the script's own

    static void describe(ClassBuilder<EatingManager>& c);

    void onFirstFrame() override;

    // Buttons bound in the scene data.
    void Home();
    void Next();
    void PreveLevel(std::string LevelName);
    // The list's arrows: each scrolls the bar that is child 1 of the pressed
    // arrow's parent.
    void UpScroller();
    void DownScroller();
    void Up1(Ref<UiScrollbar> ToolScroller);
    void Down1(Ref<UiScrollbar> ToolScroller);

    // The whole list locked (hit boxes and scrolling off) while a meal or a
    // panel runs, and opened again with every food re-armed.
    void DisabelTool();
    void EnableTool();
    // The food settles onto its slot in the list and stays there frozen.
    void ResetTool(Ref<SceneObject> obj);
    // Locked by DisabelTool, until the next EnableTool.
    bool listLocked() const { return listLocked_; }

    // Bites: a food on the pet's mouth (obj the food, collision the mouth).
    void DringShake(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatChocolate(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void dringkMilkk(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatIceCream(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatCakeF(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void DrinkFeeder(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatDonut(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatBurger(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatPizza(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatPastery(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatCookei(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatPopcorn(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void DrinkTea(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatFishh(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void EatCandy(Ref<SceneObject> obj, Ref<SceneObject> collision);
    // The candy icon on the empty plate fills it.
    void EnableTableCandy(Ref<SceneObject> obj, Ref<SceneObject> collision);

    // The panels: a list food on the mouth opens one; its tick closes it and
    // puts the dish on the table.
    void IceCreamTouch(Ref<SceneObject> obj);
    void DonutTouch(Ref<SceneObject> obj);
    void PizzaTouch(Ref<SceneObject> obj);
    void BurgerTouch(Ref<SceneObject> obj);
    void Teaf(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void CakeTouch(Ref<SceneObject> obj, Ref<SceneObject> collision);
    void IceCreamTick();
    void DonutTick();
    void PizzaTick();
    void BurgerTick();
    void FishTick();
    // Choice buttons; each reads the pressed button.
    void SelectDonut();
    void SelectPiZZA();
    void SelectBurger();
    void IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent);
    // The ice-cream machine runs while a flavour is held.
    void StartMachine(Ref<SceneObject> obj);
    void StopMachine(Ref<SceneObject> obj);

    Sequence VibrateOn2(Ref<SceneObject> obj);
    Sequence BlowCandle();

    // One row of the bite table and one of the finish table (EatingManagerMeals.cpp).
    struct BiteRow;
    struct FinishRow;

private:
    Sequence lipsAnim();
    Sequence Finish(Ref<SceneObject> obj);
    Sequence FinishChocolate(Ref<SceneObject> obj);
    Sequence FinishMilkk(Ref<SceneObject> obj);
    Sequence FinishIceCream(Ref<SceneObject> obj);
    Sequence FinishEatingCake(Ref<SceneObject> obj);
    Sequence FinishFeeder(Ref<SceneObject> obj);
    Sequence FinishDonuts(Ref<SceneObject> obj);
    Sequence FinishBurger(Ref<SceneObject> obj);
    Sequence FinishPizza(Ref<SceneObject> obj);
    Sequence FinishPastery(Ref<SceneObject> obj);
    Sequence FinishCookei(Ref<SceneObject> obj);
    Sequence FinishPopcorn(Ref<SceneObject> obj);
    Sequence FinishTea(Ref<SceneObject> obj);
    Sequence FinishFish(Ref<SceneObject> obj);
    Sequence FinishCandy(Ref<SceneObject> obj);

    void bite(Ref<SceneObject> obj, const BiteRow& row);
    Sequence finishMeal(Ref<SceneObject> obj, int index);
    void runFinishSteps(Ref<SceneObject> obj, const FinishRow& row, int column);
    bool beingEaten(const Ref<SceneObject>& obj) const;
    void mealSoundEnds(int sound);
    void stopLips();
    void openPanel(const Ref<SceneObject>& panel);
    void closePanel(const Ref<SceneObject>& panel);
    void mouthOn();
    void completion();

    bool listLocked_ = false;
    std::vector<Ref<SceneObject>> eating_;  // list foods between their bite and their re-arming
    int lipsMeals_ = 0;                     // meals whose lips still move
    int mealsWithSound_[3] = {0, 0, 0};     // running meals by the sound they play
};

}  // namespace careday
