/*
 * Runs a hair salon level in which a tapped style or colour is first laid over the girl's present
 * hair and then rubbed in, piece by piece. A choice loads the new pictures, brings in the comb or
 * the brush and arms the mask pieces. The collider handlers then count touched pieces and fill the
 * bar, and the last piece copies the new look onto the worn layers and clears the counters for the
 * next choice. A colour is looked up by the current style, so the style choice decides which
 * tables the colour handler reads.
 */
#include "scenes/girl_salon/level2HairManager.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/services/MathUtil.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"

namespace careday {

namespace {

constexpr float kPanelMoveTime = 0.5f;
constexpr float kToolMoveTime = 0.5f;
const Vec3 kToolAway{-20.0f, 0.0f, 0.0f};     // world, out of view
const Vec3 kCombPlace{-3.4f, -1.7f, 0.0f};    // world
const Vec3 kBrushPlace{-3.5f, -1.59f, 0.0f};  // world
const Vec3 kUpperLayerPlace{0.54f, 0.17f, 0.0f};
const Vec3 kFrontPlaceStyling{0.18f, -0.49f, 0.0f};
const Vec3 kFrontPlaceColouring{0.25f, 0.17f, 0.0f};

// A fixed step, not derived from the number of pieces: the old look would be fully clear after 50
// touches, since 50 * 0.02 = 1.
constexpr float kAlphaPerPiece = 0.02f;
constexpr float kGrowStep = 0.1f;  // a chosen style item grows by this on each axis

// Styles 6 and 7 wear their second picture behind the girl.
constexpr int kBehindStyleA = 6;
constexpr int kBehindStyleB = 7;
constexpr int kBehindOrder = -2;
constexpr int kWornSecondOrder = 27;
constexpr int kNewSecondOrder = 29;

constexpr float kBlinkWait = 0.2f;

const Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

bool wornBehind(int style) { return style == kBehindStyleA || style == kBehindStyleB; }

// Takes the anchor's parent-relative position at the moment of the call and uses it as the panel's
// own, so panel and anchor need parents with the same placement for the two to meet.
TweenArgs panelMove(const Ref<SceneObject>& anchor) {
    return TweenArgs()
        .target(anchor->localPosition())
        .local()
        .ease(EaseKind::linear)
        .loop(LoopKind::none)
        .time(kPanelMoveTime);
}

// Has no local() call, unlike panelMove: the tool places above are world positions.
TweenArgs toolMove(const Vec3& world) {
    return TweenArgs().target(world).ease(EaseKind::easeOutBounce).loop(LoopKind::none).time(kToolMoveTime);
}

// Object names are numbers chosen by the scene data; a number with no entry
// ends the handler here, with the steps before it done.
template <class T>
const T& entryAt(const std::vector<T>& list, int index, const char* what) {
    // The negative test must come first, because the cast would turn -1 into a huge unsigned
    // number. With 9 entries, index 8 passes and 9 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault(std::string(what) + " has no entry " + std::to_string(index) + " (" +
                          std::to_string(list.size()) + " entries)");
    return list[static_cast<std::size_t>(index)];
}

// Works on its own copy, so the colour passed in keeps its alpha until the caller stores the
// result.
Rgba withAlpha(Rgba colour, float alpha) {
    colour.a = alpha;
    return colour;
}

PictureView& viewOf(const Ref<SceneObject>& o) { return o->find<PictureView>().get(); }

}  // namespace

// Assigned in onFirstFrame, so it can't be relied on before that; a later manager's first frame
// replaces it.
Ref<level2HairManager> level2HairManager::instance;

void level2HairManager::describe(ClassBuilder<level2HairManager>& c) {
    // Each string is tied to its member only by this line. Renaming a member leaves the registered
    // name as it was, so odd spellings here must stay in step with whatever looks them up.
    c.field("colorPos", &level2HairManager::colorPos)
        .field("gridPos", &level2HairManager::gridPos)
        .field("gridbackPos", &level2HairManager::gridbackPos)
        .field("fronthairGrid", &level2HairManager::fronthairGrid)
        .field("backthairGrid", &level2HairManager::backthairGrid)
        .field("frontBtn", &level2HairManager::frontBtn)
        .field("backBtn", &level2HairManager::backBtn)
        .field("colorGrid", &level2HairManager::colorGrid)
        .field("colorBtn", &level2HairManager::colorBtn)
        .field("hairFrontlayer", &level2HairManager::hairFrontlayer)
        .field("hairDownlayer", &level2HairManager::hairDownlayer)
        .field("hairCurlingLayer", &level2HairManager::hairCurlingLayer)
        .field("FrontHair", &level2HairManager::FrontHair)
        .field("CurrentStyle", &level2HairManager::CurrentStyle)
        .field("alphaValue", &level2HairManager::alphaValue)
        .field("cl", &level2HairManager::cl)
        .field("Comb", &level2HairManager::Comb)
        .field("colorScroller", &level2HairManager::colorScroller)
        .field("frontScroller", &level2HairManager::frontScroller)
        .field("backScroller", &level2HairManager::backScroller)
        .field("tempSize", &level2HairManager::tempSize)
        .field("statusSlider", &level2HairManager::statusSlider)
        .field("cl2", &level2HairManager::cl2)
        .field("maskCounter", &level2HairManager::maskCounter)
        .field("CurrentStyle2", &level2HairManager::CurrentStyle2)
        .field("MaskParent", &level2HairManager::MaskParent)
        .field("downLayer", &level2HairManager::downLayer)
        .field("fullScreenEffect", &level2HairManager::fullScreenEffect)
        .field("completeionSound", &level2HairManager::completeionSound)
        .field("FronthairPos", &level2HairManager::FronthairPos)
        .field("downLayerPos", &level2HairManager::downLayerPos)
        .field("frontPos", &level2HairManager::frontPos)
        .field("downPos", &level2HairManager::downPos)
        .field("brush", &level2HairManager::brush)
        .field("frontHairColor", &level2HairManager::frontHairColor)
        .field("lowerlayerColor", &level2HairManager::lowerlayerColor)
        .field("CurrentColor", &level2HairManager::CurrentColor)
        .field("statenerTool", &level2HairManager::statenerTool)
        .field("UpperLayerPsition", &level2HairManager::UpperLayerPsition)
        .field("frontHairColor1", &level2HairManager::frontHairColor1)
        .field("lowerHairColor1", &level2HairManager::lowerHairColor1)
        .field("frontHairColor2", &level2HairManager::frontHairColor2)
        .field("lowerHairColor2", &level2HairManager::lowerHairColor2)
        .field("frontHairColor3", &level2HairManager::frontHairColor3)
        .field("lowerHairColor3", &level2HairManager::lowerHairColor3)
        .field("frontHairColor4", &level2HairManager::frontHairColor4)
        .field("lowerHairColor4", &level2HairManager::lowerHairColor4)
        .field("frontHairColor5", &level2HairManager::frontHairColor5)
        .field("lowerHairColor5", &level2HairManager::lowerHairColor5)
        .field("frontHairColor6", &level2HairManager::frontHairColor6)
        .field("lowerHairColor6", &level2HairManager::lowerHairColor6)
        .field("frontHairColor7", &level2HairManager::frontHairColor7)
        .field("lowerHairColor7", &level2HairManager::lowerHairColor7)
        .field("frontHairColor8", &level2HairManager::frontHairColor8)
        .field("lowerHairColor8", &level2HairManager::lowerHairColor8)
        .field("frontHairColor9", &level2HairManager::frontHairColor9)
        .field("lowerHairColor9", &level2HairManager::lowerHairColor9)
        .method("fronthair", &level2HairManager::fronthair)
        .method("backhair", &level2HairManager::backhair)
        .method("colorGridIn", &level2HairManager::colorGridIn)
        .method("SelectStyle", &level2HairManager::SelectStyle)
        .method("SelectColor", &level2HairManager::SelectColor);
    addSequence(c, "statenerBlink", &level2HairManager::statenerBlink);
}
CAREDAY_REGISTER(level2HairManager);

void level2HairManager::onFirstFrame() {
    instance = refAs<level2HairManager>();
    // The bar stays hidden until touchPiece shows it at the first piece of a pass.
    statusSlider->object().setShown(false);
}

// ---- the rig ---------------------------------------------------------------------

Ref<SceneObject> level2HairManager::wornLayer() const { return FrontHair->childAt(0); }
// The rig depends on child order. FrontHair itself carries the new front picture, its child 0 the
// worn front, that child's own child 0 the worn second picture, and FrontHair's child 1 the new
// second picture. Reordering these children in the scene would swap the looks without any error
// here.
Ref<SceneObject> level2HairManager::wornSecondLayer() const { return wornLayer()->childAt(0); }
Ref<SceneObject> level2HairManager::newSecondLayer() const { return FrontHair->childAt(1); }

// ---- the list panels -------------------------------------------------------------

void level2HairManager::fronthair() {
    // Both lists move on each call, here and in backhair, so that one ends at gridPos and the
    // other at gridbackPos whichever was in view before.
    tweenMove(fronthairGrid, panelMove(gridPos));
    tweenMove(backthairGrid, panelMove(gridbackPos));
    frontBtn->find<ScaleHelper2>()->setEnabled(false);
}

void level2HairManager::backhair() {
    backBtn->find<ScaleHelper2>()->setEnabled(false);
    tweenMove(fronthairGrid, panelMove(gridbackPos));
    tweenMove(backthairGrid, panelMove(gridPos));
}

// Nothing takes the colour list out again.
void level2HairManager::colorGridIn() {
    tweenMove(colorGrid, panelMove(colorPos));
    colorBtn->find<RotateHelper>()->setEnabled(false);
}

// ---- choices -----------------------------------------------------------------------

void level2HairManager::armPieces() {
    // Makes every piece touchable again and takes back its reveal, also after a pass that was left
    // half done. Callers set maskCounter to 0 along with it, since the end test compares that
    // count with the number of pieces.
    for (int i = 0; i < MaskParent->childTotal(); ++i) {
        Ref<SceneObject> piece = MaskParent->childAt(i);
        piece->find<HitBox>()->setEnabled(true);
        piece->find<RevealMask>()->setEnabled(false);
    }
}

// The start of a pass moves the draw orders only for the styles worn behind;
// its end sets them for every style.
void level2HairManager::setPassDrawOrders(bool atCompletion) {
    // Going from style 6 to style 2, for example, both layers stay at -2 while the pass runs and
    // get 27 and 29 only when it completes.
    if (wornBehind(CurrentStyle)) {
        viewOf(downLayer).drawOrder = kBehindOrder;
        viewOf(newSecondLayer()).drawOrder = kBehindOrder;
    } else if (atCompletion) {
        viewOf(downLayer).drawOrder = kWornSecondOrder;
        viewOf(newSecondLayer()).drawOrder = kNewSecondOrder;
    }
}

void level2HairManager::SelectStyle() {
    Ref<SceneObject> item = game().system<UiSelection>().pressed;
    // A name that is no number ends here, before anything changes.
    const int style = IndexNamedButton::parse(item->name());
    CurrentStyle = style;
    alphaValue = 0.0f;
    viewOf(FrontHair).picture = entryAt(hairFrontlayer, CurrentStyle, "hairFrontlayer");
    viewOf(newSecondLayer()).picture = entryAt(hairCurlingLayer, CurrentStyle, "hairCurlingLayer");
    tweenMove(brush, toolMove(kToolAway));
    // A finished pass leaves FrontHair at alpha 0, so the new picture would stay invisible without
    // this.
    viewOf(FrontHair).tintColor = kWhite;
    // An unfinished comb pass leaves the worn front partly faded; the new pass has to start from
    // full opacity.
    viewOf(wornLayer()).tintColor = kWhite;
    Ref<SceneObject> holder = item->parent();
    // The holder is what grows and its siblings are what shrink back, so a style item must sit two
    // levels below the list's container.
    IncreaseSize(holder, holder->parent());
    tweenMove(Comb, toolMove(kCombPlace));
    Comb->find<HitBox>()->setEnabled(true);
    Comb->find<ScaleHelper2>()->setEnabled(true);
    maskCounter = 0;
    UpperLayerPsition->setLocalPosition(kUpperLayerPlace);
    frontPos->setLocalPosition(kFrontPlaceStyling);
    // takeNewLook hid this layer at the end of the last pass.
    newSecondLayer()->setShown(true);
    armPieces();
    setPassDrawOrders(false);
}

void level2HairManager::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    // The item chosen last does not grow twice.
    if (MathUtil::nearlyEqual(tempSize, obj->localScale())) return;
    const Vec3 scale = obj->localScale();
    // The siblings take the chosen item's size from before it grows, which also shrinks the item
    // chosen earlier. With all at 1.0, the first choice becomes 1.1; choosing another resets all
    // to 1.0 and raises that one to 1.1.
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(scale);
    obj->setLocalScale(scale + Vec3(kGrowStep));
    // Remembered for the test at the top: choosing the 1.1 item again matches tempSize and
    // returns.
    tempSize = obj->localScale();
}

level2HairManager::ColourTables level2HairManager::colourTablesOf(int style) const {
    if (style == 0) return {&frontHairColor, &lowerlayerColor};
    // Style 0 has its own pair, so the array is shifted by one: style 2 reads index 1. A style
    // outside 1 to size - 1, negative ones included, falls to the last pair, which for a style
    // equal to the size is also its regular one.
    const bool numbered = style >= 1 && static_cast<std::size_t>(style) < kColourTables.size();
    const auto& pair = kColourTables[numbered ? static_cast<std::size_t>(style - 1) : kColourTables.size() - 1];
    return {&(this->*pair[0]), &(this->*pair[1])};
}

void level2HairManager::SelectColor() {
    // Parsed before anything moves, so a name that is no number leaves the scene as it was.
    const int colour = IndexNamedButton::parse(game().system<UiSelection>().pressed->name());
    CurrentColor = colour;
    tweenMove(Comb, toolMove(kToolAway));
    tweenMove(brush, toolMove(kBrushPlace));
    MaskParent->setShown(true);
    UpperLayerPsition->setLocalPosition(kUpperLayerPlace);
    frontPos->setLocalPosition(kFrontPlaceColouring);
    maskCounter = 0;
    armPieces();
    viewOf(FrontHair).tintColor = kWhite;
    newSecondLayer()->setShown(true);
    setPassDrawOrders(false);
    game().log().line(std::to_string(CurrentStyle));
    const ColourTables tables = colourTablesOf(CurrentStyle);
    // A colour is a whole picture, not a tint: style 2 with colour 4 takes entry 4 from both
    // tables of the pair at index 1.
    viewOf(FrontHair).picture = entryAt(*tables.front, CurrentColor, "front colour table");
    viewOf(newSecondLayer()).picture = entryAt(*tables.second, CurrentColor, "second colour table");
}

// ---- rubbing -------------------------------------------------------------------------

void level2HairManager::touchPiece(const Ref<SceneObject>& piece) {
    ++maskCounter;
    // Switching the hit box off lets a piece count once per pass; armPieces switches it on again.
    piece->find<HitBox>()->setEnabled(false);
    piece->find<RevealMask>()->setEnabled(true);
    alphaValue += kAlphaPerPiece;
    statusSlider->object().setShown(true);
    // Equal shares fill the bar over all pieces: with 40 of them each touch adds 0.025.
    statusSlider->setValue(statusSlider->value() + 1.0f / static_cast<float>(MaskParent->childTotal()));
}

void level2HairManager::takeNewLook() {
    // Once the worn layers have the new pictures, the overlay copy of the second one is no longer
    // needed. Its picture stays loaded, so a later pass must replace it before showing it makes
    // sense.
    newSecondLayer()->setShown(false);
    viewOf(wornLayer()).picture = viewOf(FrontHair).picture;
    viewOf(wornSecondLayer()).picture = viewOf(newSecondLayer()).picture;
}

void level2HairManager::CombCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    touchPiece(collision);
    Ref<EffectEmitter> sparkle = Comb->childAt(0)->find<EffectEmitter>();
    // Touches come in quick succession; the test keeps a running effect from being started again
    // at each one.
    if (!sparkle->playing()) sparkle->play();
    PictureView& worn = viewOf(wornLayer());
    // The old front fades as the new one is revealed: after 10 pieces alphaValue is 0.2 and the
    // worn front stands at 0.8.
    cl2 = withAlpha(worn.tintColor, 1.0f - alphaValue);
    worn.tintColor = cl2;
    // The count ends the pass, not the fade. With 30 pieces the old front is still at 0.4 when the
    // last one is touched.
    if (maskCounter < MaskParent->childTotal()) return;

    takeNewLook();
    fullScreenEffect->play();
    sparkle->stop();
    statusSlider->object().setShown(false);
    statusSlider->setValue(0.0f);
    maskCounter = 0;
    alphaValue = 0.0f;
    setPassDrawOrders(true);
    // cl is kept as a field because the colour pass reuses its red, green and blue when it clears
    // FrontHair.
    cl = withAlpha(viewOf(FrontHair).tintColor, 0.0f);
    viewOf(FrontHair).tintColor = cl;
    // Has to follow takeNewLook: the layer now holds the new picture, and turning it opaque
    // earlier would bring the old style back.
    worn.tintColor = kWhite;
    completeionSound->play();
    // The lookups come last, so a style with no entry in these lists still has its look taken over
    // and its counters cleared.
    frontPos->setLocalPosition(entryAt(FronthairPos, CurrentStyle, "FronthairPos"));
    downPos->setLocalPosition(entryAt(downLayerPos, CurrentStyle, "downLayerPos"));
}

void level2HairManager::colorMaskCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    // Unlike the comb, the brush fades nothing: the worn look stays opaque under the reveal until
    // the last piece. alphaValue still rises in touchPiece, which is why it is cleared below.
    touchPiece(collision);
    if (maskCounter < MaskParent->childTotal()) return;

    takeNewLook();
    statusSlider->object().setShown(false);
    statusSlider->setValue(0.0f);
    maskCounter = 0;
    alphaValue = 0.0f;
    viewOf(FrontHair).tintColor = withAlpha(cl, 0.0f);
    viewOf(wornLayer()).tintColor = kWhite;
    completeionSound->play();
    fullScreenEffect->play();
    setPassDrawOrders(true);
    startSequence(this, &level2HairManager::statenerBlink);
}

Sequence level2HairManager::statenerBlink() { co_await wait(kBlinkWait); }

}  // namespace careday
