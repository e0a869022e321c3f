/*
 * Runs the dress-up scene's category panels, bottle animation, scroll arrows and scene changes. A
 * category press reaches ShowGrids, which takes an index from the pressed button's name, slides
 * the matching panel to `pos` and the others away, and leaves CurrentHand and CurrentGrid for
 * MakeUpDrag to use during a drag. MakeUpManager's panels and tools are moved from here too, so
 * its instance must be set before a category is pressed. The bottles run apart from this, on a
 * sequence that restarts itself by name.
 */
#include "scenes/dress_up/DressUpManager.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
constexpr const char* kAnimBottle = "AnimBottle";
constexpr float kBottleWait = 3.0f;
const Vec3 kBottleJitter{0.0f, 0.0f, 4.0f};  // degrees about z
constexpr float kBottleJitterTime = 0.5f;

constexpr float kMoveTime = 0.5f;
const Vec3 kPanelAway{0.0f, -500.0f, 0.0f};      // below `pos`, for the panels of both managers
// The make-up tools, below the view (in their list's units).
const Vec3 kToolAway = Vec3{-2.97f, -5.82f, 0.0f} * MakeUpManager::kToolListUnits;
constexpr float kScrollStep = 0.1f;
constexpr int kScrollbarChild = 2;  // of an arrow button's parent

constexpr const char* kHomeScene = "MainMenu";
constexpr const char* kNextScene = "MakeUp";

TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

// Bounds-checked lookup for indexes that come from button names or a random draw: in a list of 3,
// indexes 0 to 2 pass, while 3 or -1 raises a ScriptFault before the list is touched.
template <class T>
const T& entry(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault("index " + std::to_string(index) + " outside a list of " + std::to_string(list.size()));
    return list[static_cast<std::size_t>(index)];
}
}  // namespace

Ref<DressUpManager> DressUpManager::instance;

void DressUpManager::describe(ClassBuilder<DressUpManager>& c) {
    c.field("Bottles", &DressUpManager::Bottles)
        .field("DecoGrid", &DressUpManager::DecoGrid)
        .field("pos", &DressUpManager::pos)
        .field("Hands", &DressUpManager::Hands)
        .field("CurrentHand", &DressUpManager::CurrentHand)
        .field("CurrentGirl", &DressUpManager::CurrentGirl)
        .field("GridNumber", &DressUpManager::GridNumber)
        .field("clickEffect", &DressUpManager::clickEffect)
        .field("CurrentGrid", &DressUpManager::CurrentGrid)
        .field("ApplyEffect", &DressUpManager::ApplyEffect)
        .field("TailSprite", &DressUpManager::TailSprite)
        .field("Dresses", &DressUpManager::Dresses)
        .field("BridleSpirtes", &DressUpManager::BridleSpirtes)
        .field("NecklaceSpirtes", &DressUpManager::NecklaceSpirtes)
        .field("ItemNumber", &DressUpManager::ItemNumber)
        .method("ShowGrids", &DressUpManager::ShowGrids)
        .method("UpScroller", &DressUpManager::UpScroller)
        .method("DownScroller", &DressUpManager::DownScroller)
        .method("home", &DressUpManager::home)
        .method("Next", &DressUpManager::Next)
        .method("PreveLevel", &DressUpManager::PreveLevel).takesSceneName()
        .method("Up1", &DressUpManager::Up1)
        .method("Down1", &DressUpManager::Down1);
    // onCreate and AnimBottle stop and start the sequence by this name, so it must be registered
    // under the same constant.
    addSequence(c, kAnimBottle, &DressUpManager::AnimBottle);
}
CAREDAY_REGISTER(DressUpManager);

void DressUpManager::onCreate() {
    instance = refAs<DressUpManager>();
    stopByName(this, kAnimBottle);
    startByName(this, kAnimBottle);
}

// One round jitters one randomly picked bottle. The jitter takes 0.5 s and the next round waits 3
// s first, so two bottles do not move at once.
Sequence DressUpManager::AnimBottle() {
    co_await wait(kBottleWait);
    const int i = game().random().rangeInt(0, static_cast<int>(Bottles.size()));
    tweenJitterRotate(entry(Bottles, i), kBottleJitter, kBottleJitterTime);
    // Each round starts the next one afresh, so only one round ever runs.
    stopByName(this, kAnimBottle);
    startByName(this, kAnimBottle);
}

void DressUpManager::ShowGrids() {
    Ref<SceneObject> p = game().system<UiSelection>().pressed;
    // The one number picks both the hand and the panel, so Hands and DecoGrid must list the
    // categories in the same order.
    const int n = IndexNamedButton::parse(p->name());
    clickEffect->object().setPosition(p->position());
    clickEffect->play();
    SoundsManagerr::instance->GuggleSound->play();
    CurrentHand = entry(Hands, n);
    CurrentHand->setShown(false);
    GridNumber = n;
    MakeUpManager& makeUp = MakeUpManager::instance.get();
    // With pos at y = 100 the panels go to y = -400. MakeUpManager's panels get the same target,
    // measured from this manager's pos and not from their own.
    const Vec3 away = pos->localPosition() + kPanelAway;
    for (const Ref<SceneObject>& panel : DecoGrid) tweenMove(panel, linearMove(away, kMoveTime));
    for (const Ref<SceneObject>& panel : makeUp.DecoGrid) tweenMove(panel, linearMove(away, kMoveTime));
    for (const Ref<SceneObject>& tool : makeUp.Tools) tweenMove(tool, linearMove(kToolAway, kMoveTime));
    const Ref<SceneObject>& open = entry(DecoGrid, n);
    // The loop above sent this panel away with the others, so the move to pos has to be given
    // after it.
    tweenMove(open, linearMove(pos->localPosition(), kMoveTime));
    CurrentGrid = open->find<UiScrollView>();
}

void DressUpManager::UpScroller() {
    // The bar is found by its place, child 2 of the arrow's parent, so the order of those children
    // in the scene matters.
    Up1(game().system<UiSelection>().pressed->parent()->childAt(kScrollbarChild)->find<UiScrollbar>());
}

void DressUpManager::DownScroller() {
    Down1(game().system<UiSelection>().pressed->parent()->childAt(kScrollbarChild)->find<UiScrollbar>());
}

// Clamped at the top: from 0.95 a step would give 1.05, and 1 is set. Down1 does the same at 0.
void DressUpManager::Up1(Ref<UiScrollbar> ToolScroller) {
    float value = ToolScroller->value() + kScrollStep;
    if (value >= 1.0f) value = 1.0f;
    ToolScroller->setValue(value);
}

void DressUpManager::Down1(Ref<UiScrollbar> ToolScroller) {
    float value = ToolScroller->value() - kScrollStep;
    if (value <= 0.0f) value = 0.0f;
    ToolScroller->setValue(value);
}

void DressUpManager::home() { game().scenes().load(kHomeScene); }

void DressUpManager::Next() { game().scenes().load(kNextScene); }

void DressUpManager::PreveLevel(std::string LevelName) { game().scenes().load(LevelName); }

}  // namespace careday
