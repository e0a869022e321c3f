// The feeding manager's bites and meals: a food on the pet's mouth is
// frozen, shown being eaten, and after its eating time the pet claps and the
// food goes back to its slot or its rest pose. The candy plate is here too.
#include <algorithm>
#include <array>

#include "platform/core/Game.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/care_day/EatingDrag.h"
#include "scenes/care_day/EatingManager.h"
#include "scenes/care_day/EatingManagerOld.h"
#include "scenes/care_day/FeedingSlots.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kLipsAnim = "lipsAnim";
constexpr const char* kClapping = "clapping";
constexpr float kLipsStep = 0.1f;      // closed, then open, this long each
constexpr float kLipsCountStep = 0.1f;
constexpr float kLipsCountEnd = 3.0f;  // 30 float steps of 0.1 stay just below: 31 closings
constexpr float kClapTime = 0.1f;
constexpr float kBackToSlotTime = 0.5f;
constexpr float kShakeDrinkTime = 5.0f;
constexpr int kFeederInZoom = 1;  // the feeder being made, child 1 of the milk zoom
// A plate the scene data leaves empty still resets after this many candies.
constexpr int kCandiesPerPlate = 5;
const Vec3 kCandyReset{-0.678f, 0.0f, 0.0f};
const char* const kFinishTag = "Finish";

// The sound a meal plays at its bite.
enum MealSound { kNoSound = 0, kDrink = 1, kChew = 2 };

enum class Show {
    ownMachine,    // the item's own state machine eats it where it was dropped
    slotAndDummy,  // the item back to its slot, a dummy at the mouth
    shakeDummy,    // the same, and the dummy's drink shrinks away
    dummyNoIcon,   // a dummy at the mouth, the item's icon left empty
};

enum class Act {
    none,
    completion,    // completion sound and a voice clip
    stopChewing,
    stopGuggle,
    stopLips,
    hideItem,
    hideDummy,
    machineOff,    // the item's own state machine
    dummyAway,     // the dummy hidden and re-posed for its next showing
    backToSlot,    // a 0.5 s move onto the parent's world position
    placeLocal,    // machine off, parent-relative position, scale
    placeWorld,    // machine off, world position, scale
    atRest,        // parent-relative position and scale, the machine left alone
    pictureOff,    // the item's picture drawing
    awayLeft,      // machine off, a 0.5 s move to the world point, the scale
    iconRestored,  // scale 1 and the icon picture on
};

using Steps = std::array<Act, 5>;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
EatingDrag& dragOf(const Ref<SceneObject>& o) { return o->find<EatingDrag>().get(); }

SoundSource& soundOf(int sound) {
    SoundsManagerr& sounds = bank();
    return sound == kDrink ? sounds.ShowerSound.get() : sounds.DryerSound.get();
}

}  // namespace

struct EatingManager::BiteRow {
    int sound;
    bool soundAfterDummy;  // the chocolate's chewing starts once it is at the mouth
    bool lockList;
    Show show;
    Ref<SceneObject> EatingManager::*dummy;
    Sequence (EatingManager::*finish)(Ref<SceneObject>);
};

struct EatingManager::FinishRow {
    float eatTime;  // T: from the bite to the flourish
    Steps atEnd;    // with the flourish
    Steps step2;    // with the claps' end
    float restWait; // W: from the claps' end to the re-arming
    Steps step3;    // with the re-arming
    bool openList;  // EnableTool last
    int sound;      // the bite's sound, stopped with the flourish once no other meal plays it
    Ref<SceneObject> EatingManager::*dummy;
    Vec3 dummyScale;
    Vec3 dummyAt;    // parent-relative
    Vec3 placeAt;    // parent-relative or world, as the step says
    float placeScale;
};

namespace {

using A = Act;
using R = EatingManager::FinishRow;
const Vec3 kNone{0.0f};

// The finishes by food, in the order of the sequences they are.
enum FinishIndex {
    kShake, kChocolate, kFeeder, kIceCream, kMilkk, kCake, kDonut, kBurger, kPizza,
    kPastery, kCookei, kPopcorn, kTea, kFish, kCandy, kFinishCount
};

const std::array<R, kFinishCount> kFinishRows{{
    // shake
    {5.0f, {A::completion, A::hideDummy}, {}, 0.5f, {A::stopLips}, true, kDrink,
     &EatingManager::dummyJoice, kNone, kNone, kNone, 1.0f},
    // chocolate: the dummy keeps its pose
    {4.9f, {A::stopChewing, A::hideDummy, A::stopLips}, {A::atRest}, 0.1f, {}, true, kChew,
     &EatingManager::DummyChocolate, kNone, kNone, Vec3(0.0f, 0.0f, 0.0f), 1.0f},
    // the milk feeder "Feeder"
    {3.0f, {A::machineOff, A::stopLips}, {A::awayLeft}, 0.3f, {A::hideItem}, true, kDrink,
     nullptr, kNone, kNone, Vec3(-19.0f, 0.0f, 0.0f), 0.65f},
    // ice cream
    {2.9f, {A::hideItem, A::stopLips}, {A::placeLocal}, 0.1f, {A::hideItem}, true, kNoSound,
     nullptr, kNone, kNone, Vec3(0.0f, 1.0f, 0.0f), 0.45f},
    // the milk feeder "tableFeeder"
    {3.4f, {A::hideItem, A::completion, A::stopLips}, {A::placeLocal}, 0.1f, {A::hideItem}, true, kDrink,
     nullptr, kNone, kNone, Vec3(0.0f, 1.1f, 0.0f), 0.25f},
    // cake
    {2.2f, {A::stopChewing, A::completion, A::stopLips, A::machineOff, A::hideItem}, {A::pictureOff, A::placeLocal},
     0.1f, {}, true, kChew, nullptr, kNone, kNone, Vec3(0.0f, 1.27f, 0.0f), 1.0f},
    // donut
    {3.0f, {A::stopLips, A::stopChewing, A::stopGuggle, A::completion}, {A::placeWorld}, 0.1f, {A::hideItem}, true,
     kChew, nullptr, kNone, kNone, Vec3(0.0f, 1.12f, 0.0f), 0.3f},
    // burger
    {3.0f, {A::stopLips}, {A::placeWorld}, 0.1f, {A::hideItem}, false, kChew,
     nullptr, kNone, kNone, Vec3(0.0f, 0.934f, 0.0f), 0.9216055f},
    // pizza
    {4.0f, {A::stopLips, A::stopChewing, A::completion}, {A::placeWorld}, 0.1f, {A::hideItem}, false, kChew,
     nullptr, kNone, kNone, Vec3(0.0f, 0.934f, 0.0f), 0.2499312f},
    // pastry: no completion sound
    {5.0f, {A::stopChewing, A::dummyAway, A::backToSlot}, {}, 0.5f, {A::stopLips, A::iconRestored}, true, kChew,
     &EatingManager::DummyPastery, Vec3(0.4f), Vec3(0.148f, -0.377f, 0.0f), kNone, 1.0f},
    // cookie
    {4.5f, {A::stopChewing, A::completion, A::dummyAway, A::backToSlot}, {}, 0.5f, {A::stopLips, A::iconRestored},
     true, kChew, &EatingManager::DummyCookei, Vec3(0.9826f), Vec3(0.184f, -0.377f, 0.0f), kNone, 1.0f},
    // popcorn
    {5.0f, {A::stopChewing, A::completion, A::dummyAway, A::backToSlot}, {}, 0.5f, {A::stopLips, A::iconRestored},
     true, kChew, &EatingManager::DummyPopcorn, Vec3(0.4f), Vec3(0.148f, -0.927f, 0.0f), kNone, 1.0f},
    // tea
    {5.0f, {A::completion, A::dummyAway, A::backToSlot}, {}, 0.5f, {A::stopLips, A::iconRestored}, true, kDrink,
     &EatingManager::DummyTea, Vec3(0.4f), Vec3(0.0f, -0.659f, 0.0f), kNone, 1.0f},
    // fish
    {5.0f, {A::stopLips, A::stopChewing}, {A::placeWorld}, 0.1f, {A::hideItem}, false, kChew,
     nullptr, kNone, kNone, Vec3(0.0f, 1.127f, 0.0f), 1.0f},
    // candy
    {5.0f, {A::stopLips}, {A::placeWorld}, 0.1f, {A::hideItem}, true, kChew,
     nullptr, kNone, kNone, Vec3(0.0f, 0.934f, 0.0f), 0.43f},
}};

using M = EatingManager;
// The bites by handler.
const M::BiteRow kShakeBite{kDrink, false, true, Show::shakeDummy, &M::dummyJoice, nullptr};
const M::BiteRow kChocolateBite{kChew, true, true, Show::slotAndDummy, &M::DummyChocolate, nullptr};
const M::BiteRow kMilkkBite{kDrink, false, false, Show::ownMachine, nullptr, nullptr};
const M::BiteRow kIceCreamBite{kNoSound, false, false, Show::ownMachine, nullptr, nullptr};
const M::BiteRow kCakeBite{kChew, false, false, Show::ownMachine, nullptr, nullptr};
const M::BiteRow kFeederBite{kDrink, false, false, Show::ownMachine, nullptr, nullptr};
const M::BiteRow kTableBite{kChew, false, false, Show::ownMachine, nullptr, nullptr};  // donut, burger, pizza, fish, candy
const M::BiteRow kPasteryBite{kChew, false, true, Show::dummyNoIcon, &M::DummyPastery, nullptr};
const M::BiteRow kCookeiBite{kChew, false, true, Show::dummyNoIcon, &M::DummyCookei, nullptr};
const M::BiteRow kPopcornBite{kChew, false, true, Show::dummyNoIcon, &M::DummyPopcorn, nullptr};
const M::BiteRow kTeaBite{kDrink, false, true, Show::dummyNoIcon, &M::DummyTea, nullptr};

M::BiteRow with(M::BiteRow row, Sequence (M::*finish)(Ref<SceneObject>)) {
    row.finish = finish;
    return row;
}

}  // namespace

// ---- the bite ------------------------------------------------------------------

void EatingManager::bite(Ref<SceneObject> obj, const BiteRow& row) {
    if (row.sound != kNoSound && !row.soundAfterDummy) soundOf(row.sound).play();
    if (row.lockList) DisabelTool();
    obj->find<HitBox>()->setEnabled(false);
    EatingDrag& drag = dragOf(obj);
    drag.isStop = true;
    drag.isDone = false;
    switch (row.show) {
        case Show::ownMachine:
            obj->find<MotionMachine>()->setEnabled(true);
            break;
        case Show::slotAndDummy:
            ResetTool(obj);
            (this->*row.dummy)->setShown(true);
            break;
        case Show::shakeDummy: {
            ResetTool(obj);
            const Ref<SceneObject> drink = dummyJoice->childAt(0);
            drink->setLocalScale(Vec3(1.0f));
            dummyJoice->setShown(true);
            tweenScale(drink, TweenArgs().target(Vec3(0.0f)).time(kShakeDrinkTime).ease(EaseKind::linear)
                                  .loop(LoopKind::none));
            break;
        }
        case Show::dummyNoIcon:
            (this->*row.dummy)->setShown(true);
            obj->find<UiPicture>()->setEnabled(false);
            break;
    }
    if (row.sound != kNoSound && row.soundAfterDummy) soundOf(row.sound).play();
    // Counted from here: the meal's end re-arms the food, stops its sound
    // and its lips, each only once no other meal still needs them.
    if (std::find(ToolButtons.begin(), ToolButtons.end(), obj) != ToolButtons.end()) eating_.push_back(obj);
    ++mealsWithSound_[row.sound];
    ++lipsMeals_;
    startSequence(this, row.finish, obj);
    // One lips loop for every meal under way, started afresh at each bite.
    stopByName(this, kLipsAnim);
    startByName(this, kLipsAnim);
}

void EatingManager::DringShake(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kShakeBite, &M::Finish)); }
void EatingManager::EatChocolate(Ref<SceneObject> obj, Ref<SceneObject>) {
    bite(obj, with(kChocolateBite, &M::FinishChocolate));
}
void EatingManager::dringkMilkk(Ref<SceneObject> obj, Ref<SceneObject>) {
    bite(obj, with(kMilkkBite, &M::FinishMilkk));
    // The feeder that was made goes back among the milk zoom's pieces.
    EatingManagerOld& milk = EatingManagerOld::instance.get();
    milk.MakingFeeder->setParent(milk.Zoom1, true);
    milk.MakingFeeder->setSiblingIndex(kFeederInZoom);
}
void EatingManager::EatIceCream(Ref<SceneObject> obj, Ref<SceneObject>) {
    bite(obj, with(kIceCreamBite, &M::FinishIceCream));
}
void EatingManager::EatCakeF(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kCakeBite, &M::FinishEatingCake)); }
void EatingManager::DrinkFeeder(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kFeederBite, &M::FinishFeeder)); }
void EatingManager::EatDonut(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kTableBite, &M::FinishDonuts)); }
void EatingManager::EatBurger(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kTableBite, &M::FinishBurger)); }
void EatingManager::EatPizza(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kTableBite, &M::FinishPizza)); }
void EatingManager::EatPastery(Ref<SceneObject> obj, Ref<SceneObject>) {
    bite(obj, with(kPasteryBite, &M::FinishPastery));
}
void EatingManager::EatCookei(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kCookeiBite, &M::FinishCookei)); }
void EatingManager::EatPopcorn(Ref<SceneObject> obj, Ref<SceneObject>) {
    bite(obj, with(kPopcornBite, &M::FinishPopcorn));
}
void EatingManager::DrinkTea(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kTeaBite, &M::FinishTea)); }
void EatingManager::EatFishh(Ref<SceneObject> obj, Ref<SceneObject>) { bite(obj, with(kTableBite, &M::FinishFish)); }

// The plate resets once every candy on it is eaten: a plate of any size
// empties and can be filled again, and none is lost.
void EatingManager::EatCandy(Ref<SceneObject> obj, Ref<SceneObject>) {
    bite(obj, with(kTableBite, &M::FinishCandy));
    ++candyCounter;
    const int candies = tableCandy->childTotal() > 0 ? tableCandy->childTotal() : kCandiesPerPlate;
    if (candyCounter < candies) return;
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
    tableCandy->setTag(kFinishTag);
    tableCandy->find<HitBox>()->setEnabled(true);
    candyCounter = 0;
    for (int i = 0; i < tableCandy->childTotal(); ++i) {
        const Ref<SceneObject> candy = tableCandy->childAt(i);
        sounds.DryerSound->stop();
        candy->find<MotionMachine>()->setEnabled(false);
        candy->find<ScaleHelper2>()->setEnabled(true);
        candy->setShown(false);
        candy->setTag(kFinishTag);
        candy->setLocalPosition(kCandyReset);
        candy->setLocalScale(Vec3(1.0f));
    }
}

// Only the plate itself takes the candy icon: a candy on it bears the same
// name, and filling it would switch that candy's box off for good.
void EatingManager::EnableTableCandy(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    if (collision != tableCandy) return;
    SoundsManagerr& sounds = bank();
    sounds.DryerSound->stop();
    sounds.GuggleSound->play();
    ApplyEffect->object().setPosition(collision->position());
    ApplyEffect->play();
    for (int i = 0; i < collision->childTotal(); ++i) {
        const Ref<SceneObject> candy = collision->childAt(i);
        candy->setShown(true);
        // A candy eaten last may have been put down small after the reset.
        candy->setLocalScale(Vec3(1.0f));
    }
    collision->find<HitBox>()->setEnabled(false);
    ResetTool(obj);
    DisabelTool();
}

// ---- the lips ------------------------------------------------------------------

Sequence EatingManager::lipsAnim() {
    float counter = 0.0f;
    do {
        CloseLips->setShown(true);
        co_await wait(kLipsStep);
        CloseLips->setShown(false);
        co_await wait(kLipsStep);
        counter += kLipsCountStep;
    } while (counter < kLipsCountEnd);
    CloseLips->setShown(false);
}

// A meal done eating stops the lips only when no other meal still chews.
void EatingManager::stopLips() {
    if (lipsMeals_ > 0) --lipsMeals_;
    if (lipsMeals_ == 0) stopByName(this, kLipsAnim);
}

// ---- the finish ------------------------------------------------------------------

bool EatingManager::beingEaten(const Ref<SceneObject>& obj) const {
    return std::find(eating_.begin(), eating_.end(), obj) != eating_.end();
}

void EatingManager::mealSoundEnds(int sound) {
    if (mealsWithSound_[sound] > 0) --mealsWithSound_[sound];
    if (sound != kNoSound && mealsWithSound_[sound] == 0) soundOf(sound).stop();
}

void EatingManager::completion() {
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
}

void EatingManager::runFinishSteps(Ref<SceneObject> obj, const FinishRow& row, int column) {
    const Steps& steps = column == 0 ? row.atEnd : column == 1 ? row.step2 : row.step3;
    for (Act act : steps) {
        switch (act) {
            case Act::none:
                break;
            case Act::completion:
                completion();
                break;
            case Act::stopChewing:
                bank().DryerSound->stop();
                break;
            case Act::stopGuggle:
                bank().GuggleSound->stop();
                break;
            case Act::stopLips:
                stopLips();
                break;
            case Act::hideItem:
                obj->setShown(false);
                break;
            case Act::machineOff:
                obj->find<MotionMachine>()->setEnabled(false);
                break;
            case Act::hideDummy:
                (this->*row.dummy)->setShown(false);
                break;
            case Act::dummyAway: {
                const Ref<SceneObject>& dummy = this->*row.dummy;
                dummy->setShown(false);
                dummy->setLocalScale(row.dummyScale);
                dummy->setLocalPosition(row.dummyAt);
                break;
            }
            case Act::backToSlot:
                FeedingSlots::moveToSlot(obj, kBackToSlotTime);
                break;
            case Act::placeLocal:
                obj->find<MotionMachine>()->setEnabled(false);
                obj->setLocalPosition(row.placeAt);
                obj->setLocalScale(Vec3(row.placeScale));
                break;
            case Act::placeWorld:
                obj->find<MotionMachine>()->setEnabled(false);
                obj->setPosition(row.placeAt);
                obj->setLocalScale(Vec3(row.placeScale));
                break;
            case Act::atRest:
                obj->setLocalPosition(row.placeAt);
                obj->setLocalScale(Vec3(row.placeScale));
                break;
            case Act::pictureOff:
                obj->find<PictureView>()->setVisible(false);
                break;
            case Act::awayLeft:
                obj->find<MotionMachine>()->setEnabled(false);
                tweenMove(obj, TweenArgs().target(row.placeAt).time(kBackToSlotTime).ease(EaseKind::linear)
                                   .loop(LoopKind::none));
                obj->setLocalScale(Vec3(row.placeScale));
                break;
            case Act::iconRestored:
                obj->setLocalScale(Vec3(1.0f));
                obj->find<UiPicture>()->setEnabled(true);
                break;
        }
    }
}

Sequence EatingManager::finishMeal(Ref<SceneObject> obj, int index) {
    const FinishRow& row = kFinishRows.at(static_cast<std::size_t>(index));
    co_await wait(row.eatTime);
    runFinishSteps(obj, row, 0);
    FullScreenEffect->play();
    MotionMachine& pet = CurrentKitty->find<MotionMachine>().get();
    pet.setFlag(kClapping, true);
    // The drinking and chewing stop with the meal unless another meal goes on.
    mealSoundEnds(row.sound);
    co_await wait(kClapTime);
    pet.setFlag(kClapping, false);
    runFinishSteps(obj, row, 1);
    co_await wait(row.restWait);
    if (const auto at = std::find(eating_.begin(), eating_.end(), obj); at != eating_.end()) eating_.erase(at);
    obj->find<HitBox>()->setEnabled(true);
    EatingDrag& drag = dragOf(obj);
    drag.isStop = false;
    drag.isDone = true;
    runFinishSteps(obj, row, 2);
    if (index == kCake) {
        // The eaten cake takes its candles along and waits, frozen, for the
        // cake icon to bring the next one.
        for (int i = 0; i < obj->childTotal() && i < 3; ++i) obj->childAt(i)->setShown(false);
        for (const Ref<SceneObject>& flame : candleEffect) flame->setShown(false);
        drag.isStop = true;
    }
    if (row.openList) EnableTool();
}

Sequence EatingManager::Finish(Ref<SceneObject> obj) { return finishMeal(obj, kShake); }
Sequence EatingManager::FinishChocolate(Ref<SceneObject> obj) { return finishMeal(obj, kChocolate); }
Sequence EatingManager::FinishMilkk(Ref<SceneObject> obj) { return finishMeal(obj, kMilkk); }
Sequence EatingManager::FinishIceCream(Ref<SceneObject> obj) { return finishMeal(obj, kIceCream); }
Sequence EatingManager::FinishEatingCake(Ref<SceneObject> obj) { return finishMeal(obj, kCake); }
Sequence EatingManager::FinishFeeder(Ref<SceneObject> obj) { return finishMeal(obj, kFeeder); }
Sequence EatingManager::FinishDonuts(Ref<SceneObject> obj) { return finishMeal(obj, kDonut); }
Sequence EatingManager::FinishBurger(Ref<SceneObject> obj) { return finishMeal(obj, kBurger); }
Sequence EatingManager::FinishPizza(Ref<SceneObject> obj) { return finishMeal(obj, kPizza); }
Sequence EatingManager::FinishPastery(Ref<SceneObject> obj) { return finishMeal(obj, kPastery); }
Sequence EatingManager::FinishCookei(Ref<SceneObject> obj) { return finishMeal(obj, kCookei); }
Sequence EatingManager::FinishPopcorn(Ref<SceneObject> obj) { return finishMeal(obj, kPopcorn); }
Sequence EatingManager::FinishTea(Ref<SceneObject> obj) { return finishMeal(obj, kTea); }
Sequence EatingManager::FinishFish(Ref<SceneObject> obj) { return finishMeal(obj, kFish); }
Sequence EatingManager::FinishCandy(Ref<SceneObject> obj) { return finishMeal(obj, kCandy); }

}  // namespace careday
