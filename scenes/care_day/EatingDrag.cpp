#include "scenes/care_day/EatingDrag.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "scenes/care_day/EatingManager.h"
#include "scenes/care_day/EatingManagerOld.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/MoveHelperGen.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kToolTag = "tool";
constexpr const char* kSpoon = "Spoon";
constexpr const char* kGridCandy = "GridCandy";
constexpr const char* kGridCake = "GridCake";
constexpr const char* kHandGrander = "HandGrander";  // keeps its clip and state machine while dragged
constexpr const char* kMouth = "MouthCollider";
constexpr const char* kIceCreamTag = "iceCream";  // the flavours of the ice-cream machine
constexpr const char* kDoneTag = "done";

constexpr int kSpoonSugarChild = 1;

using DragMotion::switchIfPresent;

EatingManager& feeding() { return EatingManager::instance.get(); }
EatingManagerOld& milk() { return EatingManagerOld::instance.get(); }

// Without a bank, or without its pick sound, the drag goes on silently.
void playPickSound() {
    try {
        SoundsManagerr::instance->PickSound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose.
    }
}

bool matches(EatingDrag::By by, const char* key, const SceneObject& o) {
    return (by == EatingDrag::By::tag ? o.tag() : o.name()) == key;
}

template <std::size_t N>
void runPointerRows(const std::array<EatingDrag::PointerRow, N>& rows, EatingDrag& drag) {
    for (const EatingDrag::PointerRow& row : rows) {
        const SceneObject& item = drag.object();
        if (matches(row.by, row.key, item) && (!row.further || row.further(item))) row.action(drag);
    }
}

bool stillTool(const SceneObject& item) { return item.tag() == kToolTag; }

Ref<SceneObject> itemOf(EatingDrag& drag) { return drag.objectRef(); }

// The bite handlers and the panels' openers that take the food and the mouth.
using Handler = void (EatingManager::*)(Ref<SceneObject>, Ref<SceneObject>);
template <Handler H>
void toFeeding(EatingDrag& drag, Ref<SceneObject> other) {
    (feeding().*H)(drag.objectRef(), other);
}
template <void (EatingManager::*H)(Ref<SceneObject>)>
void itemToFeeding(EatingDrag& drag, Ref<SceneObject>) {
    (feeding().*H)(drag.objectRef());
}

}  // namespace

// The press rows, in order, after the fixed steps of the press.
const std::array<EatingDrag::PointerRow, 5> EatingDrag::kPressRows{{
    // A held list food locks the list's scrolling, so the drag does not scroll it.
    {By::tag, kToolTag, nullptr, [](EatingDrag&) { feeding().ToolScroller->scrollVertical = false; }},
    // The spoon comes out of the sugar jar with sugar on it.
    {By::name, kSpoon, nullptr,
     [](EatingDrag& drag) {
         SceneObject& spoon = drag.object();
         spoon.find<PictureView>()->setVisible(true);
         spoon.childAt(kSpoonSugarChild)->setShown(true);
         spoon.parent()->find<MoveHelperGen>()->setEnabled(false);
     }},
    // A held flavour runs the ice-cream machine.
    {By::tag, kIceCreamTag, nullptr, [](EatingDrag& drag) { feeding().StartMachine(itemOf(drag)); }},
    // The candy icon and the cake icon bring their dish out on the table while held.
    {By::name, kGridCandy, nullptr, [](EatingDrag&) { feeding().tableCandy->setShown(true); }},
    {By::name, kGridCake, nullptr, [](EatingDrag&) { feeding().EatingCake->setShown(true); }},
}};

// Only a release that finds the icon still a list food takes its dish away again.
const std::array<EatingDrag::PointerRow, 3> EatingDrag::kReleaseRows{{
    {By::name, kGridCandy, &stillTool, [](EatingDrag&) { feeding().tableCandy->setShown(false); }},
    {By::name, kGridCake, &stillTool, [](EatingDrag&) { feeding().EatingCake->setShown(false); }},
    {By::tag, kIceCreamTag, nullptr, [](EatingDrag& drag) { feeding().StopMachine(itemOf(drag)); }},
}};

const std::array<EatingDrag::PointerRow, 1> EatingDrag::kReleaseLastRows{{
    // Not while a meal or a panel keeps the list locked: its foods cannot be
    // taken then, and a list that scrolls under them looks like it could.
    {By::tag, kToolTag, nullptr,
     [](EatingDrag&) {
         if (!feeding().listLocked()) feeding().ToolScroller->scrollVertical = true;
     }},
}};

// Every row is tested on every overlap, in this order; the names are such that
// one overlap matches at most one row.
const std::array<EatingDrag::OverlapRow, 27> EatingDrag::kOverlapBegin{{
    // Any food touching the strip jumps home and stays frozen there.
    {nullptr, "Black Strip",
     [](EatingDrag& drag, Ref<SceneObject>) {
         drag.isStop = true;
         drag.isDone = false;
         drag.object().setLocalPosition(drag.startPos);
     }},
    {"shake", kMouth, &toFeeding<&EatingManager::DringShake>},
    {"choclate", kMouth, &toFeeding<&EatingManager::EatChocolate>},
    {"tableFeeder", kMouth, &toFeeding<&EatingManager::dringkMilkk>},
    {"milk", kMouth, [](EatingDrag& drag, Ref<SceneObject>) { milk().MilkTouch(itemOf(drag)); }},
    {"iceCream", kMouth, &itemToFeeding<&EatingManager::IceCreamTouch>},
    {"IceCreamEat", kMouth, &toFeeding<&EatingManager::EatIceCream>},
    {kGridCake, "cake",
     [](EatingDrag& drag, Ref<SceneObject> other) {
         drag.object().setTag(kDoneTag);
         feeding().CakeTouch(itemOf(drag), other);
     }},
    {"cake", kMouth, &toFeeding<&EatingManager::EatCakeF>},
    {"MilkBottle", "Feeder", [](EatingDrag& drag, Ref<SceneObject>) { milk().MilkBottleTouch(itemOf(drag)); }},
    {kSpoon, "Feeder", [](EatingDrag& drag, Ref<SceneObject>) { milk().SpoonTouch(itemOf(drag)); }},
    {"Feeder", "Machine", [](EatingDrag& drag, Ref<SceneObject>) { milk().MachineTouch(itemOf(drag)); }},
    {"Feeder", kMouth,
     [](EatingDrag& drag, Ref<SceneObject> other) {
         drag.object().find<HitBox>()->setEnabled(false);
         feeding().DrinkFeeder(itemOf(drag), other);
     }},
    {"GridDonut", kMouth, &itemToFeeding<&EatingManager::DonutTouch>},
    {"GridPizza", kMouth, &itemToFeeding<&EatingManager::PizzaTouch>},
    {"GridBurger", kMouth, &itemToFeeding<&EatingManager::BurgerTouch>},
    {"TableDonut", kMouth, &toFeeding<&EatingManager::EatDonut>},
    {"tableBurger", kMouth, &toFeeding<&EatingManager::EatBurger>},
    {"tablePizza", kMouth, &toFeeding<&EatingManager::EatPizza>},
    {"GridPastery", kMouth, &toFeeding<&EatingManager::EatPastery>},
    {"GridCookei", kMouth, &toFeeding<&EatingManager::EatCookei>},
    {"GridPopCorn", kMouth, &toFeeding<&EatingManager::EatPopcorn>},
    {"GridTea", kMouth, &toFeeding<&EatingManager::DrinkTea>},
    {"GridFish", kMouth, &toFeeding<&EatingManager::Teaf>},
    {"TableFish", kMouth, &toFeeding<&EatingManager::EatFishh>},
    {kGridCandy, "TableCandies",
     [](EatingDrag& drag, Ref<SceneObject> other) {
         drag.object().setTag(kDoneTag);
         feeding().EnableTableCandy(itemOf(drag), other);
     }},
    {"TableCandies", kMouth, &toFeeding<&EatingManager::EatCandy>},
}};

void EatingDrag::describe(ClassBuilder<EatingDrag>& c) {
    c.field("isStop", &EatingDrag::isStop).field("isDone", &EatingDrag::isDone);
}
CAREDAY_REGISTER(EatingDrag);

void EatingDrag::onFirstFrame() { startPos = object().localPosition(); }

// A food caught while it glides home takes that spot as its new home.
void EatingDrag::onPress() {
    SceneObject& item = object();
    isDone = false;
    playPickSound();
    startPos = item.localPosition();
    switchIfPresent<ScaleHelper2>(item, false);
    switchIfPresent<MoveHelperGen>(item, false);
    switchIfPresent<RotateHelper>(item, false);
    runPointerRows(kPressRows, *this);
}

void EatingDrag::onHold() {
    isDone = false;
    if (isStop) return;
    SceneObject& item = object();
    DragMotion::moveToPointer(item);
    if (item.name() == kHandGrander) return;
    if (Ref<ClipPlayer> clip = item.find<ClipPlayer>()) clip->stop();
    switchIfPresent<MotionMachine>(item, false);
}

void EatingDrag::onRelease() {
    runPointerRows(kReleaseRows, *this);
    playPickSound();
    if (!isStop) isDone = true;
    runPointerRows(kReleaseLastRows, *this);
}

void EatingDrag::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
}

void EatingDrag::onOverlapBegin(Ref<SceneObject> other) {
    for (const OverlapRow& row : kOverlapBegin) {
        const SceneObject& item = object();
        if ((!row.own || item.name() == row.own) && other->name() == row.other) row.action(*this, other);
    }
}

}  // namespace careday
