/*
 * Runs the first part of a nail spa level, from filling the bowl to steaming the hand, then swaps
 * the scene over to the second part. Touch handlers start their tweens at once and leave the rest
 * to sequences, whose waits are matched to the tween times so that one step follows another: jug,
 * drop tool, petals, hand button, steamer. The pours and the petals aim at the bowl's current
 * position, so the bowl has to be at rest before them. counter picks the next petal place and goes
 * back to zero between steps, while isRotating and tickerRunning tie the steamer button to its
 * ticker. Places, sizes and a few steps depend on the active scene's name.
 */
#include "scenes/girl_salon/level3Manager.h"

#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "platform/services/AppServices.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiSelection.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/MusicSwitch.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// The two scene names differ only in the case of the first letter, and the comparison is
// case-sensitive, so "level3" and "Level3" are two different spas.
constexpr const char* kFiveNailSpa = "level3";
constexpr const char* kTenNailSpa = "Level3";
constexpr int kFiveNails = 5;
constexpr int kTenNails = 10;
constexpr const char* kDoneTag = "done";
constexpr const char* kHomeScene = "MainPage";
constexpr const char* kNextScene = "level4";

// The bowl and the jug fly in; the jug a second later.
const Vec3 kBowlPlace{-1.58f, -4.0f, 0.0f};
const Vec3 kJugPlace{2.0f, -3.55f, 0.0f};
constexpr float kFlyInTime = 1.0f;
constexpr float kJugDelay = 1.0f;

// A touched pouring tool hangs over the bowl, tilted, and pours.
constexpr float kPourSide = 3.0f;  // to the right of the bowl
// Heights are added to the bowl's position. With the bowl at rest at (-1.58, -4, 0) the jug pours
// from (1.42, -2.9, 0) in "level3" and from (1.42, -2.2, 0) elsewhere.
constexpr float kJugHeightFiveNails = 1.1f;
constexpr float kJugHeightOther = 1.8f;
constexpr float kDropToolHeight = 1.1f;
constexpr float kToPourTime = 0.5f;
const Vec3 kPourTilt{0.0f, 0.0f, 45.0f};
constexpr float kTiltTime = 0.5f;
constexpr float kPourStartWait = 0.5f;
// Counted from the moment the stream is shown; with the start wait before it, a tool pours until
// 4.5 seconds after the touch.
constexpr float kPourWait = 4.0f;
const Vec3 kUpright{0.0f, 0.0f, 0.0f};
constexpr float kUprightTime = 0.3f;
constexpr float kLeaveWait = 0.5f;
// An offset, not a place: a tool or the plate leaves from wherever it stands, 15 to the right and
// 1 down.
const Vec3 kLeaveBy{15.0f, -1.0f, 0.0f};
constexpr float kLeaveTime = 0.5f;
// Shared by the drop tool and the petal plate, which never meet there, because GoAway2 hides the
// drop tool before it sends the plate in.
const Vec3 kNextToolPlace{2.0f, -4.0f, 0.0f};
constexpr float kNextToolTime = 1.0f;
constexpr float kPetalHandWait = 1.0f;

// Petals rise over the bowl, then settle into their places.
constexpr float kPetalAbove = 1.1f;
// Counted from the touch. The move above the bowl takes 0.5 seconds of it, so a petal hangs there
// for the other half second before it settles.
constexpr float kPetalWait = 1.0f;
constexpr float kPetalSettleTime = 0.5f;
constexpr int kLastPetal = 4;  // counter after the fourth place: one more ends the step

// The bowl's steaming place, by scene.
const Vec3 kSteamPlaceFiveNails{0.16f, -4.0f, 0.0f};
const Vec3 kSteamScaleFiveNails{1.0f, 1.0f, 1.0f};
const Vec3 kSteamPlaceOther{0.0f, -0.32f, 0.0f};
const Vec3 kSteamScaleOther{0.827f, 0.827f, 0.827f};
constexpr float kBowlMoveTime = 1.0f;
constexpr float kBowlScaleTime = 0.5f;

// In "level3" the girl leans in when the hand button is pressed.
const Vec3 kGirlLeanPlace{-1.0f, 2.0f, 0.0f};
const Vec3 kGirlLeanScale{1.3f, 1.3f, 1.3f};
constexpr float kGirlMoveTime = 1.0f;
constexpr float kGirlScaleTime = 0.5f;
constexpr float kHandWait = 1.0f;

// The steamer ticks while held and is judged after the release.
constexpr float kTickWait = 0.1f;
constexpr float kTickFill = 0.01f;
// Compared with the bar once the holding ends. At 0.01 a tick from an empty bar this takes about
// 90 ticks, some nine seconds of holding, which may be spread over several presses.
constexpr float kSteamDone = 0.9f;
const Vec3 kWobbleTurn{0.0f, 0.0f, 5.0f};
constexpr float kWobbleTurnTime = 0.5f;
const Vec3 kWobbleLift{0.0f, 0.2f, 0.0f};
constexpr float kWobbleLiftTime = 0.3f;

constexpr float kSwapWait = 1.0f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Also used for scale tweens, where the target is a scale rather than a place.
TweenArgs linearMove(const Vec3& target, float time) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(time);
}

Drag& dragOf(const Ref<SceneObject>& o) { return o->find<Drag>().get(); }

// The tool neither follows the finger nor glides home while the level moves it.
void holdStill(const Ref<SceneObject>& o) {
    // Both flags are set together, so whatever state an earlier drag left behind is overwritten
    // before the level's own tween carries the tool.
    Drag& drag = dragOf(o);
    drag.isStop = true;
    drag.isDone = false;
}

// The object must carry a ScaleHelper2. The pours also use this on the bowl's children, where
// switching the helper on is what brings up the water and the drops.
void hint(const Ref<SceneObject>& o, bool on) { o->find<ScaleHelper2>()->setEnabled(on); }

void wobble(const Ref<SceneObject>& o) { tweenWobbleRotate(o, kWobbleTurn, kWobbleTurnTime); }

}  // namespace

// Assigned in onCreate, so it refers to the manager created last.
Ref<level3Manager> level3Manager::instance;

// The strings repeat the member names letter for letter, odd spellings included. The compiler does
// not tie a string to its member, so renaming a member leaves the published name as it was.
void level3Manager::describe(ClassBuilder<level3Manager>& c) {
    c.field("Bowl", &level3Manager::Bowl)
        .field("WaterJug", &level3Manager::WaterJug)
        .field("pingpongHand", &level3Manager::pingpongHand)
        .field("steam", &level3Manager::steam)
        .field("DropTool", &level3Manager::DropTool)
        .field("FlowerPlate", &level3Manager::FlowerPlate)
        .field("PetalHand", &level3Manager::PetalHand)
        .field("patelpos", &level3Manager::patelpos)
        .field("counter", &level3Manager::counter)
        .field("HandButton", &level3Manager::HandButton)
        .field("FrontHand", &level3Manager::FrontHand)
        .field("Girl", &level3Manager::Girl)
        .field("leftelbow", &level3Manager::leftelbow)
        .field("rightelbow", &level3Manager::rightelbow)
        .field("handIndication", &level3Manager::handIndication)
        .field("SteamerButon", &level3Manager::SteamerButon)
        .field("bg", &level3Manager::bg)
        .field("secondPartBg", &level3Manager::secondPartBg)
        .field("FitstPartBg", &level3Manager::FitstPartBg)
        .field("part1", &level3Manager::part1)
        .field("part2", &level3Manager::part2)
        .field("FullScreenEffect", &level3Manager::FullScreenEffect)
        .field("FullScreenEffect2", &level3Manager::FullScreenEffect2)
        .field("FrontTable", &level3Manager::FrontTable)
        .field("FirstTable", &level3Manager::FirstTable)
        .field("DoneButton", &level3Manager::DoneButton)
        .field("StatusSlider", &level3Manager::StatusSlider)
        .field("SoapBubbleParent", &level3Manager::SoapBubbleParent)
        .field("secondpartupperImage", &level3Manager::secondpartupperImage)
        .field("secTable", &level3Manager::secTable)
        .field("dustlayer2", &level3Manager::dustlayer2)
        .field("DustLaye", &level3Manager::DustLaye)
        .field("waterDropParent", &level3Manager::waterDropParent)
        .field("ShowerTool", &level3Manager::ShowerTool)
        .field("Towel", &level3Manager::Towel)
        .field("SoapTool", &level3Manager::SoapTool)
        .field("MaskTool", &level3Manager::MaskTool)
        .field("maskParent", &level3Manager::maskParent)
        .field("maskParent2", &level3Manager::maskParent2)
        .field("WaitPanel", &level3Manager::WaitPanel)
        .field("cottonTool", &level3Manager::cottonTool)
        .field("SpotTool", &level3Manager::SpotTool)
        .field("SpotsParent", &level3Manager::SpotsParent)
        .field("waxTool", &level3Manager::waxTool)
        .field("waxmaskParent", &level3Manager::waxmaskParent)
        .field("HairLayer", &level3Manager::HairLayer)
        .field("waxmaskLayer2", &level3Manager::waxmaskLayer2)
        .field("stripTool", &level3Manager::stripTool)
        .field("hairLayer2", &level3Manager::hairLayer2)
        .field("stripCouner", &level3Manager::stripCouner)
        .field("stParent", &level3Manager::stParent)
        .field("ApplyEffect", &level3Manager::ApplyEffect)
        .field("stripCollider", &level3Manager::stripCollider)
        .field("stripIndications", &level3Manager::stripIndications)
        .field("RubText", &level3Manager::RubText)
        .field("OpenStrip", &level3Manager::OpenStrip)
        .field("removingparent", &level3Manager::removingparent)
        .field("DamagedNail", &level3Manager::DamagedNail)
        .field("NailCutter", &level3Manager::NailCutter)
        .field("CutterCircles", &level3Manager::CutterCircles)
        .field("NailsParent", &level3Manager::NailsParent)
        .field("Nailfiler", &level3Manager::Nailfiler)
        .field("oilTool", &level3Manager::oilTool)
        .field("OilDropParent", &level3Manager::OilDropParent)
        .field("MassageHand", &level3Manager::MassageHand)
        .field("DummyCollider", &level3Manager::DummyCollider)
        .field("DummyCollider1", &level3Manager::DummyCollider1)
        .field("OilLayer", &level3Manager::OilLayer)
        .field("OilLayer2", &level3Manager::OilLayer2)
        .field("WrinkleLayer", &level3Manager::WrinkleLayer)
        .field("WrinkleLayer2", &level3Manager::WrinkleLayer2)
        .field("LevelDonePanel", &level3Manager::LevelDonePanel)
        .field("SoundOn", &level3Manager::SoundOn)
        .field("SoundOff", &level3Manager::SoundOff)
        .field("bgSound", &level3Manager::bgSound)
        .method("WaterJugTouch", &level3Manager::WaterJugTouch)
        .method("DropToolTouch", &level3Manager::DropToolTouch)
        .method("patelTouch", &level3Manager::patelTouch)
        .method("ShowHand", &level3Manager::ShowHand)
        .method("TurnOnMachine", &level3Manager::TurnOnMachine)
        .method("TurnOffMachine", &level3Manager::TurnOffMachine)
        .method("StartSecondPart", &level3Manager::StartSecondPart)
        .method("Home", &level3Manager::Home)
        .method("LoadNextScene", &level3Manager::LoadNextScene)
        .method("SoundSwitch", &level3Manager::SoundSwitch)
        .method("NailRemovingWorking", &level3Manager::NailRemovingWorking)
        .method("NailFilerWorking", &level3Manager::NailFilerWorking)
        .method("StartMassageWorking", &level3Manager::StartMassageWorking)
        .method("StripClick", &level3Manager::StripClick);
    // Sequences are published apart from the plain methods. GoAway and GoAway2 are not among them:
    // the touch handlers start those by member pointer, with the tool and the next item as
    // arguments.
    addSequence(c, "patelWait", &level3Manager::patelWait);
    addSequence(c, "Handwait", &level3Manager::Handwait);
    addSequence(c, "VibrateOn", &level3Manager::VibrateOn);
    addSequence(c, "wait1", &level3Manager::wait1);
    addSequence(c, "hideTool", &level3Manager::hideTool);
    addSequence(c, "wait2", &level3Manager::wait2);
    addSequence(c, "hideTool2", &level3Manager::hideTool2);
    addSequence(c, "handCome", &level3Manager::handCome);
    addSequence(c, "nextScene", &level3Manager::nextScene);
    addSequence(c, "hideFifth", &level3Manager::hideFifth);
    addSequence(c, "wait3", &level3Manager::wait3);
    addSequence(c, "hideTool3", &level3Manager::hideTool3);
    addSequence(c, "hideStrip", &level3Manager::hideStrip);
    addSequence(c, "waitZ", &level3Manager::waitZ);
    addSequence(c, "hidewaxx", &level3Manager::hidewaxx);
}
CAREDAY_REGISTER(level3Manager);

// ---- shared pieces ------------------------------------------------------------------

bool level3Manager::inFiveNailSpa() const { return game().scenes().activeName() == kFiveNailSpa; }

// Hit box and hint change together, so a tool that can be touched also shows its hint. The tool
// must carry both components.
void level3Manager::arm(const Ref<SceneObject>& tool, bool on) {
    tool->find<HitBox>()->setEnabled(on);
    hint(tool, on);
}

// Adds to what the bar already holds, so calls accumulate until endOfPass empties it. The bar is
// shown here because onCreate and endOfPass leave it hidden.
void level3Manager::fillBar(float share) {
    StatusSlider->setValue(StatusSlider->value() + share);
    StatusSlider->object().setShown(true);
}

// Empties the bar as well as hiding it, so the next pass starts from zero when fillBar shows it
// again.
void level3Manager::endOfPass() {
    bank().CompletionSound->play();
    FullScreenEffect->play();
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
}

// ---- set-up ------------------------------------------------------------------------

void level3Manager::onCreate() {
    instance = refAs<level3Manager>();
    StartFirstPart();
    StatusSlider->object().setShown(false);
    // Five nails for "level3", ten for "Level3"; under any other name NumbeberOfNail keeps the
    // value it had.
    const std::string& scene = game().scenes().activeName();
    if (scene == kFiveNailSpa)
        NumbeberOfNail = kFiveNails;
    else if (scene == kTenNailSpa)
        NumbeberOfNail = kTenNails;
}

void level3Manager::StartFirstPart() {
    part1->setShown(true);
    part2->setShown(false);
    DoneButton->setShown(false);
    Girl->setShown(true);
    bg->picture = FitstPartBg;
    FrontTable->picture = FirstTable;
    // patelWait uses counter as an index into patelpos, so the first petal must find it at zero.
    counter = 0;
}

void level3Manager::onFirstFrame() {
    // Only the bowl and the jug come in here. The drop tool and the plate are sent in by GoAway
    // and GoAway2, each when the tool before it has left.
    tweenMove(Bowl, linearMove(kBowlPlace, kFlyInTime));
    tweenMove(WaterJug, linearMove(kJugPlace, kFlyInTime).delay(kJugDelay));
}

// ---- the pours ----------------------------------------------------------------------

// The hint goes off before the move: switched off after it, it would pause
// the move just started and the tool would pour where it was touched.
void level3Manager::WaterJugTouch(Ref<SceneObject> obj) {
    pingpongHand->setShown(false);
    hint(obj, false);
    const float height = inFiveNailSpa() ? kJugHeightFiveNails : kJugHeightOther;
    // The target is worked out once, at the touch; a bowl that moved afterwards would not take the
    // tool with it.
    tweenMove(obj, linearMove(Bowl->position() + Vec3(kPourSide, height, 0.0f), kToPourTime));
    tweenRotate(obj, kPourTilt, kTiltTime);
    // The hit box goes off for good: neither pour sequence turns it on again, so each tool is
    // meant to pour once.
    obj->find<HitBox>()->setEnabled(false);
    holdStill(obj);
    obj->setTag(kDoneTag);
    startSequence(this, &level3Manager::GoAway, obj, DropTool);
}

void level3Manager::DropToolTouch(Ref<SceneObject> obj) {
    obj->setTag(kDoneTag);
    pingpongHand->setShown(false);
    hint(obj, false);
    tweenMove(obj, linearMove(Bowl->position() + Vec3(kPourSide, kDropToolHeight, 0.0f), kToPourTime));
    tweenRotate(obj, kPourTilt, kTiltTime);
    obj->find<HitBox>()->setEnabled(false);
    holdStill(obj);
    // DropSound may be empty and is then passed over. It starts with the touch, half a second
    // before the drops are shown, and GoAway2 stops it when the pour ends.
    if (Ref<SoundSource> drop = bank().DropSound) drop->play();
    startSequence(this, &level3Manager::GoAway2, obj, FlowerPlate);
}

// Takes the jug through its pour and then brings in the next tool. The waits add up to 5.5 seconds
// from the touch until the jug is hidden and the next tool sets off, which arrives a second later.
Sequence level3Manager::GoAway(Ref<SceneObject> obj, Ref<SceneObject> nextItem) {
    // As long as the move and the tilt started by the touch, so nothing pours before the tool
    // hangs over the bowl.
    co_await wait(kPourStartWait);
    obj->childAt(0)->setShown(true);
    hint(Bowl->childAt(0), true);  // the water rises
    co_await wait(kPourWait);

    bank().CompletionSound->play();
    steam->setShown(true);
    obj->childAt(0)->setShown(false);
    tweenRotate(obj, kUpright, kUprightTime);
    // Longer than the 0.3 seconds of turning upright, so the tool is straight before it leaves.
    co_await wait(kLeaveWait);

    tweenMove(obj, linearMove(obj->position() + kLeaveBy, kLeaveTime));
    // Equal to the leaving time; hidden any earlier, the tool would vanish on its way out.
    co_await wait(kLeaveWait);

    obj->setShown(false);
    tweenMove(nextItem, linearMove(kNextToolPlace, kNextToolTime));
    // WaterJugTouch passes DropTool as nextItem, so this is the tool just sent in. Its hint comes
    // on only now, when its turn has come.
    hint(DropTool, true);
}

// Follows the same steps as GoAway with the bowl's second child, but ends by showing the petal
// hand instead of switching on a hint on the next item.
Sequence level3Manager::GoAway2(Ref<SceneObject> obj, Ref<SceneObject> nextItem) {
    co_await wait(kPourStartWait);
    obj->childAt(0)->setShown(true);
    hint(Bowl->childAt(1), true);  // the drops come up
    co_await wait(kPourWait);

    if (Ref<SoundSource> drop = bank().DropSound) drop->stop();
    bank().CompletionSound->play();
    obj->childAt(0)->setShown(false);
    tweenRotate(obj, kUpright, kUprightTime);
    co_await wait(kLeaveWait);

    tweenMove(obj, linearMove(obj->position() + kLeaveBy, kLeaveTime));
    co_await wait(kLeaveWait);

    obj->setShown(false);
    tweenMove(nextItem, linearMove(kNextToolPlace, kNextToolTime));
    // As long as the plate's flight, so the hand appears when the plate has arrived.
    co_await wait(kPetalHandWait);
    PetalHand->setShown(true);
}

// ---- the petals ----------------------------------------------------------------------

void level3Manager::patelTouch(Ref<SceneObject> obj) {
    obj->setTag(kDoneTag);
    pingpongHand->setShown(false);
    hint(obj, false);
    tweenMove(obj, linearMove(Bowl->position() + Vec3(0.0f, kPetalAbove, 0.0f), kToPourTime));
    obj->find<HitBox>()->setEnabled(false);
    holdStill(obj);
    startSequence(this, &level3Manager::patelWait, obj);
}

// Each petal takes the place counter names when its own wait ends.
Sequence level3Manager::patelWait(Ref<SceneObject> obj) {
    co_await wait(kPetalWait);
    // Checked before the petal is given a new parent and before counter grows, so a fault here
    // changes neither. A full round uses indexes 0 to 4 and needs at least five places.
    if (counter < 0 || static_cast<std::size_t>(counter) >= patelpos.size())
        throw ScriptFault("patelpos has no place " + std::to_string(counter));
    const Ref<SceneObject> place = patelpos[static_cast<std::size_t>(counter)];
    // From here on the petal belongs to its place, so the plate leaving later does not carry it
    // along.
    obj->setParent(place, true);
    // Settled in the place's own space: the bowl may be moving off already.
    tweenMove(obj, linearMove(Vec3(0.0f), kPetalSettleTime).local());
    ++counter;
    // The first petal finds counter at 0 and leaves it at 1, the fourth leaves it at 4, and both
    // stop here. The fifth takes place 4, raises counter to 5 and goes on to end the step.
    if (counter <= kLastPetal) co_return;

    counter = 0;
    bank().CompletionSound->play();
    tweenMove(FlowerPlate, linearMove(FlowerPlate->position() + kLeaveBy, kLeaveTime));
    const bool five = inFiveNailSpa();
    // The fifth petal is still settling while the bowl moves and scales; its tween runs in local
    // space, so it still ends on its place.
    tweenMove(Bowl, linearMove(five ? kSteamPlaceFiveNails : kSteamPlaceOther, kBowlMoveTime));
    tweenScale(Bowl, linearMove(five ? kSteamScaleFiveNails : kSteamScaleOther, kBowlScaleTime));
    HandButton->setShown(true);
}

// ---- the hand and the steamer ------------------------------------------------------

void level3Manager::ShowHand() {
    // The button arrives through UiSelection, not as an argument, so this must be called from a
    // press.
    Ref<SceneObject> pressed = game().system<UiSelection>().pressed;
    startSequence(this, &level3Manager::Handwait);
    if (inFiveNailSpa()) {
        tweenMove(Girl, linearMove(kGirlLeanPlace, kGirlMoveTime));
        tweenScale(Girl, linearMove(kGirlLeanScale, kGirlScaleTime));
    }
    pressed->setShown(false);
    Bowl->find<HitBox>()->setEnabled(false);
}

Sequence level3Manager::Handwait() {
    // The same second the girl needs to lean in, so in "level3" the elbows give way to the front
    // hand when she has stopped moving.
    co_await wait(kHandWait);
    leftelbow->setShown(false);
    rightelbow->setShown(false);
    FrontHand->setShown(true);
    if (inFiveNailSpa()) {
        handIndication->setShown(true);
    } else {
        // Here the steamer is offered at once with an empty bar; in "level3" the hand indication
        // is shown instead.
        SteamerButon->setShown(true);
        StatusSlider->setValue(0.0f);
    }
}

void level3Manager::TurnOnMachine() {
    SoundsManagerr& sounds = bank();
    // Pressing again while the sound still plays does not restart it.
    if (!sounds.SteamerSound->playing()) sounds.SteamerSound->play();
    SteamerButon->childAt(0)->setShown(false);
    // Set before the ticker is started, because VibrateOn tests it first and would otherwise end
    // without a tick. If a ticker is still in its last wait after a quick release, this keeps that
    // one going.
    isRotating = true;
    wobble(Bowl);
    wobble(Bowl->childAt(0));
    StatusSlider->object().setShown(true);
    // A second ticker would double the fill and tick on after the completion.
    if (!tickerRunning) startSequence(this, &level3Manager::VibrateOn);
}

// The tick whose wait is running at the release still counts; then the bar is judged.
Sequence level3Manager::VibrateOn() {
    // Marks the ticker as running until its loop has ended, not merely until the button is
    // released.
    tickerRunning = true;
    while (isRotating) {
        co_await wait(kTickWait);
        // The bar is not judged inside the loop, so holding on past 0.9 ends nothing; the step
        // completes only after the release.
        StatusSlider->setValue(StatusSlider->value() + kTickFill);
        wobble(Bowl);
        wobble(Bowl->childAt(0));
        tweenWobbleMove(Bowl->childAt(0), kWobbleLift, kWobbleLiftTime);
        game().app().vibrate();
    }
    // Cleared before the early return. Left set, it would keep the next press from starting a
    // ticker, and the bar would never fill further.
    tickerRunning = false;
    // A short hold leaves the bar as it is and the next press adds to it: 40 ticks now and 55
    // later come to about 0.95, which is enough.
    if (StatusSlider->value() < kSteamDone) co_return;

    // TurnOffMachine showed this child again at the release, so it is hidden once more on
    // completion.
    SteamerButon->childAt(0)->setShown(false);
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    SteamerButon->setShown(false);
    StartSecondPart();
    bank().SteamerSound->stop();
}

// Only lowers the flag and stops the sound. The ticker notices after its current wait, about a
// tenth of a second later at most, and decides there whether the steaming is done.
void level3Manager::TurnOffMachine() {
    SteamerButon->childAt(0)->setShown(true);
    isRotating = false;
    bank().SteamerSound->stop();
}

// ---- the second part -----------------------------------------------------------------

void level3Manager::StartSecondPart() {
    // The effects start at once and the swap follows a second later in wait1, so the parts change
    // while the effects are under way.
    FullScreenEffect->play();
    FullScreenEffect2->play();
    DoneButton->setShown(false);
    startSequence(this, &level3Manager::wait1);
    // The reset happens right away, not in wait1, so the second part finds counter at zero however
    // it is used there.
    counter = 0;
    FrontHand->setShown(false);
}

Sequence level3Manager::wait1() {
    co_await wait(kSwapWait);
    // Only "level3" changes its background and adds the upper picture; the swap of the parts and
    // the tables below is the same for both spas.
    if (inFiveNailSpa()) {
        bg->picture = secondPartBg;
        secondpartupperImage->setShown(true);
    }
    part1->setShown(false);
    part2->setShown(true);
    Girl->setShown(false);
    secTable->setShown(true);
    // FrontTable is the picture component, so its object has to be fetched to hide it; secTable
    // takes its place.
    FrontTable->object().setShown(false);
}

// ---- buttons -------------------------------------------------------------------------

void level3Manager::Home() { game().scenes().load(kHomeScene); }

// Both spas go on to the same scene; the active name is not asked here.
void level3Manager::LoadNextScene() { game().scenes().load(kNextScene); }

// The first press stops the music.
void level3Manager::SoundSwitch() { switchMusic(game(), isSound, SoundOn, SoundOff, bgSound.get()); }

}  // namespace careday
