// The stable's close: the decoration panel and feeding the horse.
#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/horse_house/Level5Drag.h"
#include "scenes/horse_house/Level5Manager.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/HeartBeatAnimationEffect.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// Handles button presses from two panels and a food queue. The button handlers take no argument:
// they read the pressed button from UiSelection, then get an index from its name or a picture from
// its first child. In decoration, showGrid stores the open panel in gridNumber and ChangeFirstDeco
// uses that number to choose the spot to fill. In feeding, SelectFood, the arrows, EatFood and
// hideFood share EatenFood, FoodList, foodCounter and onTable_, so whatever removes a queue entry
// must also correct the cursor. EatFood sets isEating and starts hideFood, which clears it and
// serves the next food.
constexpr const char* kStableScene = "Level5";
constexpr float kSlideTime = 0.5f;

// Decoration.
constexpr float kParkedPanelDrop = 500.0f;
const Vec3 kGridAway{1500.0f, 0.0f, 0.0f};
constexpr float kFlyTime = 0.3f;
// Longer than kFlyTime, so the copy finishes its flight and rests for about 0.1 s before it is
// destroyed.
constexpr float kFlyLife = 0.4f;
constexpr int kLookChild = 0;  // an item or food button's picture

// The food panel.
constexpr float kAside = 200.0f;
// As long as kSlideTime, so the scroll starts when the panel's slide is due to end.
constexpr float kScrollWait = 0.5f;
constexpr float kScrollTime = 0.5f;
const Vec3 kHorseAtTheTable{-2.62f, -1.0f, 0.0f};
const Vec3 kToTheMouth{0.3f, 2.0f, 0.0f};
constexpr float kEatTime = 4.0f;
// Must stay longer than kEatTime: the food shrinks for 4 s, then hideFood waits out one more
// second before it resets the object.
constexpr float kEatingTime = 5.0f;
constexpr const char* kHideFood = "hideFood";
constexpr float kScrollStep = 0.01f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Targets are in the parent's space, so callers pass local positions; a world position fits only
// an object without a parent.
TweenArgs linear(const Vec3& to, float time = kSlideTime) {
    return TweenArgs().target(to).time(time).ease(EaseKind::linear).loop(LoopKind::none).local();
}

void boxOn(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }

Picture lookOf(const Ref<SceneObject>& button) { return button->childAt(kLookChild)->find<UiPicture>()->picture; }

Ref<SceneObject> pressedButton(Game& game) { return game.system<UiSelection>().pressed; }

// The food on the table, where it is served: in place, full size, ready to drag.
void putOnTheTable(const Ref<SceneObject>& food) {
    // EatFood leaves the object moved to the mouth, scaled to zero, with its box off and isStop
    // set. Each of these has to be undone here, or the next food would be invisible or could not
    // be dragged.
    food->setLocalPosition(Vec3(0.0f));
    food->setLocalScale(Vec3(1.0f));
    boxOn(food, true);
    food->find<Level5Drag>()->isStop = false;
    food->setShown(true);
}

void setPicture(const Ref<SceneObject>& o, const Picture& p) { o->find<PictureView>()->picture = p; }

}  // namespace

// ---- decoration ---------------------------------------------------------------------

void Level5Manager::showGrid() {
    const Ref<SceneObject> pressed = pressedButton(game());
    const Vec3 parked = RightPos->localPosition() - Vec3(0.0f, kParkedPanelDrop, 0.0f);
    // Every panel is sent down, including the one about to open, so no record of the previous
    // panel is needed. The chosen panel then gets its own move, which has to come after this loop.
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linear(parked));
    const int index = IndexNamedButton::parse(pressed->name());
    tweenMove(decogrids.at(static_cast<std::size_t>(index)), linear(RightPos->localPosition()));
    tweenMove(buttonGrid, linear(Leftpos->localPosition() + kGridAway));
    gridNumber = index;
}

// The order is the link between panel and spot: entry n is the spot for panel n, so gridNumber 3
// fills FirstImage03. Reordering the entries would send items to the wrong spots.
const std::array<Ref<SceneObject> Level5Manager::*, 14> Level5Manager::kFirstImages{{
    &Level5Manager::FirstImage0, &Level5Manager::FirstImage01, &Level5Manager::FirstImage02,
    &Level5Manager::FirstImage03, &Level5Manager::FirstImage04, &Level5Manager::FirstImage05,
    &Level5Manager::FirstImage06, &Level5Manager::FirstImage07, &Level5Manager::FirstImage08,
    &Level5Manager::FirstImage09, &Level5Manager::FirstImage010, &Level5Manager::FirstImage011,
    &Level5Manager::FirstImage012, &Level5Manager::FirstImage013,
}};

void Level5Manager::ChangeFirstDeco() {
    // A panel number outside 0 to 13 has no spot here, and the press is ignored.
    if (gridNumber < 0 || gridNumber >= static_cast<int>(kFirstImages.size())) return;
    gen(pressedButton(game()), this->*kFirstImages.at(static_cast<std::size_t>(gridNumber)));
}

void Level5Manager::gen(Ref<SceneObject> button, Ref<SceneObject> target) {
    hitAt(button->position());
    bank().hitSound->play();
    const Picture look = lookOf(button);
    target->setShown(true);
    // A spot may show its picture through a UI widget or a world view, so both are looked up and
    // whichever exists is set. The spot changes at once, without waiting for the flying copy.
    if (Ref<UiPicture> ui = target->find<UiPicture>()) ui->picture = look;
    if (Ref<PictureView> view = target->find<PictureView>()) view->picture = look;
    flyCopy(button, look, target->position());
}

void Level5Manager::flyCopy(const Ref<SceneObject>& from, const Picture& look, const Vec3& to) {
    const Ref<SceneObject> copy = game().spawn(DecoPrefabe, from->position());
    setPicture(copy, look);
    // The copy has no parent: the world spot is its own.
    tweenMove(copy, linear(to, kFlyTime));
    game().destroy(copy, kFlyLife);
}

void Level5Manager::ChangeFirstDeco2() {
    const Ref<SceneObject> pressed = pressedButton(game());
    hitAt(pressed->position());
    bank().hitSound->play();
    FirstImage2->object().setShown(true);
    // The number in the button's name is the index into the sprite list, so names and list order
    // must agree; at() throws for an index beyond the list.
    FirstImage2->picture = FirstImageSprites2.at(static_cast<std::size_t>(IndexNamedButton::parse(pressed->name())));
}

void Level5Manager::ChangeFirstDeco3() {
    const Ref<SceneObject> pressed = pressedButton(game());
    hitAt(pressed->position());
    FirstImage3->object().setShown(true);
    FirstImage3->picture = FirstImageSprites3.at(static_cast<std::size_t>(IndexNamedButton::parse(pressed->name())));
    bank().hitSound->play();
}

// ---- the food panel ---------------------------------------------------------------------

void Level5Manager::ShowFood() {
    FoodCounter->object().setShown(true);
    sbbbbbb->setValue(0.0f);
    // The corner buttons step aside for the panel once, from where the scene put them.
    if (cornerHomes_.empty())
        for (const Ref<SceneObject>& b : {homeButton, nexxtButton, BackButton}) cornerHomes_.push_back(b->localPosition());
    const std::array<Ref<SceneObject>, 3> corner{homeButton, nexxtButton, BackButton};
    // Positions are worked out from the stored homes, not the current ones, so opening the panel
    // again does not push the buttons further. A home at x 300 gives 100 every time. This array
    // and cornerHomes_ must keep the same order.
    for (std::size_t i = 0; i < corner.size(); ++i)
        corner.at(i)->setLocalPosition(cornerHomes_.at(i) - Vec3(kAside, 0.0f, 0.0f));
    tweenMove(FoodParent, linear(Vec3(0.0f)));
    tweenMove(FoodGrid, linear(RightPos->localPosition() - Vec3(kAside, 0.0f, 0.0f)));
    foodDoneButton->setShown(true);
    tweenMove(buttonGrid, linear(Leftpos->localPosition() - Vec3(kAside, 0.0f, 0.0f)));
    for (const Ref<SceneObject>& panel : decogrids)
        tweenMove(panel, linear(RightPos->localPosition() + Vec3(kAside, 0.0f, 0.0f)));
    startSequence(this, &Level5Manager::sliderr);
}

Sequence Level5Manager::sliderr() {
    co_await wait(kScrollWait);
    tweenValue(objectRef(), TweenArgs()
                                .from(0.0f)
                                .to(1.0f)
                                .time(kScrollTime)
                                .ease(EaseKind::linear)
                                .onValue(this, &Level5Manager::tweenOnUpdateCallBack1));
}

void Level5Manager::tweenOnUpdateCallBack1(float value) { sbbbbbb->setValue(value); }

void Level5Manager::SelectFood() {
    const Ref<SceneObject> pressed = pressedButton(game());
    bank().hitSound->play();
    if (isEating) return;
    // Read before setShown(true) below, which would make the table look occupied every time.
    const bool tableWasEmpty = !EatenFood->shownSelf();
    tweenMove(FoodTable, linear(Vec3(0.0f)));
    tweenMove(horse, linear(kHorseAtTheTable));
    EatenFood->setShown(true);
    hitAt(EatenFood->position());
    hitAt(pressed->position());
    FoodHand->setShown(true);
    EatenFood->find<ScaleHelper2>()->setEnabled(true);
    putOnTheTable(EatenFood);
    tweenMove(buttonGrid, linear(Leftpos->localPosition() - Vec3(kAside, 0.0f, 0.0f)));
    const Picture food = lookOf(pressed);
    // An empty table serves the chosen food at once; otherwise it waits its turn.
    if (tableWasEmpty) {
        setPicture(EatenFood, food);
        // This food never enters FoodList, so -1 tells EatFood that there is no entry to erase,
        // and the count shown leaves it out.
        onTable_ = -1;
    } else {
        FoodList.push_back(food);
    }
    flyCopy(pressed, food, EatenFood->position());
    showCount();
}

void Level5Manager::showCount() {
    FoodCounter->object().setShown(true);
    FoodCounter->text = std::to_string(FoodList.size());
}

void Level5Manager::EatFood(Ref<SceneObject> obj) {
    boxOn(leftButton, false);
    boxOn(rightbutton, false);
    FoodHand->setShown(false);
    isEating = true;
    // The food eaten leaves the queue, if it came from there; the cursor keeps its entry.
    if (onTable_ >= 0 && onTable_ < static_cast<int>(FoodList.size())) {
        FoodList.erase(FoodList.begin() + onTable_);
        // Erasing shifts later entries down by one. With A, B, C queued, two calls of Left put B
        // on the table with onTable_ 1 and the cursor at 2; eating B leaves A, C and moves the
        // cursor to 1, still at C.
        if (foodCounter > onTable_) --foodCounter;
    }
    // Cleared so that the same index cannot erase another entry at the next meal.
    onTable_ = -1;
    showCount();
    boxOn(obj, false);
    obj->find<Level5Drag>()->isStop = true;
    tweenMove(obj, linear(kToTheMouth));
    tweenScale(obj, TweenArgs().target(Vec3(0.0f)).time(kEatTime).ease(EaseKind::linear));
    // Started by name, so the string must match the name under which hideFood is bound. The
    // sequence works on EatenFood, not on obj.
    startByName(this, kHideFood);
}

Sequence Level5Manager::hideFood() {
    co_await wait(kEatingTime);
    // Ends any move or scale still running before putOnTheTable sets position and size, since a
    // live tween would overwrite them.
    stopTweens(EatenFood);
    EatenFood->setShown(false);
    isEating = false;
    boxOn(leftButton, true);
    boxOn(rightbutton, true);
    // With nothing queued the food stays hidden, which is how SelectFood knows to serve the next
    // choice directly.
    if (FoodList.empty()) co_return;
    setPicture(EatenFood, FoodList.front());
    FoodHand->setShown(true);
    putOnTheTable(EatenFood);
    // The served entry is removed at once, so onTable_ stays -1 and EatFood will not erase a
    // second one. The cursor drops by one to follow its entry, but not below 0.
    FoodList.erase(FoodList.begin());
    if (foodCounter > 0) --foodCounter;
    showCount();
}

void Level5Manager::Left() {
    // The cursor ends one past the entry shown, so it can equal the queue's length. At the end of
    // the queue the picture and onTable_ stay as they are, and the food is only put back in place.
    if (foodCounter < static_cast<int>(FoodList.size())) {
        setPicture(EatenFood, FoodList.at(static_cast<std::size_t>(foodCounter)));
        onTable_ = foodCounter;
        ++foodCounter;
    }
    putOnTheTable(EatenFood);
}

void Level5Manager::Right() {
    try {
        const int length = static_cast<int>(FoodList.size());
        game().log().line("foodCounter " + std::to_string(foodCounter) + " of " + std::to_string(length));
        // The cursor is lowered before the lookup, so 1 to length gives a valid index: with two
        // foods and the cursor at 2, entry 1 is shown. At 0 the picture stays.
        if (foodCounter >= 1 && foodCounter <= length) {
            game().log().line("foodCounter was " + std::to_string(foodCounter));
            --foodCounter;
            setPicture(EatenFood, FoodList.at(static_cast<std::size_t>(foodCounter)));
            onTable_ = foodCounter;
        }
    } catch (const std::exception&) {
        // Swallowed on purpose: the arrow only puts the food back.
    }
    putOnTheTable(EatenFood);
}

void Level5Manager::Up() {
    // A full run from 0 to 1 takes about a hundred calls at 0.01 each.
    if (sb->value() < 1.0f) sb->setValue(sb->value() + kScrollStep);
}

void Level5Manager::Down() {
    if (sb->value() > 0.0f) sb->setValue(sb->value() - kScrollStep);
}

// None of the moves made by ShowFood or SelectFood is reversed here; closing relies wholly on
// loading the stable scene again.
void Level5Manager::HideFoodSystem() { game().scenes().load(kStableScene); }

}  // namespace careday
