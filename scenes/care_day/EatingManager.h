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
};

}  // namespace careday
