// The styling companion after a style is chosen: the comb and brush passes,
// the colour grid built from the style x colour table, and the accessories.
#include "platform/core/Game.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiButton.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// The comb comes in from the right edge and bounces to its place beside the pony.
const Vec3 kCombEntry{9.13f, 0.0f, 0.0f};
const Vec3 kCombPlace{3.74f, 0.14f, 0.0f};
constexpr float kCombEntryTime = 1.0f;
const Vec3 kCombSize{0.3244f, 0.3244f, 0.3244f};
const Vec3 kBrushSize{0.6f, 0.6f, 0.6f};
// Where a finished pass puts the tool away, below the view.
const Vec3 kCombParked{-3.83f, -7.19f, 0.0f};
constexpr float kCombParkTime = 0.5f;
const Vec3 kCombAside{4.0f, -6.0f, 0.0f};
const Vec3 kCombAccessoryPlace{-3.7f, -6.0f, 0.0f};
constexpr float kBounceTime = 1.0f;

// Each touched piece of the body fades the pony's own hair a little.
constexpr float kHairFadePerPiece = 0.02f;

// A pressed style button swells, takes no presses for 1.2 s, and shrinks back.
const Vec3 kButtonSwell{0.1f, 0.1f, 0.1f};
// Shorter than the 0.6 s rest, so the swell has settled before resize reads the button's scale to
// shrink it.
constexpr float kButtonSwellTime = 0.5f;
constexpr float kButtonRestWait = 0.6f;

// Grids, in canvas units.
const Vec3 kStyleGridsAside{-500.0f, 0.0f, 0.0f};
constexpr float kGridMoveTime = 0.5f;
const Vec3 kGridsAway{-1200.0f, 0.0f, 0.0f};
constexpr float kGridsAwayTime = 1.0f;
const Vec3 kColorGridAway{-400.0f, 0.0f, 0.0f};
const Vec3 kOwnStyleGridPlace{210.0f, 260.0f, 0.0f};
constexpr const char* kHideColorGridN = "hideColorGridN";
// As long as one bounce (1 s), so hideColorGridN puts the grid at its final place when its slide
// is due to end.
constexpr float kHideColorGridWait = 1.0f;

const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int kStyleButtonPicture = 0;  // a colour button's child 0 shows its picture

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }
Level1Manager& salon() { return Level1Manager::instance.get(); }

TweenArgs bounceTo(const Vec3& target) {
    return TweenArgs().target(target).local().ease(EaseKind::easeOutBounce).loop(LoopKind::none).time(kBounceTime);
}

// The colour goes through the caller's scratch because tintColor is replaced as a whole. Only
// alpha changes: a view at 0.50 faded by 0.02 ends at 0.48, its red, green and blue as before.
void fadeBy(Rgba& scratch, PictureView& view, float amount) {
    scratch = view.tintColor;
    scratch.a -= amount;
    view.tintColor = scratch;
}

}  // namespace

// Style s (0 to 14) has the lists numbered s + 1; any other number the first.
const std::array<Level1B::ColourRow, 15> Level1B::kColourRows{{
    {&Level1B::headColor1, &Level1B::headColor1n},
    {&Level1B::headColor2, &Level1B::headColor2n},
    {&Level1B::headColor3, &Level1B::headColor3n},
    {&Level1B::headColor4, &Level1B::headColor4n},
    {&Level1B::headColor5, &Level1B::headColor5n},
    {&Level1B::headColor6, &Level1B::headColor6n},
    {&Level1B::headColor7, &Level1B::headColor7n},
    {&Level1B::headColor8, &Level1B::headColor8n},
    {&Level1B::headColor9, &Level1B::headColor9n},
    {&Level1B::headColor10, &Level1B::headColor10n},
    {&Level1B::headColor11, &Level1B::headColor11n},
    {&Level1B::headColor12, &Level1B::headColor12n},
    {&Level1B::headColor13, &Level1B::headColor13n},
    {&Level1B::headColor14, &Level1B::headColor14n},
    {&Level1B::headColor15, &Level1B::headColor15n},
}};

const std::vector<Picture>& Level1B::colourList(int style, bool head) const {
    // The range test comes before the cast to an unsigned index, so the look-up below cannot
    // throw. Style 14 reads row 14, while -1 and 15 both read row 0.
    const bool inTable = style >= 0 && static_cast<std::size_t>(style) < kColourRows.size();
    const ColourRow& row = kColourRows.at(inTable ? static_cast<std::size_t>(style) : 0);
    // The rows hold pointers to members, so the result refers to this object's own list and copies
    // no pictures.
    return this->*(head ? row.head : row.body);
}

// ---- choosing a style or a colour ------------------------------------------------------

void Level1B::SelectStyle() {
    // Without a pressed widget this faults here, before any state has changed.
    const Ref<SceneObject> button = pressedButton(game());
    TouchEffect->object().setPosition(button->position());
    bank().GuggleSound->play();
    TouchEffect->play();
    isStyling = true;
    // Must be set before ChooseStyle runs, which uses this number as the index into the style
    // lists.
    CurrentHairStyle = IndexNamedButton::parse(button->name());
    comb->setShown(true);

    Level1Manager& m = salon();
    SceneObject& layers = (m.isSecondActivity ? StylesGrandParent2 : StylesGrandParent).get();
    SceneObject& pieces = (m.isSecondActivity ? maskParent3 : maskParent2).get();
    layers.setShown(true);
    pieces.setShown(true);
    // Masks left on by an earlier, unfinished pass would show parts of the new style before the
    // comb reaches them.
    rearmPieces(pieces);

    PictureView& tool = comb->find<PictureView>().get();
    tool.picture = isColorDone ? BrushSprite : CombSprite;
    comb->setLocalScale(isColorDone ? kBrushSize : kCombSize);
    // The comb is put at the entry point on each press, so it flies in again even when it already
    // stands beside the pony. It is armed without waiting for the flight to end.
    comb->setPosition(kCombEntry);
    tweenMove(comb, TweenArgs()
                        .target(kCombPlace)
                        .local()
                        .ease(EaseKind::easeOutBounce)
                        .loop(LoopKind::none)
                        .time(kCombEntryTime));
    armComb(comb.get(), true);
    restartCount();
    UpperLayer->object().setShown(true);
    UpperLayer2->object().setShown(true);
    // After a style-tool pass the current body style and its companions start invisible. Otherwise
    // both lower layers return to full opacity, because StyleMaskCollider2 fades the two of them
    // whichever activity runs.
    if (isBack) {
        for (PictureView* view : layerAndCompanions(LowerLayer2.get())) setAlpha(cl, *view, 0.0f);
    } else {
        LowerLayer2->tintColor = kWhite;
        LowerLayer->tintColor = kWhite;
    }
    ChooseStyle(button);

    tweenScale(button, linearTo(button->localScale() + kButtonSwell, kButtonSwellTime));
    // A second press during the swell would add another 0.1 to a scale still in motion, and the
    // two resize runs would no longer bring the button back to its first size.
    button->find<UiButton>()->clickable = false;
    startSequence(this, &Level1B::resize, button);
}

Sequence Level1B::resize(Ref<SceneObject> obj) {
    co_await wait(kButtonRestWait);
    // The target is taken from the scale at this moment: a button of 1.0 has grown to 1.1 and
    // returns to 1.0.
    tweenScale(obj, linearTo(obj->localScale() - kButtonSwell, kButtonSwellTime));
    co_await wait(kButtonRestWait);
    obj->find<UiButton>()->clickable = true;
}

void Level1B::ChooseStyle(Ref<SceneObject> go) {
    CurrentColor = IndexNamedButton::parse(go->name());
    restartCount();
    const Level1Manager& m = salon();
    // Once the colour grid is in, the button's own picture is the style in its colour.
    auto chosen = [&](const std::vector<Picture>& styles) -> Picture {
        // The number on a colour button is a colour, not a style, so the picture comes from the
        // button itself, where changeGrid put it. Before that stage the style number picks from
        // the list, and a number outside the list faults.
        if (isColorDone) return go->childAt(kStyleButtonPicture)->find<UiPicture>()->picture;
        return at(styles, CurrentHairStyle);
    };
    // The body activity writes to the second pair of layers and the head activity to the first.
    // With neither flag set, no layer changes.
    if (m.isFirstActivity) UpperLayer2->picture = chosen(StylePart1);
    if (m.isSecondActivity) UpperLayer->picture = chosen(StylePart1N);
}

// ---- the comb and brush passes -------------------------------------------------------------

void Level1B::StyleMaskCollider2(Ref<SceneObject> collision) {
    const int bodyPieces = maskParent2->childTotal();
    // One piece's share of the full bar: with 40 body pieces each touch adds 0.025 to the bar and
    // takes 0.025 from the alpha of both lower layers.
    const float step = 1.0f / static_cast<float>(bodyPieces);
    TouchEffect->object().setPosition(collision->position());
    TouchEffect->play();
    // The mask uncovers the new style at this piece, while the fades further down thin out the old
    // one.
    collision->find<RevealMask>()->setEnabled(true);
    ++StyleMaskCounter;
    playUnlessPlaying(bank().CombSound);

    // The bar counts body pieces in both activities; completion counts the activity's own.
    UiSlider& bar = statusSlider.get();
    bar.object().setShown(true);
    bar.setValue(bar.value() + step);
    Level1Manager& m = salon();
    if (m.isFirstActivity) {
        for (const Ref<SceneObject>& hair : UniCornHairs) fadeBy(cl, hair->find<PictureView>().get(), kHairFadePerPiece);
        limit = bodyPieces;
    } else {
        limit = maskParent3->childTotal();
    }
    fadeBy(cl, LowerLayer.get(), step);
    fadeBy(cl, LowerLayer2.get(), step);

    // With 40 pieces the pass ends at the 35th touch. Everything below runs once per pass, since
    // restartCount puts the counter back to 0.
    if (!passComplete(StyleMaskCounter, limit)) return;
    // Disarmed before it slides away, so the tool touches no more pieces on its way out and does
    // not start a new count.
    armComb(comb.get(), false);
    tweenMove(comb, linearTo(kCombParked, kCombParkTime).local());
    restartCount();
    FullScreenEffect->play();
    m.PlayEffect();
    isBack = false;
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
    // Needed because the pass ends with a few pieces untouched and the old style only partly
    // faded. This swaps the finished style in whole.
    ResetLayers2();
    (isColorDone ? ColorDoneButton : done2)->setShown(true);
    for (Ref<SceneObject> Level1Manager::*drops : {&Level1Manager::waterDropParent, &Level1Manager::ShamoDropParent,
                                                   &Level1Manager::spongeDropParent, &Level1Manager::waterDropParent2})
        (m.*drops)->setShown(false);
    Tail->setShown(false);
    m.ScessorMaskParent->setShown(false);
}

// The revealed style becomes the current one and the pieces are armed again.
void Level1B::ResetLayers2() {
    if (salon().isFirstActivity) {
        PictureView& lower = LowerLayer2.get();
        lower.object().setShown(true);
        // The copy into the lower layer keeps the new style on the pony: rearming the pieces turns
        // off the masks that revealed the upper one. The alpha goes back to full, as the pass had
        // faded this layer.
        lower.picture = UpperLayer2->picture;
        rearmPieces(maskParent2.get());
        for (const Ref<SceneObject>& hair : UniCornHairs) hair->setShown(false);
        lower.tintColor = kWhite;
    } else {
        PictureView& lower = LowerLayer.get();
        lower.object().setShown(true);
        lower.picture = UpperLayer->picture;
        rearmPieces(maskParent3.get());
        Tail->setShown(false);
        lower.tintColor = kWhite;
    }
}

// ---- grids -------------------------------------------------------------------------------

void Level1B::StyleDone() {
    done2->setShown(false);
    // From here SelectStyle hands out the brush, and ChooseStyle takes its picture from the
    // pressed button.
    isColorDone = true;
    Level1Manager& m = salon();
    const Vec3 aside = m.StyleGridPos->localPosition() + kStyleGridsAside;
    for (const Ref<SceneObject>& grid : {m.StyleGrid, m.StyleGrid2}) {
        grid->setShown(true);
        tweenMove(grid, linearTo(aside, kGridMoveTime).local());
    }
    statusSlider->object().setShown(false);
    if (m.isSecondActivity) {
        Tail->setShown(false);
    } else {
        for (const Ref<SceneObject>& hair : UniCornHairs) hair->setShown(false);
    }
    // The list is picked now, while CurrentHairStyle still holds the style. The next press handled
    // by SelectStyle overwrites it with that button's number.
    changeGrid(colourList(CurrentHairStyle, m.isSecondActivity));
    ColorGrid1->setShown(true);
    tweenMove(ColorGrid1, linearTo(m.StyleGridPos->localPosition(), kGridMoveTime).local());
}

void Level1B::changeGrid(const std::vector<Picture>& headColor) {
    for (std::size_t i = 0; i < headColor.size(); ++i) {
        // Each picture needs an image of its own: with 6 pictures and 4 images, the first 4 are
        // filled and the fifth faults. Images beyond the end of a shorter list keep the picture
        // and visibility they had.
        const Ref<SceneObject>& image = at(ColorImages, static_cast<int>(i));
        image->find<UiPicture>()->picture = headColor.at(i);
        image->setShown(true);
    }
}

// Brings in the manager's second colour bar in place of the style grid. Unlike StyleDone it leaves
// isColorDone alone, so the comb does not turn into the brush.
void Level1B::STyleDonnnn() {
    Level1Manager& m = salon();
    tweenMove(m.ColorBar2, bounceTo(m.StyleGridPos->localPosition()));
    done2->setShown(false);
    tweenMove(m.StyleGrid, linearTo(m.StyleGridPos->localPosition() + kStyleGridsAside, kGridMoveTime).local());
    FullScreenEffect->play();
    tweenMove(comb, bounceTo(kCombAside));
}

void Level1B::showAccessory2() {
    ColorDoneButton->setShown(false);
    Level1Manager& m = salon();
    for (const Ref<SceneObject>& grid : {m.toolGrid, m.toolGrid2, m.StyleGrid, m.StyleGrid2, ColorGrid1})
        tweenMove(grid, linearTo(kGridsAway, kGridsAwayTime).local());
    // The place the style grid used is free once the grids above leave, and the accessory panel of
    // the running activity takes it. Anything but the first activity gets the head panel.
    tweenMove(m.isFirstActivity ? Acess1 : Acess2, linearTo(m.StyleGridPos->localPosition(), kGridMoveTime).local());
}

// A spot takes every accessory dropped on it; the last one stays.
void Level1B::ChangeAccessory(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    PictureView& spot = collision->find<PictureView>().get();
    PictureView& carried = obj->find<PictureView>().get();
    spot.setVisible(true);
    spot.picture = carried.picture;
    SoundsManagerr& sounds = bank();
    sounds.CompletionSound->play();
    sounds.speakingSound();
    salon().PlayEffect();
    // Only the carried picture is hidden, after the spot has copied it; the dragged object itself
    // stays active.
    carried.setVisible(false);
}

void Level1B::showStyle() {
    tweenMove(ColorGrid, bounceTo(kColorGridAway));
    // This is the companion's own StyleGrid, not the manager's field of the same name that
    // StyleDone moves.
    tweenMove(StyleGrid, bounceTo(kOwnStyleGridPlace));
}

void Level1B::showAccessory() {
    tweenMove(ColorGrid, bounceTo(kColorGridAway));
    tweenMove(comb, bounceTo(kCombAccessoryPlace));
    // Clears every move on the grid, the one just started included, so that a single fresh bounce
    // is left to run.
    stopTweens(ColorGrid);
    tweenMove(ColorGrid, bounceTo(kColorGridAway));
    tweenMove(ColorGrid2, bounceTo(kColorGridAway));
    // A second press restarts the one-second wait instead of leaving two sequences running side by
    // side.
    stopByName(this, kHideColorGridN);
    startByName(this, kHideColorGridN);
}

Sequence Level1B::hideColorGridN() {
    co_await wait(kHideColorGridWait);
    // Sets the place outright, so the grid ends there even if its bounce was cut short.
    ColorGrid->setLocalPosition(kColorGridAway);
    tweenMove(ColorGrid2, bounceTo(kColorGridAway));
}

// Reloads whichever scene is active, whereas the manager's Replay loads a fixed scene.
void Level1B::Replay() { game().scenes().load(game().scenes().activeName()); }

}  // namespace careday
