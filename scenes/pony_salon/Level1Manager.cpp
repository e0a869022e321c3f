/*
 * Runs a pony salon scene from its first frame to the way out. The first frame chooses between the
 * intro and immediate styling by scene name and a stored setting, then looks up the step parents
 * in the pony's rig. Choosing an activity poses the rig for body or head, retires the plucker and
 * arms the shampoo, and a sequence applies the same set-up again two seconds later. DoneClick
 * swaps the tool panel for the style panel. The drag proxy's return, the tool box and the scene
 * changes complete it, and other scripts reach the manager through the shared instance.
 */
#include "scenes/pony_salon/Level1Manager.h"

#include <span>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/pony_salon/Drag2.h"
#include "shell/ads/AdvertisingController.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kHubScene = "Level1";
constexpr const char* kStylingScene = "Level1B";
// Settings key that carries the choice across a scene load: LoadLevel1 writes 0 and LoadLevel2
// writes 1, and the first frame of the hub scene reads it.
constexpr const char* kGMakeup = "GMakeup";
constexpr const char* kDoneTag = "done";

constexpr float kNormalSpeed = 1.0f;

// Where the step parents sit in the pony rig, by child index from the rig's root.
constexpr std::array<int, 3> kBodyDropContainer{1, 0, 10};
constexpr std::array<int, 3> kHeadDropContainer{0, 4, 0};
constexpr std::array<int, 2> kHeadViewPart1{0, 0};
constexpr std::array<int, 2> kHeadViewPart2{0, 1};
// Fourth and fifth children of the body container here count from 0. FirstActivity reads both; the
// head container keeps its oil parent at the same index 4, as the last row of the look-up table
// shows.
constexpr int kOilDropChild = 4;
constexpr int kScessorMaskChild = 5;
constexpr int kPluckedItemChild = 3;  // of the proxy: shows a plucked item

// The first frame's look-ups, in this order; a missing child ends them.
struct RigLookUp {
    Ref<SceneObject> Level1Manager::*field;
    // The path has room for four steps, and length says how many of them are used. A shorter path
    // must set length to match, or the zeros that fill the array would be followed as child
    // indices.
    std::array<int, 4> path;
    std::size_t length;
};
// Paths that begin 1, 0, 10 lead into the body drop container and those that begin 0, 4, 0 into
// the head one. If the rig's hierarchy changes, these rows and the container paths above must
// change together.
const std::array<RigLookUp, 8> kRigLookUps{{
    {&Level1Manager::DryerHairs, {1, 0, 4, 3}, 4},
    {&Level1Manager::ShamoDropParent, {1, 0, 10, 1}, 4},
    {&Level1Manager::ShamoDropParent2, {0, 4, 0, 1}, 4},
    {&Level1Manager::spongeDropParent, {1, 0, 10, 2}, 4},
    {&Level1Manager::spongeDropParent2, {0, 4, 0, 2}, 4},
    {&Level1Manager::waterDropParent, {1, 0, 10, 3}, 4},
    {&Level1Manager::waterDropParent2, {0, 4, 0, 3}, 4},
    {&Level1Manager::OilDropParent, {0, 4, 0, 4}, 4},
}};

// Walks child indices down from root; a missing child faults.
Ref<SceneObject> rigChild(const Ref<SceneObject>& root, std::span<const int> path) {
    // For the path 1, 0, 10 this takes child 1 of the root, then child 0 of that, then child 10 of
    // that. An empty path gives back the root itself.
    Ref<SceneObject> at = root;
    for (int index : path) at = at->childAt(index);
    return at;
}

// The two poses of the rig.
const Vec3 kBodyPosePosition{0.51f, -0.98f, 0.0f};
const Vec3 kBodyPoseScale{1.0f, 1.0f, 1.0f};
const Vec3 kHeadPosePosition{-0.96f, 0.96f, 0.0f};
// The head pose enlarges the pony to 1.4 times its body-pose size, and its position is shifted to
// match.
const Vec3 kHeadPoseScale{1.4f, 1.4f, 1.4f};
constexpr float kPoseMoveTime = 0.3f;
constexpr float kPoseScaleTime = 0.5f;

// The intro.
constexpr float kIntroWait = 0.2f;
const Vec3 kButtonGrownScale{1.0f, 1.0f, 1.0f};
// Longer than the 0.4 s gap between buttons, so each button starts to grow while the one before it
// has 0.1 s left.
constexpr float kButtonGrowTime = 0.5f;
constexpr float kButtonGap = 0.4f;

// The activity set-up is applied a second time this much later.
constexpr float kActivityRepeatWait = 2.0f;

// Styling start: the tool panel leaves, the style panel comes in.
const Vec3 kToolsGridAway{-1200.0f, -72.0f, 0.0f};
constexpr float kPanelMoveTime = 0.5f;

// The tool box.
const Vec3 kToolListOpenScale{1.0f, 1.0f, 1.0f};
constexpr float kToolListGrowTime = 1.0f;
// Outlasts the 1 s growth of the list's parent, so the list slides in only once the parent has its
// full size.
constexpr float kBoxOpenWait = 1.2f;
constexpr float kToolListMoveTime = 0.5f;

// The proxy's return at the end of a step.
constexpr float kReturnStartWait = 0.1f;
// The flight starts after 0.1 s and ends at 0.4 s. The end wait runs until 0.5 s, so the proxy has
// arrived before it is hidden.
constexpr float kReturnFlightTime = 0.3f;
constexpr float kReturnEndWait = 0.4f;

// The dryer is drawn mirrored on the left half of the view.
constexpr const char* kDryerName = "Dryer";
constexpr float kDryerScale = 0.75f;

TweenArgs linearMove(const Vec3& target, float time) {
    // Targets are relative to the parent, so a world position fits only an object whose parent
    // does not shift or scale it.
    return TweenArgs().target(target).local().ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

}  // namespace

Ref<Level1Manager> Level1Manager::instance;

// One row per way out: the handler that identifies it, the scene to load, and a setting to write
// first. A null key means no setting is written, and the value beside it is then ignored.
const std::array<Level1Manager::NavigationRow, 8> Level1Manager::kNavigation{{
    // The chooser shows a full-screen ad when it is reached with "addd" set.
    {&Level1Manager::home, "selection", "addd", 1},
    {&Level1Manager::Next, "DressUp", nullptr, 0},
    {&Level1Manager::Replay, "Level1", nullptr, 0},
    {&Level1Manager::LoadLevel1, "Level1", kGMakeup, 0},  // the full spa
    {&Level1Manager::LoadLevel2, "Level1", kGMakeup, 1},  // styling only
    {&Level1Manager::GirlMakeUp, "Level1B", nullptr, 0},
    {&Level1Manager::LoadBrushLevel, "BrushLevel", nullptr, 0},
    {&Level1Manager::FeetWorking, "Level2", nullptr, 0},
}};

// The quoted names are the ones the fields are registered under, and each repeats its member's
// spelling exactly. Renaming a member does not change its registered name; changing the string
// does.
void Level1Manager::describe(ClassBuilder<Level1Manager>& c) {
    c.field("toolGrid", &Level1Manager::toolGrid)
        .field("FoldedTowel", &Level1Manager::FoldedTowel)
        .field("OpenTowel", &Level1Manager::OpenTowel)
        .field("CurrentPony", &Level1Manager::CurrentPony)
        .field("Ponies", &Level1Manager::Ponies)
        .field("SelectionButtons", &Level1Manager::SelectionButtons)
        .field("isFirstActivity", &Level1Manager::isFirstActivity)
        .field("FullScreenEffects", &Level1Manager::FullScreenEffects)
        .field("BlastParticle", &Level1Manager::BlastParticle)
        .field("BallonPrefabe", &Level1Manager::BallonPrefabe)
        .field("BubblePrefabe", &Level1Manager::BubblePrefabe)
        .field("isBubble", &Level1Manager::isBubble)
        .field("DustBinHand", &Level1Manager::DustBinHand)
        .field("PluckerTool", &Level1Manager::PluckerTool)
        .field("Binnn", &Level1Manager::Binnn)
        .field("BoxLid", &Level1Manager::BoxLid)
        .field("ToolScroller", &Level1Manager::ToolScroller)
        .field("pos", &Level1Manager::pos)
        .field("BackShine", &Level1Manager::BackShine)
        .field("ColorBar", &Level1Manager::ColorBar)
        .field("ColorBar2", &Level1Manager::ColorBar2)
        .field("ToolScrollerParent", &Level1Manager::ToolScrollerParent)
        .field("isColorBar", &Level1Manager::isColorBar)
        .field("HitEffect", &Level1Manager::HitEffect)
        .field("counter", &Level1Manager::counter)
        .field("StatusSlider", &Level1Manager::StatusSlider)
        .field("ShamoDropParent", &Level1Manager::ShamoDropParent)
        .field("ShamoDropParent2", &Level1Manager::ShamoDropParent2)
        .field("FullScreenEffect", &Level1Manager::FullScreenEffect)
        .field("SpongeTool", &Level1Manager::SpongeTool)
        .field("spongeDropParent", &Level1Manager::spongeDropParent)
        .field("spongeDropParent2", &Level1Manager::spongeDropParent2)
        .field("ShampoTool", &Level1Manager::ShampoTool)
        .field("CurrentTool", &Level1Manager::CurrentTool)
        .field("dragged", &Level1Manager::dragged)
        .field("isLeave", &Level1Manager::isLeave)
        .field("RubbingEffect", &Level1Manager::RubbingEffect)
        .field("showerTool", &Level1Manager::showerTool)
        .field("waterDropParent", &Level1Manager::waterDropParent)
        .field("waterDropParent2", &Level1Manager::waterDropParent2)
        .field("TowelTool", &Level1Manager::TowelTool)
        .field("sb", &Level1Manager::sb)
        .field("DryerTool", &Level1Manager::DryerTool)
        .field("sliderValue", &Level1Manager::sliderValue)
        .field("DryerHair", &Level1Manager::DryerHair)
        .field("DryerHair2", &Level1Manager::DryerHair2)
        .field("DamagedHairs", &Level1Manager::DamagedHairs)
        .field("OilDropParent", &Level1Manager::OilDropParent)
        .field("MegnifierTool", &Level1Manager::MegnifierTool)
        .field("DryerHairs", &Level1Manager::DryerHairs)
        .field("TubDrops", &Level1Manager::TubDrops)
        .field("Toy", &Level1Manager::Toy)
        .field("Steamer", &Level1Manager::Steamer)
        .field("SteamerHand", &Level1Manager::SteamerHand)
        .field("CurrentGirl", &Level1Manager::CurrentGirl)
        .field("ScessorTool", &Level1Manager::ScessorTool)
        .field("GrowthTool", &Level1Manager::GrowthTool)
        .field("doneButton", &Level1Manager::doneButton)
        .field("ToolsGrid", &Level1Manager::ToolsGrid)
        .field("Tub", &Level1Manager::Tub)
        .field("StyleGrid", &Level1Manager::StyleGrid)
        .field("StyleGridPos", &Level1Manager::StyleGridPos)
        .field("PluckerItemParent", &Level1Manager::PluckerItemParent)
        .field("Box2", &Level1Manager::Box2)
        .field("Box2Lid", &Level1Manager::Box2Lid)
        .field("Box2Switch", &Level1Manager::Box2Switch)
        .field("SteamerButton", &Level1Manager::SteamerButton)
        .field("RubbingHand", &Level1Manager::RubbingHand)
        .field("RubText", &Level1Manager::RubText)
        .field("cl", &Level1Manager::cl)
        .field("BrushImage", &Level1Manager::BrushImage)
        .field("Masklayer", &Level1Manager::Masklayer)
        .field("MaskCouner", &Level1Manager::MaskCouner)
        .field("StripPlate", &Level1Manager::StripPlate)
        .field("handCollider", &Level1Manager::handCollider)
        .field("isSecond", &Level1Manager::isSecond)
        .field("scessorEffect", &Level1Manager::scessorEffect)
        .field("ScessorPart2", &Level1Manager::ScessorPart2)
        .field("RubbingEffect2", &Level1Manager::RubbingEffect2)
        .field("isSecondActivity", &Level1Manager::isSecondActivity)
        .field("toolGrid2", &Level1Manager::toolGrid2)
        .field("PluckerTool2", &Level1Manager::PluckerTool2)
        .field("ShampoTool2", &Level1Manager::ShampoTool2)
        .field("SpongeTool2", &Level1Manager::SpongeTool2)
        .field("showerTool2", &Level1Manager::showerTool2)
        .field("TowelTool2", &Level1Manager::TowelTool2)
        .field("OilBottle", &Level1Manager::OilBottle)
        .field("sb2", &Level1Manager::sb2)
        .field("MaskTool", &Level1Manager::MaskTool)
        .field("SteamerButten", &Level1Manager::SteamerButten)
        .field("SteamerButten2", &Level1Manager::SteamerButten2)
        .field("OilBottle2", &Level1Manager::OilBottle2)
        .field("SpaDoneButten", &Level1Manager::SpaDoneButten)
        .field("StyleGrid2", &Level1Manager::StyleGrid2)
        .field("ScessorMaskParent", &Level1Manager::ScessorMaskParent);
    // Handlers registered here can be called by name. LLLLLoadLevel is the one that also takes a
    // scene name as its argument.
    c.method("FirstActivity", &Level1Manager::FirstActivity)
        .method("SecondActivity", &Level1Manager::SecondActivity)
        .method("DoneClick", &Level1Manager::DoneClick)
        .method("StartFirstPart", &Level1Manager::StartFirstPart)
        .method("OpenFirstBox", &Level1Manager::OpenFirstBox)
        .method("home", &Level1Manager::home)
        .method("Next", &Level1Manager::Next)
        .method("Replay", &Level1Manager::Replay)
        .method("LoadLevel1", &Level1Manager::LoadLevel1)
        .method("LoadLevel2", &Level1Manager::LoadLevel2)
        .method("GirlMakeUp", &Level1Manager::GirlMakeUp)
        .method("LoadBrushLevel", &Level1Manager::LoadBrushLevel)
        .method("FeetWorking", &Level1Manager::FeetWorking)
        .method("showBanner", &Level1Manager::showBanner)
        .method("LLLLLoadLevel", &Level1Manager::LLLLLoadLevel).takesSceneName()
        .method("PlayEffect", &Level1Manager::PlayEffect)
        .method("StartSecondTool", &Level1Manager::StartSecondTool)
        .method("SoupReady", &Level1Manager::SoupReady)
        .method("SteamerClick", &Level1Manager::SteamerClick)
        .method("StartStyle", &Level1Manager::StartStyle)
        .method("ShowColorBar", &Level1Manager::ShowColorBar)
        .method("tweenOnUpdateCallBack1", &Level1Manager::tweenOnUpdateCallBack1)
        .method("tweenOnUpdateCallBack12", &Level1Manager::tweenOnUpdateCallBack12);
    // Sequences are registered apart from the plain methods, since each one runs on across frames
    // and is resumed after its waits.
    addSequence(c, "startLevel", &Level1Manager::startLevel);
    addSequence(c, "agian", &Level1Manager::agian);
    addSequence(c, "agian2", &Level1Manager::agian2);
    addSequence(c, "OpenWait", &Level1Manager::OpenWait);
    addSequence(c, "dummyReposition", &Level1Manager::dummyReposition);
    addSequence(c, "HideItems2", &Level1Manager::HideItems2);
    addSequence(c, "HideBinItem", &Level1Manager::HideBinItem);
    addSequence(c, "HideDryerHair", &Level1Manager::HideDryerHair);
    addSequence(c, "ScessorWait3444", &Level1Manager::ScessorWait3444);
    addSequence(c, "StopMaskTool", &Level1Manager::StopMaskTool);
}
CAREDAY_REGISTER(Level1Manager);

// ---- start-up -------------------------------------------------------------

void Level1Manager::onCreate() {
    // Set at creation, ahead of the first frame, so scripts that go through the instance find it
    // by then.
    instance = refAs<Level1Manager>();
    // Every salon scene asks for a full-screen ad as it opens; without the
    // controller nothing is shown.
    if (Ref<AdvertisingController> ads = AdvertisingController::Instance()) ads->ShowInterstitialAd();
}

void Level1Manager::onFirstFrame() {
    // The speed factor is set outright, so the scene runs at normal speed whatever value it had
    // before.
    game().time().speedFactor = kNormalSpeed;
    counter = 0;

    const std::string& scene = game().scenes().activeName();
    if (scene == kHubScene) {
        // A stored 0 plays the intro with the activity buttons, and any other value goes straight
        // to styling. The styling scene below does not look at the setting, and a scene with
        // another name starts neither.
        if (game().settings().readInt(kGMakeup) != 0)
            DoneClick();
        else
            startSequence(this, &Level1Manager::startLevel);
    } else if (scene == kStylingScene) {
        DoneClick();
    }

    // An empty list throws here, outside the try block below. The intro started above needs this
    // pony too, but it waits 0.2 s before it poses the rig, so the field is filled by then.
    CurrentPony = Ponies.at(0);

    // A rig that lacks a child keeps the scene data's references from there on.
    try {
        // Fields are replaced one at a time. If the fourth path fails, the first three fields
        // already point into the rig and the other five keep what the scene data gave them.
        for (const RigLookUp& row : kRigLookUps)
            this->*row.field = rigChild(CurrentPony, std::span<const int>(row.path.data(), row.length));
    } catch (const std::exception&) {
        // Swallowed on purpose: the scene goes on with what was found.
    }
}

// ---- poses and activities ---------------------------------------------------

void Level1Manager::showHeadViewParts(bool shown) {
    // Both parts are switched together. bodyPose leaves them alone, so its callers decide: the
    // intro shows them and the body activity hides them.
    rigChild(CurrentPony, kHeadViewPart1)->setShown(shown);
    rigChild(CurrentPony, kHeadViewPart2)->setShown(shown);
}

void Level1Manager::bodyPose() {
    tweenMove(CurrentPony, linearMove(kBodyPosePosition, kPoseMoveTime));
    // Exactly one of the two drop containers is shown in each pose, so the pieces of the other
    // activity are out of play.
    rigChild(CurrentPony, kBodyDropContainer)->setShown(true);
    rigChild(CurrentPony, kHeadDropContainer)->setShown(false);
    tweenScale(CurrentPony, kBodyPoseScale, kPoseScaleTime);
}

// Counterpart of bodyPose: the pony moves and grows for work on the head, and the head parts are
// always shown here.
void Level1Manager::headPose() {
    tweenMove(CurrentPony, linearMove(kHeadPosePosition, kPoseMoveTime));
    rigChild(CurrentPony, kBodyDropContainer)->setShown(false);
    rigChild(CurrentPony, kHeadDropContainer)->setShown(true);
    tweenScale(CurrentPony, kHeadPoseScale, kPoseScaleTime);
    showHeadViewParts(true);
}

Sequence Level1Manager::startLevel() {
    co_await wait(kIntroWait);
    // The intro uses the body pose but with the head parts visible; firstActivitySetUp hides them
    // once the child has chosen.
    bodyPose();
    showHeadViewParts(true);
    // The buttons start one after another: the first at once, the second 0.4 s later, the third
    // 0.8 s later. With no buttons the sequence ends after the pose.
    for (std::size_t i = 0; i < SelectionButtons.size(); ++i) {
        tweenScale(SelectionButtons.at(i), kButtonGrownScale, kButtonGrowTime);
        co_await wait(kButtonGap);
    }
}

// Runs twice for each choice, at once and again from agian2, so each line sets a fixed state
// instead of toggling or counting. Keep it that way when adding to it.
void Level1Manager::firstActivitySetUp() {
    isFirstActivity = true;
    for (const Ref<SceneObject>& button : SelectionButtons) button->setShown(false);
    Tub->setShown(true);
    toolGrid->setShown(true);
    bodyPose();
    showHeadViewParts(false);
}

void Level1Manager::FirstActivity() {
    firstActivitySetUp();
    Ref<SceneObject> bodyDrops = rigChild(CurrentPony, kBodyDropContainer);
    // The first frame pointed OilDropParent at the head container. The body activity works with
    // the body container's own child, so the field is redirected here, before the tools are armed.
    OilDropParent = bodyDrops->childAt(kOilDropChild);
    ScessorMaskParent = bodyDrops->childAt(kScessorMaskChild);
    // Must follow the set-up, because StartSecondTool decides by the activity flags which shampoo
    // to arm.
    StartSecondTool();
    startSequence(this, &Level1Manager::agian2);
}

Sequence Level1Manager::agian2() {
    co_await wait(kActivityRepeatWait);
    // The pose, the lists and the shampoo are set once more, whatever the
    // child did meanwhile; the oil and scissors parents stay as they are.
    firstActivitySetUp();
    StartSecondTool();
}

// Also runs twice, from SecondActivity and from agian. It clears the first flag, so code that
// tests either flag sees only the head activity from here on.
void Level1Manager::secondActivitySetUp() {
    isFirstActivity = false;
    isSecondActivity = true;
    for (const Ref<SceneObject>& button : SelectionButtons) button->setShown(false);
    Tub->setShown(false);
    toolGrid2->setShown(true);
    headPose();
    // The head tools are passed directly, so this does not go through the flag tests of
    // StartSecondTool.
    startSecondToolHalf(PluckerTool2, ShampoTool2, ShamoDropParent2);
}

void Level1Manager::SecondActivity() {
    secondActivitySetUp();
    startSequence(this, &Level1Manager::agian);
}

Sequence Level1Manager::agian() {
    co_await wait(kActivityRepeatWait);
    // The whole head set-up is applied again, tools included, because it already arms them itself;
    // agian2 needs a separate call for that.
    secondActivitySetUp();
}

// The hub offers no plucking: the plucker is put away and the shampoo armed.
void Level1Manager::startSecondToolHalf(Ref<SceneObject> plucker, Ref<SceneObject> shampoo,
                                         Ref<SceneObject> drops) {
    // Hides the whole tool, so the icon that retirePlucker switches on again at its end does not
    // show in this case.
    plucker->setShown(false);
    retirePlucker(plucker, shampoo, drops);
}

// The plucker is retired (its icon stays in the list) and the shampoo armed.
void Level1Manager::retirePlucker(const Ref<SceneObject>& plucker, const Ref<SceneObject>& shampoo,
                                  const Ref<SceneObject>& drops) {
    // The plucker loses its hit box, its hint and its dragging, and the shampoo gets the same
    // three back. They belong together: a tool with its hit box on but isStop still set would be
    // only half armed.
    plucker->find<HitBox>()->setEnabled(false);
    plucker->find<RotateHelper>()->setEnabled(false);
    plucker->find<Drag2>()->isStop = true;
    shampoo->find<HitBox>()->setEnabled(true);
    shampoo->find<RotateHelper>()->setEnabled(true);
    shampoo->find<Drag2>()->isStop = false;
    drops->setShown(true);
    // The proxy may still show a plucked item. Both the child object and its picture are switched
    // off, so showing the object again later does not bring the old picture back by itself.
    Ref<SceneObject> pluckedItem = dragged->childAt(kPluckedItemChild);
    pluckedItem->setShown(false);
    pluckedItem->find<PictureView>()->setVisible(false);
    plucker->setTag(kDoneTag);
    // The proxy's picture goes and the icon's comes on, so the tool is drawn in its list and not
    // also under the finger.
    dragged->find<PictureView>()->setVisible(false);
    plucker->find<UiPicture>()->setEnabled(true);
}

void Level1Manager::StartSecondTool() {
    // Each activity tests its own flag, so with both set both shampoos are armed, and with neither
    // set nothing happens.
    if (isFirstActivity) startSecondToolHalf(PluckerTool, ShampoTool, ShamoDropParent);
    if (isSecondActivity) startSecondToolHalf(PluckerTool2, ShampoTool2, ShamoDropParent2);
}

// ---- styling start ----------------------------------------------------------

void Level1Manager::DoneClick() {
    try {
        // Only the placing of the effect is guarded, so a failure here does not stop the switch to
        // styling.
        HitEffect->object().setPosition(doneButton->position());
    } catch (const std::exception&) {
        // Swallowed on purpose: the effect then plays where it stands.
    }
    HitEffect->play();
    Masklayer->setShown(false);
    doneButton->setShown(false);
    tweenMove(ToolsGrid, linearMove(kToolsGridAway, kPanelMoveTime));
    // Shown before its move starts, so the panel is seen sliding in while the tool panel leaves
    // over the same 0.5 s.
    StyleGrid->setShown(true);
    tweenMove(StyleGrid, linearMove(StyleGridPos->localPosition(), kPanelMoveTime));
    PlayEffect();
    Tub->setShown(false);
    // Both the sound bank and its steam sound may be absent, and styling then starts without the
    // stop. When they exist, the steamer must not go on sounding after its step.
    if (Ref<SoundsManagerr> bank = SoundsManagerr::instance)
        if (bank->SteamerSound) bank->SteamerSound->stop();
    StyleGrid->find<UiScrollView>()->scrollVertical = true;
    for (const Ref<SceneObject>& hair : DamagedHairs) hair->setShown(false);
    if (PluckerItemParent) PluckerItemParent->setShown(false);
}

void Level1Manager::PlayEffect() {
    try {
        // An empty list gives no valid index, so the checked access throws and the call ends
        // quietly. Level1B also calls this when a pass completes, and a missing effect must not
        // stop the steps that follow there.
        const int i = game().random().rangeInt(0, static_cast<int>(FullScreenEffects.size()));
        FullScreenEffects.at(static_cast<std::size_t>(i))->play();
    } catch (const std::exception&) {
        // Swallowed on purpose: a step completes without its effect.
    }
}

// ---- the proxy's return ------------------------------------------------------

Sequence Level1Manager::dummyReposition() {
    // The proxy's own drag script rests while it flies back.
    if (dragged) dragged->find<Drag2>()->setEnabled(false);
    // Stays true for the whole flight, about half a second, and is cleared only as the last step,
    // when the proxy can be dragged again.
    isLeave = true;
    co_await wait(kReturnStartWait);

    StatusSlider->object().setShown(false);
    if (dragged) {
        // Without its hit box the proxy cannot touch pieces on its way home. The sequence does not
        // switch it on again.
        dragged->find<HitBox>()->setEnabled(false);
        // The proxy sits directly under the scene root, so the icon's world
        // position is its parent-relative target.
        if (CurrentTool) tweenMove(dragged, linearMove(CurrentTool->position(), kReturnFlightTime));
    }
    co_await wait(kReturnEndWait);

    // The references are tested again after each wait, because they may have changed while the
    // sequence was suspended.
    if (dragged) {
        if (Ref<UiPicture> picture = dragged->find<UiPicture>()) picture->setEnabled(false);
        if (Ref<PictureView> view = dragged->find<PictureView>()) view->setVisible(false);
    }
    if (CurrentTool) {
        // The icon comes back only now, after the proxy has been hidden at the same spot, so the
        // tool appears to land in its list. Its hint is switched off too.
        if (Ref<UiPicture> picture = CurrentTool->find<UiPicture>()) picture->setEnabled(true);
        if (Ref<RotateHelper> hint = CurrentTool->find<RotateHelper>()) hint->setEnabled(false);
    }
    // The drag script wakes only after the proxy is hidden. Enabled earlier, it could move the
    // proxy against the return flight.
    if (dragged) dragged->find<Drag2>()->setEnabled(true);
    isLeave = false;
}

// ---- the tool box ------------------------------------------------------------

void Level1Manager::OpenFirstBox() {
    // The box is drawn either as its own picture, closed, or as child 0, open. The two are always
    // switched as a pair.
    BoxLid->find<UiPicture>()->setEnabled(false);
    BoxLid->childAt(0)->setShown(true);
    tweenScale(ToolScrollerParent,
               TweenArgs().target(kToolListOpenScale).ease(EaseKind::linear).loop(LoopKind::none).time(kToolListGrowTime));
    startSequence(this, &Level1Manager::OpenWait);
}

Sequence Level1Manager::OpenWait() {
    co_await wait(kBoxOpenWait);
    Ref<SceneObject> list = ToolScroller->objectRef();
    list->setShown(true);
    // The list is shown first and then slides to the marker's place. The shine does not wait for
    // the slide and appears as it begins.
    tweenMove(list, linearMove(pos->localPosition(), kToolListMoveTime));
    BackShine->setShown(true);
}

void Level1Manager::StartFirstPart() {
    // Sets the box to closed, and OpenFirstBox reverses both lines within the same call, so the
    // box ends open whatever state it was in.
    BoxLid->find<UiPicture>()->setEnabled(true);
    BoxLid->childAt(0)->setShown(false);
    OpenFirstBox();
}

// ---- every frame -------------------------------------------------------------

void Level1Manager::onFrame() {
    // The dryer points at the pony from either side; x = 0 counts as the left.
    SceneObject& proxy = dragged.get();
    // The proxy is recognised by its current name. Under any other name its scale is left
    // untouched.
    if (proxy.name() != kDryerName) return;
    // A negative x scale mirrors the picture: at x = 0.2 the scale is 0.75, at x = -0.2 it is
    // -0.75. It is written every frame, so any other change to the dryer's scale is overwritten.
    const float side = proxy.position().x > 0.0f ? kDryerScale : -kDryerScale;
    proxy.setLocalScale(Vec3(side, kDryerScale, kDryerScale));
}

// Receives the running value of a tween and passes it on to the slider; the twin below does the
// same for the second slider.
void Level1Manager::tweenOnUpdateCallBack1(float newValue) { sb->setValue(newValue); }

void Level1Manager::tweenOnUpdateCallBack12(float newValue) { sb2->setValue(newValue); }

// ---- ways out ----------------------------------------------------------------

void Level1Manager::navigate(void (Level1Manager::*handler)()) {
    // The handler's own address is the search key, so a new way out needs a method that passes
    // itself and a row that names it. The first matching row wins.
    for (const NavigationRow& row : kNavigation) {
        if (row.handler != handler) continue;
        // Written before the load, so the next scene finds the value on its first frame.
        if (row.key) game().settings().writeInt(row.key, row.value);
        game().scenes().load(row.scene);
        return;
    }
    // Reached only when a handler has no row in the table.
    throw ScriptFault("no way out for this handler");
}

void Level1Manager::home() { navigate(&Level1Manager::home); }
void Level1Manager::Next() { navigate(&Level1Manager::Next); }
// Writes no setting, so the hub opens as it did last time: after LoadLevel2 has stored 1, a replay
// goes straight to styling again.
void Level1Manager::Replay() { navigate(&Level1Manager::Replay); }
// Loads the same scene as LoadLevel2; only the stored 0 or 1 decides whether the care steps or
// styling come first.
void Level1Manager::LoadLevel1() { navigate(&Level1Manager::LoadLevel1); }
void Level1Manager::LoadLevel2() { navigate(&Level1Manager::LoadLevel2); }
void Level1Manager::GirlMakeUp() { navigate(&Level1Manager::GirlMakeUp); }
void Level1Manager::LoadBrushLevel() { navigate(&Level1Manager::LoadBrushLevel); }
void Level1Manager::FeetWorking() { navigate(&Level1Manager::FeetWorking); }

// Bypasses the table: the scene name comes from the caller, and no setting is written.
void Level1Manager::LLLLLoadLevel(std::string levelName) { game().scenes().load(levelName); }

// Does nothing, but describe registers it, so a call by that name still finds a handler.
void Level1Manager::showBanner() {}

}  // namespace careday
