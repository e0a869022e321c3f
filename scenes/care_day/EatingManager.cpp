/*
 * Registers the feeding scene's manager with the engine by name, handles its scene and arrow
 * buttons, and locks or reopens the food list. A bite that locks the list calls DisabelTool. When
 * the meal's finish sequence ends, it may call EnableTool, which re-arms the foods except those
 * still listed in eating_. Those foods, their HitBox and EatingDrag parts and the listLocked_ flag
 * are the state shared with the meal code. Other scripts reach the manager through the static
 * instance, set at the first frame.
 */
#include "scenes/care_day/EatingManager.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/ui/UiSelection.h"
#include "scenes/care_day/EatingDrag.h"
#include "scenes/care_day/FeedingSlots.h"

namespace careday {

namespace {
constexpr const char* kHomeScene = "MainMenu";
constexpr const char* kNextScene = "WashroomSpa";
// A tenth of the bar's 0 to 1 range, so about ten presses carry it from one end to the other.
constexpr float kScrollStep = 0.1f;
constexpr int kScrollbarChild = 1;  // of an arrow button's parent
}  // namespace

Ref<EatingManager> EatingManager::instance;

// isMachine, tempSize and candyCounter are the script's own: the scene data
// does not set them.
void EatingManager::describe(ClassBuilder<EatingManager>& c) {
    // The quoted names are separate from the C++ identifiers: renaming a member is harmless to
    // lookups by name, but changing a string such as "SatusSlider" breaks them.
    c.field("ToolScroller", &EatingManager::ToolScroller)
        .field("ToolButtons", &EatingManager::ToolButtons)
        .field("dummyJoice", &EatingManager::dummyJoice)
        .field("DummyChocolate", &EatingManager::DummyChocolate)
        .field("CloseLips", &EatingManager::CloseLips)
        .field("FullScreenEffect", &EatingManager::FullScreenEffect)
        .field("CurrentKitty", &EatingManager::CurrentKitty)
        .field("IceCreamZoom", &EatingManager::IceCreamZoom)
        .field("IceCreamScroller", &EatingManager::IceCreamScroller)
        .field("SatusSlider", &EatingManager::SatusSlider)
        .field("IceCreamEating", &EatingManager::IceCreamEating)
        .field("CircleMouth", &EatingManager::CircleMouth)
        .field("NormalMouth", &EatingManager::NormalMouth)
        .field("mouth", &EatingManager::mouth)
        .field("candleEffect", &EatingManager::candleEffect)
        .field("EatingCake", &EatingManager::EatingCake)
        .field("BurgerZoom", &EatingManager::BurgerZoom)
        .field("PizzaZoom", &EatingManager::PizzaZoom)
        .field("ApplyEffect", &EatingManager::ApplyEffect)
        .field("mainPizza", &EatingManager::mainPizza)
        .field("MainBurger", &EatingManager::MainBurger)
        .field("TableDonut", &EatingManager::TableDonut)
        .field("DonutZoom", &EatingManager::DonutZoom)
        .field("TableBurger", &EatingManager::TableBurger)
        .field("TablePizza", &EatingManager::TablePizza)
        .field("DummyPastery", &EatingManager::DummyPastery)
        .field("DummyCookei", &EatingManager::DummyCookei)
        .field("DummyPopcorn", &EatingManager::DummyPopcorn)
        .field("DummyTea", &EatingManager::DummyTea)
        .field("FishZoom", &EatingManager::FishZoom)
        .field("TableFish", &EatingManager::TableFish)
        .field("tableCandy", &EatingManager::tableCandy)
        .method("Home", &EatingManager::Home)
        .method("Next", &EatingManager::Next)
        .method("PreveLevel", &EatingManager::PreveLevel).takesSceneName()
        .method("UpScroller", &EatingManager::UpScroller)
        .method("DownScroller", &EatingManager::DownScroller)
        .method("Up1", &EatingManager::Up1)
        .method("Down1", &EatingManager::Down1)
        .method("DisabelTool", &EatingManager::DisabelTool)
        .method("EnableTool", &EatingManager::EnableTool)
        .method("ResetTool", &EatingManager::ResetTool)
        // The bites and the two-object handlers are called from the food drag
        // script only.
        .method("IceCreamTouch", &EatingManager::IceCreamTouch)
        .method("DonutTouch", &EatingManager::DonutTouch)
        .method("PizzaTouch", &EatingManager::PizzaTouch)
        .method("BurgerTouch", &EatingManager::BurgerTouch)
        .method("IceCreamTick", &EatingManager::IceCreamTick)
        .method("DonutTick", &EatingManager::DonutTick)
        .method("PizzaTick", &EatingManager::PizzaTick)
        .method("BurgerTick", &EatingManager::BurgerTick)
        .method("FishTick", &EatingManager::FishTick)
        .method("SelectDonut", &EatingManager::SelectDonut)
        .method("SelectPiZZA", &EatingManager::SelectPiZZA)
        .method("SelectBurger", &EatingManager::SelectBurger)
        .method("StartMachine", &EatingManager::StartMachine)
        .method("StopMachine", &EatingManager::StopMachine);
    // The meal code starts and stops this loop by the string "lipsAnim", so the two spellings must
    // agree. The finish sequences need no entry here, as each bite starts them through a member
    // pointer.
    addSequence(c, "lipsAnim", &EatingManager::lipsAnim);
    addSequence(c, "VibrateOn2", &EatingManager::VibrateOn2);
    addSequence(c, "BlowCandle", &EatingManager::BlowCandle);
}
CAREDAY_REGISTER(EatingManager);

// Code that goes through instance depends on this having run first.
void EatingManager::onFirstFrame() { instance = refAs<EatingManager>(); }

void EatingManager::Home() { game().scenes().load(kHomeScene); }

void EatingManager::Next() { game().scenes().load(kNextScene); }

void EatingManager::PreveLevel(std::string LevelName) { game().scenes().load(LevelName); }

void EatingManager::UpScroller() {
    // Works only as the handler of a button press, since the bar is found from the pressed object:
    // its parent, then child 1, then the UiScrollbar there.
    Up1(game().system<UiSelection>().pressed->parent()->childAt(kScrollbarChild)->find<UiScrollbar>());
}

void EatingManager::DownScroller() {
    Down1(game().system<UiSelection>().pressed->parent()->childAt(kScrollbarChild)->find<UiScrollbar>());
}

// The parameter hides the member of the same name: this moves the bar passed in, not the food
// list's scroll view.
void EatingManager::Up1(Ref<UiScrollbar> ToolScroller) {
    float value = ToolScroller->value() + kScrollStep;
    // Clamps the last step: from 0.95 the sum is about 1.05, and the bar is set to 1.
    if (value >= 1.0f) value = 1.0f;
    ToolScroller->setValue(value);
}

void EatingManager::Down1(Ref<UiScrollbar> ToolScroller) {
    float value = ToolScroller->value() - kScrollStep;
    // The same at the lower end: 0.04 would give about -0.06 and becomes 0.
    if (value <= 0.0f) value = 0.0f;
    ToolScroller->setValue(value);
}

void EatingManager::DisabelTool() {
    // Only the hit boxes go off here; isStop is left as it was, and a bite sets it for its own
    // food.
    for (const Ref<SceneObject>& tool : ToolButtons) tool->find<HitBox>()->setEnabled(false);
    ToolScroller->scrollVertical = false;
    listLocked_ = true;
}

// A food still being eaten stays frozen: another meal's end must not let it
// be picked up, or bitten again, before its own meal is over.
void EatingManager::EnableTool() {
    for (const Ref<SceneObject>& tool : ToolButtons) {
        // finishMeal takes its own food out of eating_ before calling this, so that food is
        // re-armed here too.
        if (beingEaten(tool)) continue;
        tool->find<HitBox>()->setEnabled(true);
        // A bite freezes its food through isStop as well as the hit box, so both must be undone.
        tool->find<EatingDrag>()->isStop = false;
    }
    ToolScroller->scrollVertical = true;
    // The lock is a flag, not a count: one call opens the list however many times DisabelTool ran.
    listLocked_ = false;
}

// The shake and chocolate bites call this at once, as a dummy takes the food's place at the mouth;
// pastry, cookie, popcorn and tea return by a 0.5 s move when eaten.
void EatingManager::ResetTool(Ref<SceneObject> obj) { FeedingSlots::freezeInSlot(obj); }

}  // namespace careday
