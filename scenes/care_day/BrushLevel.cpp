/*
 * Runs tooth brushing as a chain in which the end of each step sets up the next. Touching with the
 * tube or the glass starts a sequence that waits out the animation and then hands over, while
 * brushing and drying advance a little on each contact call. Those two share one bar, so it must
 * be emptied between them. Order is kept by which tools are in place, shown and free to move, so a
 * change to one step's ending can leave the next one out of reach.
 */
#include "scenes/care_day/BrushLevel.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/SettingsStore.h"
#include "platform/time/SequenceBinding.h"
#include "platform/tween/Tweener.h"
#include "scenes/care_day/SpaDrag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr float kMoveTime = 0.5f;
// These places are parent-relative, since moveTo tweens in local space.
const Vec3 kBrushIn{1.84f, -1.95f, 0.0f};
const Vec3 kPasteIn{-1.57f, -1.82f, 0.0f};
const Vec3 kBrushAway{-3.68f, -5.93f, 0.0f};
const Vec3 kGlassIn{0.0f, -1.95f, 0.0f};
const Vec3 kTowelIn{3.65f, -1.72f, 0.0f};
constexpr int kPasteOnBrushChild = 0;

constexpr float kPasteWait = 3.5f;
constexpr float kGlassWait = 3.5f;
constexpr float kGargleTime = 2.0f;

// Brushing and drying fill the bar by this per physics step of contact.
constexpr float kBarStep = 0.007f;
constexpr float kBrushedAt = 0.98f;  // the 140th step from an empty bar
constexpr float kDropFade = 0.007f;
constexpr float kDropGoneAt = 0.2f;  // the 115th step from full
constexpr int kDropTotal = 6;

constexpr const char* kGargleKey = "CurrentKitty";
constexpr const char* kHomeScene = "MainMenu";
constexpr const char* kNextScene = "comotLevel";
constexpr const char* kBackScene = "Level1";

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Contact handlers call this over and over; a plain play() each time would ask for the sound anew
// before it had finished.
void playUnlessPlaying(SoundSource& s) {
    if (!s.playing()) s.play();
}

void moveTo(const Ref<SceneObject>& o, const Vec3& to) {
    tweenMove(o, TweenArgs().target(to).time(kMoveTime).ease(EaseKind::linear).loop(LoopKind::none).local());
}

// The tool stays where it is, used in place.
void freeze(const Ref<SceneObject>& tool) {
    tool->find<HitBox>()->setEnabled(false);
    tool->find<SpaDrag>()->isStop = true;
}

void playAt(EffectEmitter& effect, const Ref<SceneObject>& at) {
    effect.object().setPosition(at->position());
    effect.play();
}

}  // namespace

Ref<BrushLevel> BrushLevel::instance;

void BrushLevel::describe(ClassBuilder<BrushLevel>& c) {
    c.field("Brush", &BrushLevel::Brush)
        .field("past", &BrushLevel::past)
        .field("FullScreenEffect", &BrushLevel::FullScreenEffect)
        .field("HitEffect", &BrushLevel::HitEffect)
        .field("Towel", &BrushLevel::Towel)
        .field("Guggles", &BrushLevel::Guggles)
        .field("waterSplash", &BrushLevel::waterSplash)
        .field("StatusSlider", &BrushLevel::StatusSlider)
        .field("Bubbleparti", &BrushLevel::Bubbleparti)
        .field("OpenMouth", &BrushLevel::OpenMouth)
        .field("Glass", &BrushLevel::Glass)
        .field("DoneButton", &BrushLevel::DoneButton)
        .method("home", &BrushLevel::home)
        .method("Next", &BrushLevel::Next)
        .method("back", &BrushLevel::back);
    addSequence(c, "FinisPast", &BrushLevel::FinisPast);
    addSequence(c, "FinisGlass", &BrushLevel::FinisGlass);
}
CAREDAY_REGISTER(BrushLevel);

void BrushLevel::onFirstFrame() {
    instance = refAs<BrushLevel>();
    moveTo(Brush, kBrushIn);
    moveTo(past, kPasteIn);
}

// Ends brushing and drying. FinisPast and FinisGlass make the same three calls themselves, with
// ShampoSound stopped in between, so a change to the celebration has to be made there too.
void BrushLevel::flourish() {
    FullScreenEffect->play();
    bank().CompletionSound->play();
    bank().speakingSound();
}

// ---- the paste ------------------------------------------------------------------

void BrushLevel::TouchPaste(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // Here obj is the tube and collision the brush: the child shown on collision is the paste
    // lying on the brush.
    freeze(obj);
    obj->find<MotionMachine>()->setEnabled(true);
    collision->childAt(kPasteOnBrushChild)->setShown(true);
    bank().rubSound->play();
    startSequence(this, &BrushLevel::FinisPast);
}

Sequence BrushLevel::FinisPast() {
    // The tube's animation, switched on by TouchPaste, has this long before the tube is hidden
    // below.
    co_await wait(kPasteWait);
    playAt(HitEffect.get(), Brush);
    Brush->find<ScaleHelper2>()->setEnabled(true);
    // This frees the brush for dragging. Without it the paste would be on, but brushing could not
    // begin.
    Brush->find<SpaDrag>()->isStop = false;
    FullScreenEffect->play();
    past->setShown(false);
    bank().ShampoSound->stop();
    bank().CompletionSound->play();
    bank().speakingSound();
    OpenMouth->setShown(true);
}

// ---- brushing ---------------------------------------------------------------------

void BrushLevel::BrushCollider(Ref<SceneObject>, Ref<SceneObject>) {
    UiSlider& bar = StatusSlider.get();
    bar.setValue(bar.value() + kBarStep);
    bar.object().setShown(true);
    playUnlessPlaying(bank().rubSound.get());
    if (!Bubbleparti->playing()) Bubbleparti->play();
    // Up to this point the work is repeated on every contact. After 139 steps the bar is at about
    // 0.973 and the call ends here; the next step reaches 0.98 and runs the ending.
    if (bar.value() < kBrushedAt) return;
    OpenMouth->setShown(false);
    bar.object().setShown(false);
    flourish();
    freeze(Brush);
    moveTo(Brush, kBrushAway);
    moveTo(Glass, kGlassIn);
    // Emptying the bar also keeps a further contact call from passing the threshold and running
    // the ending twice: it would start again from 0.007.
    bar.setValue(0.0f);
}

// ---- the rinse ------------------------------------------------------------------------

void BrushLevel::TouchGlass(Ref<SceneObject> obj, Ref<SceneObject>) {
    freeze(obj);
    obj->find<MotionMachine>()->setEnabled(true);
    bank().LiquadSound->play();
    // Drying fills the same bar, so anything left from brushing is cleared before the towel comes.
    StatusSlider->setValue(0.0f);
    startSequence(this, &BrushLevel::FinisGlass);
}

// The gargle picture of the stored pet. No scene stores one, so it is the
// first; a stored number outside the list shows the first too, instead of
// ending the rinse before the water and the done button come.
Ref<SceneObject> BrushLevel::gargle() {
    // The empty reference fails the test in FinisGlass, so the rinse goes on without a picture.
    if (Guggles.empty()) return {};
    const int k = game().settings().readInt(kGargleKey);
    // The sign is tested before the cast, as a negative number would turn into a huge index. With
    // three pictures, a stored 2 shows the third, while 3 or -1 shows the first.
    const bool inList = k >= 0 && k < static_cast<int>(Guggles.size());
    return Guggles.at(inList ? static_cast<std::size_t>(k) : 0);
}

Sequence BrushLevel::FinisGlass() {
    co_await wait(kGlassWait);
    // The towel sets off while the gargle is still to come: it arrives 0.5 s later, and the water
    // it dries appears after 2 s.
    moveTo(Towel, kTowelIn);
    FullScreenEffect->play();
    Glass->setShown(false);
    bank().ShampoSound->stop();
    bank().CompletionSound->play();
    bank().speakingSound();
    // All are hidden first, so that just one picture shows whatever the scene data left on.
    for (const Ref<SceneObject>& g : Guggles) g->setShown(false);
    if (Ref<SceneObject> g = gargle()) g->setShown(true);
    co_await wait(kGargleTime);
    if (Ref<SceneObject> g = gargle()) g->setShown(false);
    waterSplash->setShown(true);
    // The button comes together with the water, so drying is not needed to get it; TowelCollider
    // merely shows it again at the end.
    DoneButton->setShown(true);
}

// ---- drying ----------------------------------------------------------------------------

void BrushLevel::TowelCollider(Ref<SceneObject>, Ref<SceneObject> collision) {
    UiSlider& bar = StatusSlider.get();
    // The bar only accompanies the fade, and the drop's alpha decides when it is dry. From full
    // alpha that takes 115 steps, so the bar gets to about 0.805 before it is emptied for the next
    // drop.
    bar.setValue(bar.value() + kBarStep);
    bar.object().setShown(true);
    playUnlessPlaying(bank().rubSound.get());
    PictureView& look = collision->find<PictureView>().get();
    cl = look.tintColor;
    cl.a -= kDropFade;
    look.tintColor = cl;
    if (look.tintColor.a > kDropGoneAt) return;
    playAt(HitEffect.get(), collision);
    bar.setValue(0.0f);
    collision->setShown(false);
    ++TowelCounter;
    // The first five drops end here with the bar still shown; the sixth goes on to the ending.
    if (TowelCounter < kDropTotal) return;
    bar.object().setShown(false);
    flourish();
    DoneButton->setShown(true);
    // Unlike freeze(), this leaves the towel's isStop alone and only ends its contacts.
    Towel->find<HitBox>()->setEnabled(false);
}

// ---- ways out ----------------------------------------------------------------------------

void BrushLevel::home() { game().scenes().load(kHomeScene); }
void BrushLevel::Next() { game().scenes().load(kNextScene); }
void BrushLevel::back() { game().scenes().load(kBackScene); }

}  // namespace careday
