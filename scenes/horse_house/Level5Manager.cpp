/*
 * Runs the stable's clean-up as a chain of steps: bees, cobwebs, wall dust, water stains, litter
 * and big items, then the opening of the decoration. Level5Drag's overlap tables call the collider
 * handlers through `instance`, one call per contact. Each handler works on the piece touched, adds
 * finished pieces to the shared `counter`, and at the step's full count puts its own step away and
 * switches on the pieces of the next. No handler checks which step is on; the order rests on which
 * hit boxes are enabled and which tools have come in. `counter` must therefore be back at zero
 * before the next step's first piece counts.
 */
#include "scenes/horse_house/Level5Manager.h"

#include <exception>

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/horse_house/Level5Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/Fly.h"
#include "shell/motion/HeartBeatAnimationEffect.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kHomeScene = "MainMenu";
constexpr float kNormalSpeed = 1.0f;
constexpr float kSlideTime = 0.5f;

// Where the stable's tools come in, and where each one rests once done.
const Vec3 kToolIn{-4.76f, -2.32f, 0.0f};
const Vec3 kWaterToolIn{-3.52f, -1.92f, 0.0f};
// Parent-relative, like the two spots above, because linear() tweens in local space.
const Vec3 kParking{-5.63f, -7.76f, 0.0f};

// The pieces of each step.
constexpr int kBees = 5;
// These totals are compared with `counter`, not with the number of children in the scene, so the
// two must agree. With four webs counted once each, `counter` would stop at 4 and the wall dust
// would never open; with six, the step would end with one web left.
constexpr int kWebs = 5;
constexpr int kWallDust = 9;
constexpr int kWaterStains = 8;
constexpr int kLitter = 5;
constexpr int kBigItems = 4;

// Rubbing: how much a piece fades per physics step, and when it is gone.
constexpr float kWebFade = 0.007f;
constexpr float kWallDustFade = 0.007f;
constexpr float kWaterFade = 0.01f;
// An opacity, tested with "less than". A web that starts fully opaque takes 115 physics steps of
// contact: after 114 it stands at about 0.202 and stays, after 115 at about 0.195 and goes. A
// water stain fades faster, in about 80.
constexpr float kFadedOut = 0.2f;

// A bee's wings and stripes hide once caught; a web's and a stain's markers hide once rubbed.
constexpr int kBeeWings = 0;
constexpr int kBeeBuzz = 1;
constexpr int kWebMarker = 1;
constexpr int kStainMarker = 0;

// Litter bounces over the bin, then drops in.
const Vec3 kOverTheBin{0.0f, 1.0f, 0.0f};
// Equal to kSlideTime, so that each bounce has run its half second before Waitt moves on. Change
// the two together, or the litter would drop or vanish in mid-flight.
constexpr float kLitterWait = 0.5f;

// The parked category panels stand this far below the open one.
constexpr float kParkedPanelDrop = 500.0f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

TweenArgs linear(const Vec3& to, float time = kSlideTime) {
    return TweenArgs().target(to).time(time).ease(EaseKind::linear).loop(LoopKind::none).local();
}
// Local like linear(), so a target taken from position(), which is a world spot, fits only an
// object whose local and world positions agree.
TweenArgs bounce(const Vec3& to, float time = kSlideTime) {
    return TweenArgs().target(to).time(time).ease(EaseKind::easeOutBounce).local();
}

void boxOn(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }
// The rubbing handlers run on every physics step of contact; a plain play() there would ask for a
// new start each time instead of letting the sound run on.
void startUnlessPlaying(SoundSource& s) {
    if (!s.playing()) s.play();
}
void startUnlessPlaying(EffectEmitter& e) {
    if (!e.playing()) e.play();
}

}  // namespace

Ref<Level5Manager> Level5Manager::instance;

void Level5Manager::describe(ClassBuilder<Level5Manager>& c) {
    c.field("BeeTool", &Level5Manager::BeeTool)
        .field("sb", &Level5Manager::sb)
        .field("FoodParent", &Level5Manager::FoodParent)
        .field("FoodGrid", &Level5Manager::FoodGrid)
        .field("sbbbbbb", &Level5Manager::sbbbbbb)
        .field("nexxtButton", &Level5Manager::nexxtButton)
        .field("BackButton", &Level5Manager::BackButton)
        .field("FoodCounter", &Level5Manager::FoodCounter)
        .field("FoodTable", &Level5Manager::FoodTable)
        .field("horse", &Level5Manager::horse)
        .field("EatenFood", &Level5Manager::EatenFood)
        .field("FoodHand", &Level5Manager::FoodHand)
        .field("DecoPrefabe", &Level5Manager::DecoPrefabe)
        .field("leftButton", &Level5Manager::leftButton)
        .field("rightbutton", &Level5Manager::rightbutton)
        .field("foodDoneButton", &Level5Manager::foodDoneButton)
        .field("homeButton", &Level5Manager::homeButton)
        .field("Leftpos", &Level5Manager::Leftpos)
        .field("buttonGrid", &Level5Manager::buttonGrid)
        .field("decos", &Level5Manager::decos)
        .field("foodButton", &Level5Manager::foodButton)
        .field("FirstImageSprites", &Level5Manager::FirstImageSprites)
        .field("FirstImage2", &Level5Manager::FirstImage2)
        .field("FirstImageSprites2", &Level5Manager::FirstImageSprites2)
        .field("FirstImage3", &Level5Manager::FirstImage3)
        .field("FirstImageSprites3", &Level5Manager::FirstImageSprites3)
        .field("decogrids", &Level5Manager::decogrids)
        .field("RightPos", &Level5Manager::RightPos)
        .field("fullscreenEffect", &Level5Manager::fullscreenEffect)
        .field("BeesParent", &Level5Manager::BeesParent)
        .field("WebsParent", &Level5Manager::WebsParent)
        .field("WebTool", &Level5Manager::WebTool)
        .field("BeeEffect", &Level5Manager::BeeEffect)
        .field("wallDustTool", &Level5Manager::wallDustTool)
        .field("wallDustParent", &Level5Manager::wallDustParent)
        .field("hitEffect", &Level5Manager::hitEffect)
        .field("DustEffect", &Level5Manager::DustEffect)
        .field("pooTool", &Level5Manager::pooTool)
        .field("pooTool2", &Level5Manager::pooTool2)
        .field("pooParent", &Level5Manager::pooParent)
        .field("pooHand", &Level5Manager::pooHand)
        .field("dustbinHand", &Level5Manager::dustbinHand)
        .field("GrassParent", &Level5Manager::GrassParent)
        .field("GrassHand", &Level5Manager::GrassHand)
        .field("watertool", &Level5Manager::watertool)
        .field("waterParent", &Level5Manager::waterParent)
        .field("grassHand", &Level5Manager::grassHand)
        .field("DummyCollider", &Level5Manager::DummyCollider)
        .field("GrassLayer", &Level5Manager::GrassLayer)
        .field("bucket", &Level5Manager::bucket)
        .field("MassageHand", &Level5Manager::MassageHand)
        .field("DustBinPopUp", &Level5Manager::DustBinPopUp)
        .field("spongeTool", &Level5Manager::spongeTool)
        .field("spongParent", &Level5Manager::spongParent)
        .field("binDustLayer", &Level5Manager::binDustLayer)
        .field("shower", &Level5Manager::shower)
        .field("waterDropParent", &Level5Manager::waterDropParent)
        .field("TowelTool", &Level5Manager::TowelTool)
        .field("Hammer", &Level5Manager::Hammer)
        .field("tyre", &Level5Manager::tyre)
        .field("BlueBin", &Level5Manager::BlueBin)
        .field("oldBin", &Level5Manager::oldBin)
        .field("FullScreenEffects", &Level5Manager::FullScreenEffects)
        .field("binItems", &Level5Manager::binItems)
        .field("Bin", &Level5Manager::Bin)
        .field("shadows", &Level5Manager::shadows)
        .field("shadowItems", &Level5Manager::shadowItems)
        .field("dcobuton", &Level5Manager::dcobuton)
        .field("FirstImage0", &Level5Manager::FirstImage0)
        .field("FirstImage01", &Level5Manager::FirstImage01)
        .field("FirstImage02", &Level5Manager::FirstImage02)
        .field("FirstImage03", &Level5Manager::FirstImage03)
        .field("FirstImage04", &Level5Manager::FirstImage04)
        .field("FirstImage05", &Level5Manager::FirstImage05)
        .field("FirstImage06", &Level5Manager::FirstImage06)
        .field("FirstImage07", &Level5Manager::FirstImage07)
        .field("FirstImage08", &Level5Manager::FirstImage08)
        .field("FirstImage09", &Level5Manager::FirstImage09)
        .field("FirstImage010", &Level5Manager::FirstImage010)
        .field("FirstImage011", &Level5Manager::FirstImage011)
        .field("FirstImage012", &Level5Manager::FirstImage012)
        .field("FirstImage013", &Level5Manager::FirstImage013)
        .field("yardButton", &Level5Manager::yardButton);
    // binItemWorking and ShowDeco have two ways in: by name through this table, and as direct
    // calls from WaterCollider and ApplyShadow. They have to work without assuming that the step
    // before them has just ended.
    c.method("binItemWorking", &Level5Manager::binItemWorking)
        .method("ShowDeco", &Level5Manager::ShowDeco)
        .method("SkipStep", &Level5Manager::SkipStep)
        .method("OpenYard", &Level5Manager::OpenYard)
        .method("showGrid", &Level5Manager::showGrid)
        .method("ChangeFirstDeco", &Level5Manager::ChangeFirstDeco)
        .method("ChangeFirstDeco2", &Level5Manager::ChangeFirstDeco2)
        .method("ChangeFirstDeco3", &Level5Manager::ChangeFirstDeco3)
        .method("ShowFood", &Level5Manager::ShowFood)
        .method("SelectFood", &Level5Manager::SelectFood)
        .method("Up", &Level5Manager::Up)
        .method("Down", &Level5Manager::Down)
        .method("HideFoodSystem", &Level5Manager::HideFoodSystem)
        .method("tweenOnUpdateCallBack1", &Level5Manager::tweenOnUpdateCallBack1)
        .method("Home", &Level5Manager::Home)
        .method("LLLLLoadLevel", &Level5Manager::LLLLLoadLevel).takesSceneName();
    // Sequences are registered apart from the plain methods. Waitt is not among them, because
    // BinCollider2 starts it directly.
    addSequence(c, "StartRubing", &Level5Manager::StartRubing);
    addSequence(c, "HideHammer", &Level5Manager::HideHammer);
    addSequence(c, "sliderr", &Level5Manager::sliderr);
    addSequence(c, "hideFood", &Level5Manager::hideFood);
}
CAREDAY_REGISTER(Level5Manager);

void Level5Manager::onFirstFrame() {
    // The speed factor belongs to the game, not to this scene, so a value set elsewhere could
    // otherwise carry over.
    game().time().speedFactor = kNormalSpeed;
    // Set in the first frame and not at creation: until this line has run, Level5Drag's handlers
    // do not reach this manager.
    instance = refAs<Level5Manager>();
    // The bees wander by themselves; the net comes in for them.
    tweenMove(BeeTool, linear(kToolIn));
}

void Level5Manager::PlayEffect() {
    try {
        const int i = game().random().rangeInt(0, static_cast<int>(FullScreenEffects.size()));
        // at() throws for an index outside the list, which covers an empty list too, and the catch
        // turns that into no effect.
        FullScreenEffects.at(static_cast<std::size_t>(i))->play();
    } catch (const std::exception&) {
        // Swallowed on purpose: a step completes without its effect.
    }
}

// Retires a tool for good. With the hit box off it should touch nothing more, and isStop keeps a
// tool that is still held from following the pointer and makes its release start no glide home,
// either of which would work against the tween to the parking spot. The tool must carry both a
// HitBox and a Level5Drag.
void Level5Manager::park(const Ref<SceneObject>& tool) {
    boxOn(tool, false);
    tool->find<Level5Drag>()->isStop = true;
    tweenMove(tool, linear(kParking));
}

void Level5Manager::hitAt(const Vec3& where) {
    hitEffect->object().setPosition(where);
    hitEffect->play();
}

// Takes `amount` off the piece's opacity and, once that is under kFadedOut, hides the piece,
// counts it and plays the hit on its spot. It returns true only on that last step; the handlers
// here ignore the result and look at `counter` instead.
bool Level5Manager::fade(const Ref<SceneObject>& piece, float amount) {
    PictureView& view = piece->find<PictureView>().get();
    cl = view.tintColor;
    cl.a -= amount;
    view.tintColor = cl;
    if (!(view.tintColor.a < kFadedOut)) return false;
    piece->setShown(false);
    ++counter;
    hitAt(piece->position());
    return true;
}

// ---- 1. bees ------------------------------------------------------------------------

void Level5Manager::BeeCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    bank().hitSound->play();
    ++counter;
    // Off at the first touch, so that a bee riding along in the net is not counted again.
    boxOn(collision, false);
    collision->find<ScaleHelper2>()->setEnabled(false);
    collision->childAt(kBeeWings)->setShown(false);
    collision->childAt(kBeeBuzz)->setShown(false);
    BeeEffect->object().setPosition(collision->position());
    BeeEffect->play();
    // Caught: the bee rides in the net and wanders no more.
    collision->setParent(obj, true);
    if (Ref<Fly> fly = collision->find<Fly>()) collision->removePart(fly.get());
    // The target is relative to the new parent, so zero is the net's own origin. The bee must
    // already be the net's child here, or it would fly to the origin of its old parent.
    tweenMove(collision, linear(Vec3(0.0f)));
    if (counter < kBees) return;

    bank().CompletionSound->play();
    // `obj` is the object whose Level5Drag reported the overlap, so it has the script that park()
    // needs. The caught bees are its children by now and leave with it.
    park(obj);
    PlayEffect();
    BeesParent->setShown(false);
    for (int i = 0; i < WebsParent->childTotal(); ++i) {
        const Ref<SceneObject> web = WebsParent->childAt(i);
        boxOn(web, true);
        web->find<ScaleHelper2>()->setEnabled(true);
        web->childAt(kWebMarker)->setShown(true);
    }
    tweenMove(WebTool, linear(kToolIn));
    // Left at five, the count would already satisfy kWebs, and the first touch of a web would end
    // the web step.
    counter = 0;
    WebTool->find<ScaleHelper2>()->setEnabled(true);
}

// ---- 2. cobwebs ------------------------------------------------------------------

void Level5Manager::WebCollider(Ref<SceneObject> collision) {
    try {
        // A web without its marker still fades.
        if (collision->childTotal() > kWebMarker) collision->childAt(kWebMarker)->setShown(false);
        DustEffect->object().setPosition(collision->position());
        startUnlessPlaying(DustEffect.get());
        startUnlessPlaying(bank().rubSound.get());
        fade(collision, kWebFade);
    } catch (const std::exception&) {
        // Swallowed on purpose: this step of rubbing is lost.
    }
    // Stands outside the try on purpose: fade() counts a piece before it plays the hit, so if that
    // effect throws on the fifth web the step still ends here.
    if (counter < kWebs) return;

    park(WebTool);
    bank().CompletionSound->play();
    PlayEffect();
    WebsParent->setShown(false);
    for (int i = 0; i < wallDustParent->childTotal(); ++i) boxOn(wallDustParent->childAt(i), true);
    tweenMove(wallDustTool, linear(kToolIn));
    counter = 0;
}

// ---- 3. wall dust ----------------------------------------------------------------

void Level5Manager::WallDustCollider(Ref<SceneObject> collision) {
    DustEffect->object().setPosition(collision->position());
    startUnlessPlaying(DustEffect.get());
    startUnlessPlaying(bank().rubSound.get());
    fade(collision, kWallDustFade);
    if (counter < kWallDust) return;

    bank().CompletionSound->play();
    park(wallDustTool);
    PlayEffect();
    wallDustParent->setShown(false);
    counter = 0;
    tweenMove(watertool, linear(kWaterToolIn));
    watertool->find<ScaleHelper2>()->setEnabled(true);
    for (int i = 0; i < waterParent->childTotal(); ++i) {
        const Ref<SceneObject> stain = waterParent->childAt(i);
        boxOn(stain, true);
        stain->childAt(kStainMarker)->setShown(true);
    }
}

// ---- 4. water stains -------------------------------------------------------------

void Level5Manager::WaterCollider(Ref<SceneObject> collision) {
    try {
        if (collision->childTotal() > 0) collision->childAt(kStainMarker)->setShown(false);
        // The cloud follows but is not started: it shows only if still playing from the wall dust.
        DustEffect->object().setPosition(collision->position());
        startUnlessPlaying(bank().rubSound.get());
        fade(collision, kWaterFade);
    } catch (const std::exception&) {
        // Swallowed on purpose: this step of rubbing is lost.
    }
    if (counter < kWaterStains) return;

    bank().CompletionSound->play();
    park(watertool);
    PlayEffect();
    counter = 0;
    // The stains' group is not hidden here, unlike the webs' and the wall dust's at the end of
    // their steps; ShowDeco does that.
    binItemWorking();
}

// ---- 5. litter ---------------------------------------------------------------------

void Level5Manager::binItemWorking() {
    // Repeats WaterCollider's reset because this method can also be called by name, with `counter`
    // at some other value.
    counter = 0;
    Bin->setShown(true);
    for (const Ref<SceneObject>& item : binItems) {
        boxOn(item, true);
        item->find<HeartBeatAnimationEffect>()->setEnabled(true);
    }
}

void Level5Manager::BinCollider2(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Off before anything moves: the litter now bounces about the bin, and a second overlap would
    // start a second Waitt and count the same piece twice.
    boxOn(obj, false);
    obj->find<HeartBeatAnimationEffect>()->setEnabled(false);
    obj->find<Level5Drag>()->isStop = true;
    // The litter lies at the scene's top level: the bin's world spot is its own.
    tweenMove(obj, bounce(collision->position() + kOverTheBin));
    startSequence(this, &Level5Manager::Waitt, obj, collision);
}

// Takes its Refs by value, since a coroutine keeps its own copies of such parameters across the
// waits; references to BinCollider2's arguments would dangle after the first one. A piece counts
// about one second after it meets the bin. Several of these can run at once, and whichever brings
// `counter` to five opens the big items.
Sequence Level5Manager::Waitt(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    co_await wait(kLitterWait);
    tweenMove(obj, bounce(collision->position()));
    co_await wait(kLitterWait);
    obj->setShown(false);
    ++counter;
    if (counter < kLitter) co_return;
    PlayEffect();
    // Left at five, the first big item would raise it to six, past kBigItems, and open the
    // decoration with three items still unplaced.
    counter = 0;
    for (const Ref<SceneObject>& item : shadowItems) {
        boxOn(item, true);
        item->find<HeartBeatAnimationEffect>()->setEnabled(true);
    }
}

// ---- 6. big items ------------------------------------------------------------------

void Level5Manager::ApplyShadow(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // No check of the match is needed here: the overlap table calls this only when the item and
    // the place have the same name.
    boxOn(obj, false);
    obj->find<HeartBeatAnimationEffect>()->setEnabled(false);
    obj->find<Level5Drag>()->isStop = true;
    tweenMove(obj, bounce(collision->position()));
    tweenScale(obj, TweenArgs().target(collision->localScale()).time(kSlideTime));
    // The item takes over the place's scale but not its rotation; it turns to zero angles whatever
    // the place's own are.
    tweenRotate(obj, TweenArgs().target(Vec3(0.0f)).time(kSlideTime));
    ++counter;
    if (counter < kBigItems) return;
    Bin->setShown(false);
    PlayEffect();
    ShowDeco();
}

// ---- 7. the decoration opens -------------------------------------------------------

void Level5Manager::ShowDeco() {
    // Leftpos and RightPos are read as local positions and used as local targets, so the markers
    // and the panels need parents with the same frame to line up. The closing loop also covers a
    // call by name before the steps are done, when their groups may still be showing.
    dcobuton->setShown(true);
    tweenMove(buttonGrid, linear(Leftpos->localPosition()));
    // With RightPos at y = 120, for example, the panels park at y = -380, in the same column as
    // the open one.
    const Vec3 parked = RightPos->localPosition() - Vec3(0.0f, kParkedPanelDrop, 0.0f);
    for (const Ref<SceneObject>& panel : decogrids) tweenMove(panel, linear(parked));
    for (const Ref<SceneObject>& done : {waterParent, BeeTool, WebsParent, wallDustParent, BeesParent})
        done->setShown(false);
}

// ---- leaving ------------------------------------------------------------------------------

void Level5Manager::Home() { game().scenes().load(kHomeScene); }

// The scene name comes from the caller, which is why describe marks this method with
// takesSceneName; Home always loads the one fixed scene.
void Level5Manager::LLLLLoadLevel(std::string levelName) { game().scenes().load(levelName); }

}  // namespace careday
