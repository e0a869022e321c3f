/*
 * Runs the make-up scenes: category choice, swatches, painting, accessories, the zoom on the
 * character and the balloons. ShowGrids stores the category in GridNumber, SelectBlushOn stores
 * the swatch in CurrentColor and arms the matching tool and rub pieces, and overlaps reported by
 * MakeUpDrag then drive MaskCollider until the colour is done and kept. GridNumber indexes
 * DecoGrid, UpperLayers, MaskParents and Tools alike, so these lists must share one order. A
 * category therefore has to be chosen before a swatch, and a swatch before any painting.
 * Accessories skip the painting and go straight to ApplyDress.
 */
#include "scenes/dress_up/MakeUpManager.h"

#include <algorithm>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/Ballon.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {
constexpr float kFirstBalloonWait = 0.2f;  // after the first frame
constexpr float kBalloonInterval = 2.0f;
constexpr float kBalloonMinX = -6.0f;
constexpr float kBalloonMaxX = 6.0f;

// HideTools and waittt also wait this long, so that they act when the slide is over.
constexpr float kSlideTime = 0.5f;             // pop-up, panels and tools
const Vec3 kPopUpOpen{0.0f, -70.0f, 0.0f};     // the pop-up's child 0, canvas units
// From open to closed the child travels 1060 units down in 0.5 s.
const Vec3 kPopUpClosed{0.0f, -1130.0f, 0.0f};
// An offset that is added to pos, unlike the two tool places below, which are targets in
// themselves.
const Vec3 kPanelAway{0.0f, -700.0f, 0.0f};    // below `pos`, out of the view
const Vec3 kToolAway = Vec3{15.0f, 0.0f, 0.0f} * MakeUpManager::kToolListUnits;   // right of the view
const Vec3 kToolArmed = Vec3{4.8f, -0.35f, 0.0f} * MakeUpManager::kToolListUnits;  // beside the character
const Vec3 kCategoryWobble{1.0f, 1.0f, 1.0f};
constexpr float kCategoryWobbleTime = 1.0f;
constexpr float kScrollRunTime = 0.5f;  // the new panel's list runs once end to end
constexpr float kSwatchGrowth = 0.1f;   // per axis
constexpr float kFlyTime = 0.3f;
// Must stay longer than kFlyTime: the copy lands after 0.3 s and stays for another 0.1 s before it
// is destroyed.
constexpr float kFlyLife = 0.4f;
const Vec3 kDressWobble{1.0f, 1.0f, 1.0f};
constexpr float kDressWobbleTime = 0.5f;
constexpr float kScrollStep = 0.1f;

// The character at rest, after a zoom.
constexpr float kZoomTime = 2.0f;
const Vec3 kPonyRestPosition{0.0f, 0.0f, 0.0f};
const Vec3 kPonyRestScale{0.334f, 0.334f, 0.82f};
constexpr float kHandHideWait = 0.5f;
// The character close up while a "germs" tool is held.
const Vec3 kPonyZoomScale{1.23f, 1.23f, 1.23f};
const Vec3 kPonyZoomPosition{-0.36f, -5.5f, 0.0f};
// Slightly longer than the 2 s zoom, so the hand is placed on the layer when the character has
// stopped moving.
constexpr float kHandShowWait = 2.1f;

// A finished colour is kept on the layer's child 0; the foot categories also
// on that child's children 0, 1 and 2.
constexpr int kDoneChild = 0;
// Must name the same categories as the rows of kLayerRows with the last column set: ChangeLayers
// goes by that column, keepColour by this list.
constexpr std::array<int, 2> kFootCategories{11, 12};
constexpr std::array<int, 3> kDoneFootChildren{0, 1, 2};

// The layer's children that take a foot colour besides the layer itself.
constexpr std::array<int, 3> kFootPictures{2, 3, 4};

constexpr const char* kAddd = "addd";
constexpr const char* kHomeScene = "selection";
constexpr const char* kNextScene = "PrincessDressUp";
constexpr const char* kWrongLayer = "something wrong here";
constexpr int kScrollbarChild = 2;  // of a panel, and of an arrow button's parent

// The target is parent-relative, so callers build it from localPosition() and not from position().
TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

// Checks the index first, because it may come from a button's name: for a list of 13, 12 passes
// and 13 raises a ScriptFault. An empty list accepts no index.
template <class T>
const T& entry(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw ScriptFault("index " + std::to_string(index) + " outside a list of " + std::to_string(list.size()));
    return list[static_cast<std::size_t>(index)];
}

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// A balloon tapped in these scenes bursts with this manager's effect.
Ref<SceneObject> makeUpBurst() { return MakeUpManager::instance->BlastParticle; }
// Runs during static initialisation, before a manager exists. That works because the rows hold a
// function, and makeUpBurst looks up the instance when it is called. The second row is added only
// if the first call returned true.
const bool kBalloonRowsAdded =
    Ballon::addBurstRow({"MakeUp2", &makeUpBurst}) && Ballon::addBurstRow({"MakeUp3", &makeUpBurst});
}  // namespace

Ref<MakeUpManager> MakeUpManager::instance;

// Maps a category to its list of colours; the last column says whether the feet take the colour
// too. ChangeLayers searches by the first column and stops at the first match, so a category must
// not appear twice. A new category needs a row here as well as entries in the lists that
// GridNumber indexes.
const std::array<MakeUpManager::LayerRow, 13> MakeUpManager::kLayerRows{{
    {0, &MakeUpManager::BlushOnSprites, false},
    {1, &MakeUpManager::LipsStickSprites, false},
    {2, &MakeUpManager::GlossyLipsStickSprites, false},
    {3, &MakeUpManager::EyeBrowSprites, false},
    {4, &MakeUpManager::DrawingSprites, false},
    {5, &MakeUpManager::DrawingSprites2, false},
    {6, &MakeUpManager::DrawingSprites3, false},
    {7, &MakeUpManager::EyeShadowSprites, false},
    {8, &MakeUpManager::EyeShadowSprites2, false},
    {9, &MakeUpManager::EyeLinerSprites, false},
    {10, &MakeUpManager::EyeLashSprites, false},
    {11, &MakeUpManager::FeetColorSprites, true},
    {12, &MakeUpManager::FeetColorSprites2, true},
}};

// The strings are the names under which scene data reaches these members, so an odd spelling has
// to stay as it is even if the C++ member is renamed.
void MakeUpManager::describe(ClassBuilder<MakeUpManager>& c) {
    c.field("ToolSelection", &MakeUpManager::ToolSelection)
        .field("ponies", &MakeUpManager::ponies)
        .field("CurrentPony", &MakeUpManager::CurrentPony)
        .field("BlastParticle", &MakeUpManager::BlastParticle)
        .field("BallonPrefabe", &MakeUpManager::BallonPrefabe)
        .field("DecoGrid", &MakeUpManager::DecoGrid)
        .field("pos", &MakeUpManager::pos)
        .field("GridNumber", &MakeUpManager::GridNumber)
        .field("sb", &MakeUpManager::sb)
        .field("tempSize", &MakeUpManager::tempSize)
        .field("CurrentHorse", &MakeUpManager::CurrentHorse)
        .field("ApplyEffect", &MakeUpManager::ApplyEffect)
        .field("Tools", &MakeUpManager::Tools)
        .field("UpperLayers", &MakeUpManager::UpperLayers)
        .field("MaskParents", &MakeUpManager::MaskParents)
        .field("CurrentMaskParent", &MakeUpManager::CurrentMaskParent)
        .field("CurrentTool", &MakeUpManager::CurrentTool)
        .field("CurrentColor", &MakeUpManager::CurrentColor)
        .field("RoughDrawing", &MakeUpManager::RoughDrawing)
        .field("RoughDrawing2", &MakeUpManager::RoughDrawing2)
        .field("BlushOnSprites", &MakeUpManager::BlushOnSprites)
        .field("LipsStickSprites", &MakeUpManager::LipsStickSprites)
        .field("GlossyLipsStickSprites", &MakeUpManager::GlossyLipsStickSprites)
        .field("EyeBrowSprites", &MakeUpManager::EyeBrowSprites)
        .field("DrawingSprites", &MakeUpManager::DrawingSprites)
        .field("DrawingSprites2", &MakeUpManager::DrawingSprites2)
        .field("DrawingSprites3", &MakeUpManager::DrawingSprites3)
        .field("EyeShadowSprites", &MakeUpManager::EyeShadowSprites)
        .field("EyeShadowSprites2", &MakeUpManager::EyeShadowSprites2)
        .field("EyeLinerSprites", &MakeUpManager::EyeLinerSprites)
        .field("EyeLashSprites", &MakeUpManager::EyeLashSprites)
        .field("FeetColorSprites", &MakeUpManager::FeetColorSprites)
        .field("FeetColorSprites2", &MakeUpManager::FeetColorSprites2)
        .field("ClosedEye", &MakeUpManager::ClosedEye)
        .field("MaskCouner", &MakeUpManager::MaskCouner)
        .field("FullScreenEffect", &MakeUpManager::FullScreenEffect)
        .field("StatusSlider", &MakeUpManager::StatusSlider)
        .field("OutSideLiner", &MakeUpManager::OutSideLiner)
        .field("maskLimit", &MakeUpManager::maskLimit)
        .field("hitefect", &MakeUpManager::hitefect)
        .field("FullScreenEffects", &MakeUpManager::FullScreenEffects)
        .field("NailLowerLayer", &MakeUpManager::NailLowerLayer)
        .field("ShadowOutSide", &MakeUpManager::ShadowOutSide)
        .field("MascaraOutSide", &MakeUpManager::MascaraOutSide)
        .field("LensImage", &MakeUpManager::LensImage)
        .field("LensPics", &MakeUpManager::LensPics)
        .field("DecoPrefabe", &MakeUpManager::DecoPrefabe)
        .field("PingPongHand", &MakeUpManager::PingPongHand)
        .field("NosePinImage", &MakeUpManager::NosePinImage)
        .field("NosepinPics", &MakeUpManager::NosepinPics)
        .method("ToolPopUp", &MakeUpManager::ToolPopUp)
        .method("ShowGrids", &MakeUpManager::ShowGrids)
        .method("SelectBlushOn", &MakeUpManager::SelectBlushOn)
        .method("ChangeLense", &MakeUpManager::ChangeLense)
        .method("ChangeNosePin", &MakeUpManager::ChangeNosePin)
        .method("UpScroller", &MakeUpManager::UpScroller)
        .method("DownScroller", &MakeUpManager::DownScroller)
        .method("home", &MakeUpManager::home)
        .method("Next", &MakeUpManager::Next)
        .method("PreveLevel", &MakeUpManager::PreveLevel).takesSceneName()
        .method("LLLLLoadLevel", &MakeUpManager::LLLLLoadLevel).takesSceneName()
        .method("HideToolPopUp", &MakeUpManager::HideToolPopUp)
        .method("Up1", &MakeUpManager::Up1)
        .method("Down1", &MakeUpManager::Down1)
        .method("PonyZoomIn", &MakeUpManager::PonyZoomIn)
        .method("PonyZoomOut", &MakeUpManager::PonyZoomOut)
        .method("PlayEffect", &MakeUpManager::PlayEffect)
        .method("tweenOnUpdateCallBack1", &MakeUpManager::tweenOnUpdateCallBack1);
    addSequence(c, "Ballons", &MakeUpManager::Ballons);
    addSequence(c, "waittt", &MakeUpManager::waittt);
    addSequence(c, "HideTools", &MakeUpManager::HideTools);
    addSequence(c, "sethandpos", &MakeUpManager::sethandpos);
    addSequence(c, "sethandpos2", &MakeUpManager::sethandpos2);
}
CAREDAY_REGISTER(MakeUpManager);

// ---- start-up ---------------------------------------------------------------

void MakeUpManager::onFirstFrame() {
    // Set on the first frame and not at creation, so code that runs earlier cannot rely on it.
    // PonyZoomOut below brings the character to its rest pose and hides the hand from the start.
    instance = refAs<MakeUpManager>();
    startSequence(this, &MakeUpManager::Ballons);
    PonyZoomOut();
}

Sequence MakeUpManager::Ballons() {
    co_await wait(kFirstBalloonWait);
    for (;;) {
        Ballon::sendUp(game(), BallonPrefabe, kBalloonMinX, kBalloonMaxX);
        co_await wait(kBalloonInterval);
    }
}

// Called by MakeUpDrag when a "germs" tool is pressed. Scale and position run side by side for the
// same 2 s, and the hand follows once they are done.
void MakeUpManager::PonyZoomIn() {
    tweenScale(CurrentPony, TweenArgs().target(kPonyZoomScale).time(kZoomTime));
    tweenMove(CurrentPony, linearMove(kPonyZoomPosition, kZoomTime));
    startSequence(this, &MakeUpManager::sethandpos);
}

Sequence MakeUpManager::sethandpos() {
    co_await wait(kHandShowWait);
    PingPongHand->setShown(true);
    // The layer's world position is read after the wait and not at the press, because the zoom
    // changes where things stand. GridNumber is also read here, so the hand points at the category
    // current by then.
    PingPongHand->setPosition(entry(UpperLayers, GridNumber)->position());
}

// The counterpart of PonyZoomIn, with the same duration. The hand goes off at once, since it would
// otherwise hang in place while the character shrinks away from it.
void MakeUpManager::PonyZoomOut() {
    PingPongHand->setShown(false);
    tweenMove(CurrentPony, linearMove(kPonyRestPosition, kZoomTime));
    tweenScale(CurrentPony, TweenArgs().target(kPonyRestScale).time(kZoomTime));
    startSequence(this, &MakeUpManager::sethandpos2);
}

Sequence MakeUpManager::sethandpos2() {
    co_await wait(kHandHideWait);
    PingPongHand->setShown(false);
    PingPongHand->setPosition(entry(UpperLayers, GridNumber)->position());
}

// ---- the category pop-up ----------------------------------------------------

Ref<SceneObject> MakeUpManager::pressed() { return game().system<UiSelection>().pressed; }

// BlastParticle is one shared object, also handed out by makeUpBurst for balloons. It is moved
// before it plays, so the burst starts at the new place.
void MakeUpManager::burstAt(const Ref<SceneObject>& at) {
    BlastParticle->setPosition(at->position());
    BlastParticle->find<EffectEmitter>()->play();
}

// The target is fixed, so parking a tool that is already parked changes nothing. A caller that
// wants one tool out must send it after this call, as SelectBlushOn does.
void MakeUpManager::parkTools() {
    for (const Ref<SceneObject>& tool : Tools) tweenMove(tool, linearMove(kToolAway, kSlideTime));
}

// The counter and the slider are two views of the same progress and MaskCollider advances both, so
// they have to be reset together.
void MakeUpManager::restartProgress() {
    MaskCouner = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
}

void MakeUpManager::ToolPopUp() {
    // Shown before its child starts to slide, since HideTools leaves the whole object hidden.
    ToolSelection->setShown(true);
    ToolSelection->find<UiPicture>()->setEnabled(true);
    tweenMove(ToolSelection->childAt(0), linearMove(kPopUpOpen, kSlideTime));
    // Clears the stage for the pop-up: the tools go right and the panels go down, the open one
    // included.
    parkTools();
    for (const Ref<SceneObject>& panel : DecoGrid)
        tweenMove(panel, linearMove(pos->localPosition() + kPanelAway, kSlideTime));
    bank().CombSound->play();
}

void MakeUpManager::HideToolPopUp() {
    tweenMove(ToolSelection->childAt(0), linearMove(kPopUpClosed, kSlideTime));
    startSequence(this, &MakeUpManager::HideTools);
}

Sequence MakeUpManager::HideTools() {
    // Waits out the closing slide; hiding the pop-up at once would cut the movement off.
    co_await wait(kSlideTime);
    ToolSelection->setShown(false);
}

void MakeUpManager::ShowGrids() {
    Ref<SceneObject> sel = pressed();
    bank().GuggleSound->play();
    tweenWobbleScale(sel, kCategoryWobble, kCategoryWobbleTime);
    // The number in the button's name becomes the category that the later steps work with, up to
    // the next category press. It is stored before entry() checks it against DecoGrid below.
    GridNumber = IndexNamedButton::parse(sel->name());
    for (const Ref<SceneObject>& panel : DecoGrid)
        tweenMove(panel, linearMove(pos->localPosition() + kPanelAway, kSlideTime));
    const Ref<SceneObject>& shown = entry(DecoGrid, GridNumber);
    // A panel may be hidden in the scene, so it is shown before it slides in. Its move comes after
    // the loop that sent all panels away, so that the move to pos is the last one it gets.
    shown->setShown(true);
    tweenMove(shown, linearMove(pos->localPosition(), kSlideTime));
    burstAt(sel);
    // Rubbing left unfinished in the previous category must not count towards the new one.
    restartProgress();
    parkTools();
    HideToolPopUp();
    startSequence(this, &MakeUpManager::waittt);
}

// Once the panel has arrived, runs its list through from one end to the other in 0.5 s. The bar is
// looked up after the wait, so if a second category is pressed within that time, the newer panel's
// bar is used.
Sequence MakeUpManager::waittt() {
    co_await wait(kSlideTime);
    sb = entry(DecoGrid, GridNumber)->childAt(kScrollbarChild)->find<UiScrollbar>();
    sb->setValue(0.0f);
    tweenValue(objectRef(), TweenArgs()
                                .from(0.0f)
                                .to(1.0f)
                                .time(kScrollRunTime)
                                .ease(EaseKind::linear)
                                .onValue(this, &MakeUpManager::tweenOnUpdateCallBack1));
}

// Depends on sb, which waittt sets just before it starts the tween that calls this.
void MakeUpManager::tweenOnUpdateCallBack1(float newValue) { sb->setValue(newValue); }

// ---- swatches -----------------------------------------------------------------

void MakeUpManager::SelectBlushOn() {
    // Prepares a fresh round of painting: one layer visible, one set of pieces shown, one tool
    // armed. The order matters where a step for all is followed by the exception for the chosen
    // one.
    Ref<SceneObject> sel = pressed();
    IncreaseSize(sel, sel->parent());
    burstAt(sel);
    CurrentColor = IndexNamedButton::parse(sel->name());
    restartProgress();
    parkTools();
    // UpperLayers and MaskParents may have empty slots, which the loops skip. The slot of the
    // current category must be filled, because it is used without such a test.
    for (const Ref<SceneObject>& layer : UpperLayers)
        if (layer) layer->find<PictureView>()->setVisible(false);
    entry(UpperLayers, GridNumber)->find<PictureView>()->setVisible(true);
    for (const Ref<SceneObject>& pieces : MaskParents)
        if (pieces) pieces->setShown(false);
    const Ref<SceneObject>& pieces = entry(MaskParents, GridNumber);
    pieces->setShown(true);
    // MaskCollider works on CurrentMaskParent and CurrentTool, so both must be set before the tool
    // can touch a piece.
    CurrentMaskParent = pieces;
    CurrentTool = entry(Tools, GridNumber);
    // The tool's child 0 does the touching. MaskCollider switches its hit box off when a colour is
    // finished, so each new swatch has to switch it on again.
    CurrentTool->childAt(0)->find<HitBox>()->setEnabled(true);
    tweenMove(CurrentTool, linearMove(kToolArmed, kSlideTime));
    // Puts the pieces back to untouched: they can be hit again, and their masks are off until the
    // tool reaches them. This also wipes what a half-finished swatch had uncovered.
    for (int i = 0; i < pieces->childTotal(); ++i) {
        Ref<SceneObject> piece = pieces->childAt(i);
        piece->find<HitBox>()->setEnabled(true);
        piece->find<RevealMask>()->setEnabled(false);
    }
    ChangeLayers(sel);
    CurrentTool->find<ScaleHelper2>()->setEnabled(true);
}

void MakeUpManager::ChangeLayers(Ref<SceneObject> /*go*/) {
    // Finds the row of the current category and puts the chosen colour on its layer. For category
    // 11 with colour 2, the third entry of FeetColorSprites goes on the layer and on its children
    // 2, 3 and 4. A category without a row ends in the log line and changes no picture.
    for (const LayerRow& row : kLayerRows) {
        if (row.grid != GridNumber) continue;
        const Picture& colour = entry(this->*row.pictures, CurrentColor);
        const Ref<SceneObject>& layer = entry(UpperLayers, GridNumber);
        layer->find<PictureView>()->picture = colour;
        if (row.feet)
            for (int child : kFootPictures) layer->childAt(child)->find<PictureView>()->picture = colour;
        return;
    }
    game().log().line(kWrongLayer);
}

void MakeUpManager::IncreaseSize(Ref<SceneObject> obj, Ref<SceneObject> parent) {
    bank().GuggleSound->play();
    const Vec3 scale = obj->localScale();
    // The pressed swatch already has the enlarged scale, so it is the current one; growing it
    // again on every tap would add 0.1 each time.
    if (scale == tempSize) return;
    // Brings all swatches to the pressed one's normal scale, which also shrinks the one chosen
    // before. With swatches at 1.0, the pressed one ends at 1.1 and tempSize holds 1.1 for the
    // test above.
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setLocalScale(scale);
    tempSize = scale + Vec3(kSwatchGrowth);
    obj->setLocalScale(tempSize);
}

// Unlike a colour, a lens needs no rubbing: the picture is set at once, and the flying copy is
// just for show. ChangeNosePin works the same way with its own list and view.
void MakeUpManager::ChangeLense() {
    Ref<SceneObject> sel = pressed();
    IncreaseSize(sel, sel->parent());
    LensImage->picture = entry(LensPics, IndexNamedButton::parse(sel->name()));
    burstAt(sel);
    FlyInCopy(sel, LensImage);
    bank().CompletionSound->play();
}

void MakeUpManager::ChangeNosePin() {
    Ref<SceneObject> sel = pressed();
    IncreaseSize(sel, sel->parent());
    NosePinImage->picture = entry(NosepinPics, IndexNamedButton::parse(sel->name()));
    burstAt(sel);
    FlyInCopy(sel, NosePinImage);
    bank().CompletionSound->play();
}

// Sends a copy of the swatch's picture from the swatch to the place where it was applied. The
// picture comes from the swatch's child 0, so swatches must keep it there.
void MakeUpManager::FlyInCopy(Ref<SceneObject> sel, Ref<PictureView> target) {
    Ref<SceneObject> copy = game().spawn(DecoPrefabe, sel->position());
    copy->find<PictureView>()->picture = sel->childAt(0)->find<UiPicture>()->picture;
    // The copy has no parent, so its parent-relative target is the world one.
    tweenMove(copy, linearMove(target->object().position(), kFlyTime));
    // Destruction is booked now with a delay, so nothing has to wait for the flight to end.
    game().destroy(copy, kFlyLife);
}

// ---- painting ----------------------------------------------------------------

void MakeUpManager::MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Takes one touched piece: uncovers it, counts it and, when enough are done, finishes the
    // colour. obj is the part of the tool that touched, collision the piece.
    const int count = CurrentMaskParent->childTotal();
    maskLimit = count;
    hitefect->object().setPosition(collision->position());
    // Started only when idle, so that quick touches in a row do not restart the effect; the rub
    // sound below follows the same rule.
    if (!hitefect->playing()) hitefect->play();
    ++MaskCouner;
    SoundSource& rub = bank().rubSound.get();
    if (!rub.playing()) rub.play();
    // A piece counts once per round, so its hit box stays off until the round ends or a new swatch
    // is picked.
    collision->find<HitBox>()->setEnabled(false);
    collision->find<RevealMask>()->setEnabled(true);
    // With 10 pieces each touch adds 0.1. The ninth touch brings MaskCouner to 9, which equals
    // count - 1, so the colour is finished at about 0.9 and the bar does not reach its end.
    StatusSlider->setValue(StatusSlider->value() + 1.0f / static_cast<float>(count));
    StatusSlider->object().setShown(true);
    // One piece may stay untouched.
    if (MaskCouner < count - 1) return;

    StatusSlider->object().setShown(false);
    FullScreenEffect->play();
    bank().CompletionSound->play();
    bank().speakingSound();
    // The tool stops touching before the loop below makes the pieces hittable again; otherwise it
    // would start counting a new round while still resting on them.
    CurrentTool->childAt(0)->find<HitBox>()->setEnabled(false);
    obj->find<HitBox>()->setEnabled(false);
    for (int i = 0; i < CurrentMaskParent->childTotal(); ++i) {
        Ref<SceneObject> piece = CurrentMaskParent->childAt(i);
        piece->find<HitBox>()->setEnabled(true);
        piece->find<RevealMask>()->setEnabled(false);
    }
    restartProgress();
    // The masks are off again, so from here on the finished colour is carried by the layer's child
    // 0.
    keepColour();
    PlayEffect();
}

void MakeUpManager::keepColour() {
    const Ref<SceneObject>& layer = entry(UpperLayers, GridNumber);
    // Reads the colour from the layer, where ChangeLayers put it, so this must run before another
    // swatch or category is chosen.
    const Picture colour = layer->find<PictureView>()->picture;
    Ref<SceneObject> done = layer->childAt(kDoneChild);
    Ref<PictureView> view = done->find<PictureView>();
    view->picture = colour;
    view->setVisible(true);
    // The other categories end here, so their child 0 needs no children of its own, while the two
    // foot categories need at least three.
    if (std::find(kFootCategories.begin(), kFootCategories.end(), GridNumber) == kFootCategories.end()) return;
    for (int child : kDoneFootChildren) {
        Ref<PictureView> foot = done->childAt(child)->find<PictureView>();
        foot->picture = colour;
        foot->setVisible(true);
    }
}

// ---- accessories ("MakeUp3") ------------------------------------------------

void MakeUpManager::ApplyDress(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // obj is the proxy carried by MakeUpDrag and collision the part of the same name. The part is
    // made visible because it may have been hidden until its first item; a later item simply
    // replaces the picture.
    Ref<PictureView> part = collision->find<PictureView>();
    part->picture = obj->find<PictureView>()->picture;
    part->setVisible(true);
    tweenWobbleScale(collision, kDressWobble, kDressWobbleTime);
    PlayEffect();
    // Hidden after its picture has been taken over, so that the item is not seen both on the
    // character and under the pointer.
    obj->find<PictureView>()->setVisible(false);
    bank().CompletionSound->play();
    bank().speakingSound();
}

void MakeUpManager::PlayEffect() {
    // An empty pool plays nothing: the dress or colour it crowns is applied all the same.
    if (FullScreenEffects.empty()) return;
    // One effect is picked at random, with the size of the list as the upper bound of the draw;
    // entry() checks the result.
    const int i = game().random().rangeInt(0, static_cast<int>(FullScreenEffects.size()));
    entry(FullScreenEffects, i)->play();
}

// ---- scroll arrows ----------------------------------------------------------

void MakeUpManager::UpScroller() {
    // Works from the pressed arrow and not from sb, so it does not matter which panel was opened
    // last. The bar must be child 2 of the arrow's parent.
    Up1(pressed()->parent()->childAt(kScrollbarChild)->find<UiScrollbar>());
}

void MakeUpManager::DownScroller() {
    Down1(pressed()->parent()->childAt(kScrollbarChild)->find<UiScrollbar>());
}

// One step is a tenth of the range, cut off at 1: from 0.95 the bar goes to 1 and not to 1.05.
void MakeUpManager::Up1(Ref<UiScrollbar> ToolScroller) {
    float value = ToolScroller->value() + kScrollStep;
    if (value >= 1.0f) value = 1.0f;
    ToolScroller->setValue(value);
}

// Mirrors Up1 at the lower end: from 0.05 the bar goes to 0 and not to -0.05.
void MakeUpManager::Down1(Ref<UiScrollbar> ToolScroller) {
    float value = ToolScroller->value() - kScrollStep;
    if (value <= 0.0f) value = 0.0f;
    ToolScroller->setValue(value);
}

// ---- navigation -------------------------------------------------------------

void MakeUpManager::home() {
    // The chooser shows a full-screen ad on its way in when this is set.
    game().settings().writeInt(kAddd, 1);
    // Loaded after the setting is written, so that the chooser finds it when it starts.
    game().scenes().load(kHomeScene);
}

void MakeUpManager::Next() { game().scenes().load(kNextScene); }

void MakeUpManager::PreveLevel(std::string LevelName) { game().scenes().load(LevelName); }

// Does the same as PreveLevel; both names are registered in describe(), so removing either one
// would break bindings that use it.
void MakeUpManager::LLLLLoadLevel(std::string levelName) { game().scenes().load(levelName); }

}  // namespace careday
