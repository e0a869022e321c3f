// The feeding manager's panels: five list foods open a panel where the child
// makes the dish (the ice-cream machine, donut glazes, pizza toppings, burger
// layers, the fish machine), and the cake gets its candles blown out.
#include <array>

#include "platform/core/Game.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/AppServices.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/care_day/EatingDrag.h"
#include "scenes/care_day/EatingManager.h"
#include "scenes/care_day/EatingManagerOld.h"
#include "shell/drag/HoldToRun.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr float kPanelTime = 0.5f;
const Vec3 kPanelOpen{1.0f, 1.0f, 1.0f};
const Vec3 kPanelClosed{0.0f, 0.0f, 0.0f};
constexpr float kChosenGrowth = 0.1f;

// A flavour item: child 1 holds the fill at 0, child 2 is the pour.
constexpr int kFlavourFillHolder = 1;
constexpr int kFlavourFill = 0;
constexpr int kFlavourPour = 2;
constexpr int kIceCreamScoop = 0;  // of the finished ice cream

constexpr int kTopBun = 3;  // of the panel's burger
// The top bun sits on the layer chosen last.
struct BunRow {
    int layer;
    Vec3 bunAt;
};
constexpr std::array<BunRow, 3> kBunHeights{{
    {0, Vec3(0.0f, 76.0f, 0.0f)},
    {1, Vec3(0.0f, 87.0f, 0.0f)},
    {2, Vec3(0.0f, 95.0f, 0.0f)},
}};

constexpr int kCandles = 3;
constexpr float kFirstBlowWait = 0.2f;
constexpr float kBlowTime = 0.2f;
constexpr float kBetweenBlows = 0.5f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

Ref<SceneObject> pressedButton(Game& game) { return game.system<UiSelection>().pressed; }

Ref<SceneObject> fillOf(const Ref<SceneObject>& flavour) {
    return flavour->childAt(kFlavourFillHolder)->childAt(kFlavourFill);
}

}  // namespace

// ---- opening and closing ---------------------------------------------------------

void EatingManager::openPanel(const Ref<SceneObject>& panel) {
    bank().GuggleSound->play();
    panel->setShown(true);
    tweenScale(panel, TweenArgs().target(kPanelOpen).time(kPanelTime).ease(EaseKind::linear));
}

// Left shown at scale 0.
void EatingManager::closePanel(const Ref<SceneObject>& panel) {
    tweenScale(panel, TweenArgs().target(kPanelClosed).time(kPanelTime).ease(EaseKind::linear));
}

void EatingManager::mouthOn() { EatingManagerOld::instance->MouthCollider->find<HitBox>()->setEnabled(true); }

void EatingManager::IceCreamTouch(Ref<SceneObject> obj) {
    openPanel(IceCreamZoom);
    ResetTool(obj);
    DisabelTool();
}

void EatingManager::DonutTouch(Ref<SceneObject> obj) {
    openPanel(DonutZoom);
    ResetTool(obj);
    DisabelTool();
}

// The pizza starts bare, in the panel and on the table.
void EatingManager::PizzaTouch(Ref<SceneObject> obj) {
    openPanel(PizzaZoom);
    ResetTool(obj);
    DisabelTool();
    for (int i = 0; i < mainPizza->childTotal(); ++i) mainPizza->childAt(i)->setShown(false);
    for (int i = 0; i < TablePizza->childTotal(); ++i) TablePizza->childAt(i)->setShown(false);
}

// The layers chosen earlier stay.
void EatingManager::BurgerTouch(Ref<SceneObject> obj) {
    openPanel(BurgerZoom);
    ResetTool(obj);
    DisabelTool();
}

void EatingManager::Teaf(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    openPanel(FishZoom);
    ApplyEffect->object().setPosition(collision->position());
    ApplyEffect->play();
    ResetTool(obj);
    DisabelTool();
}

// The list stays locked until the ice cream is eaten.
void EatingManager::IceCreamTick() {
    mouthOn();
    closePanel(IceCreamZoom);
    completion();
    IceCreamEating->setShown(true);
}

// The list stays locked until the donut is eaten.
void EatingManager::DonutTick() {
    completion();
    mouthOn();
    closePanel(DonutZoom);
    TableDonut->setShown(true);
}

void EatingManager::PizzaTick() {
    completion();
    mouthOn();
    closePanel(PizzaZoom);
    TablePizza->setShown(true);
    EnableTool();
}

void EatingManager::BurgerTick() {
    bank().GuggleSound->play();
    mouthOn();
    closePanel(BurgerZoom);
    TableBurger->setShown(true);
    EnableTool();
}

// No sound, and the mouth is left as it is.
void EatingManager::FishTick() {
    closePanel(FishZoom);
    TableFish->setShown(true);
    EnableTool();
}

// ---- the choices -------------------------------------------------------------------

// The pressed button stands out 0.1 larger; its siblings take its normal size.
void EatingManager::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    if (!MathUtil::nearlyEqual(obj->localScale(), tempSize)) {
        const Vec3 normal = obj->localScale();
        for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(normal);
        obj->setLocalScale(normal + Vec3(kChosenGrowth));
        tempSize = obj->localScale();
    }
    bank().GuggleSound->play();
}

void EatingManager::SelectDonut() {
    const Ref<SceneObject> button = pressedButton(game());
    IncreaseSize(button, button->parent());
    ApplyEffect->object().setPosition(button->position());
    ApplyEffect->play();
    TableDonut->find<PictureView>()->picture = button->find<UiPicture>()->picture;
}

// A button whose name is no topping's index ends here, after its highlight.
void EatingManager::SelectPiZZA() {
    const Ref<SceneObject> button = pressedButton(game());
    IncreaseSize(button, button->parent());
    ApplyEffect->object().setPosition(button->position());
    ApplyEffect->play();
    const int i = IndexNamedButton::parse(button->name());
    mainPizza->childAt(i)->setShown(true);
    TablePizza->childAt(i)->setShown(true);
}

// The table burger's bun stays where it is.
void EatingManager::SelectBurger() {
    const Ref<SceneObject> button = pressedButton(game());
    IncreaseSize(button, button->parent());
    ApplyEffect->object().setPosition(button->position());
    ApplyEffect->play();
    const int i = IndexNamedButton::parse(button->name());
    MainBurger->childAt(i)->setShown(true);
    TableBurger->childAt(i)->setShown(true);
    for (const BunRow& row : kBunHeights)
        if (row.layer == i) MainBurger->childAt(kTopBun)->setLocalPosition(row.bunAt);
}

// ---- the ice-cream machine -----------------------------------------------------------

void EatingManager::StartMachine(Ref<SceneObject> obj) {
    isMachine = true;
    IceCreamScroller->scrollHorizontal = false;
    obj->childAt(kFlavourPour)->setShown(true);
    IceCreamEating->childAt(kIceCreamScoop)->find<PictureView>()->picture = fillOf(obj)->find<UiPicture>()->picture;
    startSequence(this, &EatingManager::VibrateOn2, obj);
}

void EatingManager::StopMachine(Ref<SceneObject> obj) {
    isMachine = false;
    IceCreamScroller->scrollHorizontal = true;
    obj->childAt(kFlavourPour)->setShown(false);
    bank().MachineSound->stop();
}

// It fills the held flavour instead of wobbling, and does not stop at the
// full bar: the bar starts again from 0, hidden, and every further 96 ticks
// celebrate again while the flavour is held.
Sequence EatingManager::VibrateOn2(Ref<SceneObject> obj) {
    while (isMachine) {
        co_await wait(HoldToRun::kTickWait);
        game().app().vibrate();
        UiSlider& bar = SatusSlider.get();
        bar.setValue(bar.value() + HoldToRun::kBarStep);
        const Ref<SceneObject> fill = fillOf(obj);
        const float y = fill->localScale().y + HoldToRun::kBarStep;
        fill->setLocalScale(y >= 1.0f ? Vec3(1.0f) : Vec3(1.0f, y, 1.0f));
        SoundSource& sound = bank().MachineSound.get();
        if (!sound.playing()) sound.play();
        if (bar.value() >= HoldToRun::kCompleteAt) {
            bar.object().setShown(false);
            bar.setValue(0.0f);
            FullScreenEffect->play();
            completion();
        }
    }
}

// ---- the cake ------------------------------------------------------------------------

void EatingManager::CakeTouch(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    bank().GuggleSound->play();
    collision->find<PictureView>()->setVisible(true);
    for (int i = 0; i < kCandles; ++i) collision->childAt(i)->setShown(true);
    startSequence(this, &EatingManager::BlowCandle);
    ResetTool(obj);
    DisabelTool();
}

// Blows at 0.2, 0.9 and 1.6 s; the cake can be fed from 1.8 s. The list
// stays locked until it is eaten.
Sequence EatingManager::BlowCandle() {
    co_await wait(kFirstBlowWait);
    for (int i = 0; i < kCandles; ++i) {
        mouth->picture = CircleMouth;
        candleEffect.at(static_cast<std::size_t>(i))->setShown(true);
        co_await wait(kBlowTime);
        mouth->picture = NormalMouth;
        if (i + 1 < kCandles) co_await wait(kBetweenBlows);
    }
    EatingCake->find<ScaleHelper2>()->setEnabled(true);
    EatingCake->find<EatingDrag>()->isStop = false;
}

}  // namespace careday
