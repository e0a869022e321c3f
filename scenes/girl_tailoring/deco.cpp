/*
 * Runs the decoration panel from button presses: the object name of the pressed button is parsed
 * into an index, and that index picks a panel or a picture. Category buttons go through showGrid,
 * item buttons through placeItem with the table row of their category, and both first resize the
 * pressed button and play a sound. The button is read from UiSelection and not passed in, so these
 * handlers work only while a press is recorded there. ShowButtonGrid comes first, since it brings
 * the category buttons in.
 */
#include "scenes/girl_tailoring/deco.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kHandSpaScene = "Level2C";

constexpr float kRowInTime = 0.5f;
constexpr float kPanelMoveTime = 0.5f;
const Vec3 kClosedPanelOffset{200.0f, 0.0f, 0.0f};  // beyond the open one, parent-relative
const Vec3 kGrowth{0.1f, 0.1f, 0.1f};
constexpr float kFlyTime = 0.3f;
constexpr float kCopyLife = 0.4f;  // 0.1 s at rest on the spot, over the spot's own picture

TweenArgs linearLocalMove(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time).local();
}

template <class T>
const T& entryAt(const std::vector<T>& list, int index, const char* what) {
    // The negative test comes first because the cast would turn -1 into a huge number. With five
    // entries, 0 to 4 pass, and index 5 throws "decogrids has no entry 5 (5 entries)". The result
    // refers into the list itself, so it holds only while the list is unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault(std::string(what) + " has no entry " + std::to_string(index) + " (" +
                          std::to_string(list.size()) + " entries)");
    return list[static_cast<std::size_t>(index)];
}

Ref<SceneObject> pressedButton(Game& game) {
    Ref<SceneObject> pressed = game.system<UiSelection>().pressed;
    // A handler called by other means than a button press ends here with a fault, before anything
    // has been resized or moved.
    if (!pressed) throw ScriptFault("no button pressed");
    return pressed;
}

void playHit() { SoundsManagerr::instance->hitSound->play(); }

}  // namespace

Ref<deco> deco::instance;

// Deco1Func to Deco3Func pick their row by position, so the order of the rows is fixed.
const std::array<deco::DecoRow, 3> deco::kDecoRows{{
    {&deco::Deco1Image, &deco::Deco1ImageSprites, true},
    {&deco::Deco2Image, &deco::Deco2ImageSprites, false},
    {&deco::Deco3Image, &deco::Deco3ImageSprites, false},
}};

void deco::describe(ClassBuilder<deco>& c) {
    c.field("ButtonGrid", &deco::ButtonGrid)
        .field("decogrids", &deco::decogrids)
        .field("RightPos", &deco::RightPos)
        .field("LeftPos", &deco::LeftPos)
        .field("skipButton", &deco::skipButton)
        .field("captureButton", &deco::captureButton)
        .field("Deco1Image", &deco::Deco1Image)
        .field("Deco2Image", &deco::Deco2Image)
        .field("Deco3Image", &deco::Deco3Image)
        .field("Deco1ImageSprites", &deco::Deco1ImageSprites)
        .field("Deco2ImageSprites", &deco::Deco2ImageSprites)
        .field("Deco3ImageSprites", &deco::Deco3ImageSprites)
        .field("DecoPrefabe", &deco::DecoPrefabe);
    c.method("ShowButtonGrid", &deco::ShowButtonGrid)
        .method("showGrid", &deco::showGrid)
        .method("Deco1Func", &deco::Deco1Func)
        .method("Deco2Func", &deco::Deco2Func)
        .method("Deco3Func", &deco::Deco3Func)
        .method("loadLevel2C", &deco::loadLevel2C);
}
CAREDAY_REGISTER(deco);

void deco::onCreate() { instance = refAs<deco>(); }

void deco::ShowButtonGrid() {
    tweenMove(ButtonGrid, TweenArgs()
                              .target(LeftPos->localPosition())
                              .ease(EaseKind::easeOutBounce)
                              .loop(LoopKind::none)
                              .time(kRowInTime)
                              .local());
    // The two buttons appear at once and do not wait for the half-second slide to end.
    skipButton->setShown(true);
    captureButton->setShown(true);
}

void deco::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    // The grown button is recognised by its size, not by its identity. With all buttons at 1.0,
    // pressing A makes it 1.1 and stores 1.1, and pressing A again returns here. Pressing B, still
    // at 1.0, sets the whole row back to 1.0 and then grows B to 1.1.
    if (MathUtil::nearlyEqual(obj->localScale(), tempSize)) return;
    const Vec3 former = obj->localScale();
    // The loop covers the pressed button too, so the growth has to come after it or it would be
    // overwritten.
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(former);
    obj->setLocalScale(former + kGrowth);
    tempSize = obj->localScale();
}

void deco::showGrid() {
    const Ref<SceneObject> pressed = pressedButton(game());
    IncreaseSize(pressed, pressed->parent());
    playHit();
    const Vec3 open = RightPos->localPosition();
    // The panels are all sent to the closed place, 200 units in x beyond the open one, so the code
    // need not remember which was open.
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linearLocalMove(open + kClosedPanelOffset, kPanelMoveTime));
    // Replaces the move the loop gave the same panel.
    tweenMove(entryAt(decogrids, IndexNamedButton::parse(pressed->name()), "decogrids"),
              linearLocalMove(open, kPanelMoveTime));
}

void deco::placeItem(const DecoRow& row) {
    const Ref<SceneObject> pressed = pressedButton(game());
    IncreaseSize(pressed, pressed->parent());
    playHit();
    // Looked up before the dress is touched: a bad index throws and leaves the spot with its
    // former picture.
    const Picture& item = entryAt(this->*row.pictures, IndexNamedButton::parse(pressed->name()), "item pictures");
    PictureView& spot = (this->*row.spot).get();
    spot.picture = item;
    if (row.firstChildToo && spot.object().childTotal() > 0) spot.object().childAt(0)->find<PictureView>()->picture = item;
    // Shown after the picture is set, so a spot that was hidden never appears with an old one.
    spot.object().setShown(true);
    const Ref<SceneObject> copy = game().spawn(DecoPrefabe, pressed->position());
    copy->find<PictureView>()->picture = item;
    // The copy has no parent: its parent-relative target is the spot's world place.
    tweenMove(copy, linearLocalMove(spot.object().position(), kFlyTime));
    // The delay outlasts the 0.3 s flight, so the copy reaches the spot before it goes. Each press
    // has its own copy and its own delay, so quick presses do not cut one another short.
    game().destroy(copy, kCopyLife);
}

void deco::Deco1Func() { placeItem(kDecoRows.at(0)); }
void deco::Deco2Func() { placeItem(kDecoRows.at(1)); }
void deco::Deco3Func() { placeItem(kDecoRows.at(2)); }

void deco::loadLevel2C() { game().scenes().load(kHandSpaScene); }

}  // namespace careday
