// The spa's nail steps (cleaning, cutting, filing), the oil and the two
// massage passes, and the way out to "leve3B".
#include <algorithm>
#include <string>

#include "platform/core/Game.h"
#include "platform/core/ScriptFault.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "scenes/girl_salon/level3Manager.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

// The capital letter matters: "level3" is the five-nail scene, and the comparison with the active
// scene's name is exact.
constexpr const char* kTenNailSpa = "Level3";
constexpr const char* kDoneTag = "done";
constexpr const char* kClosingScene = "leve3B";

constexpr int kPiecesPerNail = 4;
constexpr float kFiledShorter = 0.25f;  // of the nail's local y scale
// The oil step ends one drop short of the whole set.
constexpr int kOilShort = 1;
// The first massage pass fades drops 0..10, the second the rest.
constexpr int kFirstPassDrops = 11;
// Added once per contact call, so a pass takes about 196 calls (0.98 / 0.005) from an empty bar.
constexpr float kMassageStep = 0.005f;
constexpr float kMassageDone = 0.98f;
const Vec3 kHandAway{12.0f, -1.0f, 0.0f};  // parent-relative
constexpr float kHandAwayTime = 1.5f;
constexpr float kHandComeWait = 0.2f;
constexpr float kLeaveWait = 1.5f;
constexpr float kPanelFirstWait = 2.0f;
constexpr float kPanelSecondWait = 3.0f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Contacts arrive in quick runs; a sound that is still playing is left alone instead of being
// restarted by each one.
void playUnlessPlaying(const Ref<SoundSource>& sound) {
    if (!sound->playing()) sound->play();
}
void stopIfPlaying(const Ref<SoundSource>& sound) {
    if (sound->playing()) sound->stop();
}
void playUnlessPlaying(const Ref<EffectEmitter>& effect) {
    if (!effect->playing()) effect->play();
}

void box(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }
void mask(const Ref<SceneObject>& o, bool on) { o->find<RevealMask>()->setEnabled(on); }

template <class F>
void eachChild(const Ref<SceneObject>& group, F&& f) {
    for (int i = 0; i < group->childTotal(); ++i) f(group->childAt(i));
}

}  // namespace

int level3Manager::readNumber(const std::string& text) { return IndexNamedButton::parse(text); }

// The nail's tag holds an index into CutterCircles: with five circles "0" to "4" are valid, and
// "5" or a negative number throws. Nail tags must therefore stay numbers and never be given the
// done tag that tools get.
void level3Manager::hideCircleOf(const Ref<SceneObject>& nail) {
    const int circle = readNumber(nail->tag());
    if (circle < 0 || static_cast<std::size_t>(circle) >= CutterCircles.size())
        throw ScriptFault("CutterCircles has no circle " + std::to_string(circle));
    CutterCircles[static_cast<std::size_t>(circle)]->setShown(false);
}

// Changes the alpha only and keeps the view's own red, green and blue. The member cl is just
// scratch space, overwritten on each call. A first child with a picture takes over the whole
// colour, not only the alpha; a layer without one is simply skipped.
void level3Manager::fadeTo(PictureView& view, float alpha) {
    cl = view.tintColor;
    cl.a = alpha;
    view.tintColor = cl;
    SceneObject& layer = view.object();
    if (layer.childTotal() > 0)
        if (Ref<PictureView> child = layer.childAt(0)->find<PictureView>()) child->tintColor = cl;
}

// ---- cleaning ---------------------------------------------------------------------

void level3Manager::NailRemovingWorking() {
    // Only the ten-nail scene has this second picture nested under the first child, so the lookup
    // must not run in the other scene.
    if (game().scenes().activeName() == kTenNailSpa)
        DamagedNail->childAt(0)->childAt(1)->find<PictureView>()->maskMode = MaskMode::insideMasks;
    // The picture is now drawn only where a piece's mask covers it, so RemovingNail can erase it
    // bit by bit by switching those masks off.
    DamagedNail->find<PictureView>()->maskMode = MaskMode::insideMasks;
    eachChild(DamagedNail, [](const Ref<SceneObject>& piece) {
        piece->setShown(true);
        box(piece, true);
        mask(piece, true);
        piece->childAt(0)->setShown(true);
    });
    counter = 0;
}

// One call clears one piece. The count runs over all pieces of DamagedNail, whatever nail they lie
// on, and the last one hands over to the cutter.
void level3Manager::RemovingNail(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    mask(collision, false);  // the old polish goes there
    collision->childAt(0)->setShown(false);
    ++counter;
    fillBar(1.0f / static_cast<float>(DamagedNail->childTotal()));
    ApplyEffect->object().setPosition(collision->position());
    ApplyEffect->play();
    playUnlessPlaying(bank().rubSound);
    if (counter < DamagedNail->childTotal()) return;

    obj->setTag(kDoneTag);
    bank().CompletionSound->play();
    box(obj, false);
    FullScreenEffect->play();
    counter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    arm(NailCutter);
    DamagedNail->setShown(false);
    for (const Ref<SceneObject>& circle : CutterCircles) circle->setShown(true);
    eachChild(NailsParent, [](const Ref<SceneObject>& nail) {
        // The opposite mode to the old polish: here an enabled mask takes the picture away, so
        // cutting switches masks on.
        nail->find<PictureView>()->maskMode = MaskMode::outsideMasks;  // a cut piece hides its tip
        // The name is the nail's own piece count, read and raised by the cutting and filing
        // handlers, so it must be a number before the first cut.
        nail->setName("0");
        eachChild(nail, [](const Ref<SceneObject>& piece) { piece->setShown(true); });
    });
}

// ---- cutting and filing -------------------------------------------------------------

void level3Manager::FingerNailCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    // The contact is with one piece; the nail it belongs to, which carries the count and the
    // circle index, is its parent.
    const Ref<SceneObject> nail = collision->parent();
    box(collision, false);
    mask(collision, true);
    // The count is loaded from the nail, not carried over from the last touch, so nails may be cut
    // in any order. Two pieces of one nail and then one of another leave the names "2" and "1";
    // going back to the first gives "3".
    counter = readNumber(nail->name()) + 1;
    nail->setName(std::to_string(counter));
    playUnlessPlaying(NailCutter->childAt(1)->find<EffectEmitter>());
    playUnlessPlaying(bank().rubSound);
    if (readNumber(nail->name()) < kPiecesPerNail) return;

    counter = 0;
    ApplyEffect->object().setPosition(nail->position());
    ApplyEffect->play();
    ++CutterCounter;
    hideCircleOf(nail);
    // CutterCounter counts whole nails while counter counts pieces. With NumbeberOfNail at five,
    // the first four finished nails return here.
    if (CutterCounter < NumbeberOfNail) return;

    obj->setTag(kDoneTag);
    bank().CompletionSound->play();
    FullScreenEffect->play();
    arm(Nailfiler);
    box(NailCutter, false);
    CutterCounter = 0;
    NailFilerWorking();
}

// The pieces' masks stay as the cutting left them.
void level3Manager::NailFilerWorking() {
    // Cutting hid each circle as its nail was finished; filing uses them again in the same way.
    for (const Ref<SceneObject>& circle : CutterCircles) circle->setShown(true);
    eachChild(NailsParent, [](const Ref<SceneObject>& nail) {
        // Cutting left every name at "4". Without this reset the first touch of the filer would
        // make it "5" and finish the nail at once.
        nail->setName("0");
        eachChild(nail, [](const Ref<SceneObject>& piece) {
            piece->setShown(true);
            box(piece, true);
        });
    });
    CutterCounter = 0;
    counter = 0;
}

// Counts like the cutting, piece by piece in the nail's name, but switches the masks off, so the
// picture shows again where it was cut. The fourth piece then shortens the nail.
void level3Manager::NailFilerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const Ref<SceneObject> nail = collision->parent();
    box(collision, false);
    mask(collision, false);
    counter = readNumber(nail->name());
    playUnlessPlaying(bank().rubSound);
    ++counter;
    playUnlessPlaying(Nailfiler->childAt(0)->find<EffectEmitter>());
    nail->setName(std::to_string(counter));
    if (readNumber(nail->name()) < kPiecesPerNail) return;

    counter = 0;
    const Vec3 scale = nail->localScale();
    // Happens once per nail, on its last piece: a local y scale of 1.0 becomes 0.75, while x and z
    // are kept.
    nail->setLocalScale(Vec3(scale.x, scale.y - kFiledShorter, scale.z));
    ApplyEffect->object().setPosition(nail->position());
    ApplyEffect->play();
    ++CutterCounter;
    hideCircleOf(nail);
    if (CutterCounter < NumbeberOfNail) return;

    obj->setTag(kDoneTag);
    bank().CompletionSound->play();
    FullScreenEffect->play();
    box(Nailfiler, false);
    StartMassageWorking();
}

// ---- oil and massage -------------------------------------------------------------------

void level3Manager::StartMassageWorking() {
    OilDropParent->setShown(true);
    stParent->setShown(false);
    waxmaskParent->setShown(false);
    // The oil drops are counted in counter1, the field the shower pass uses as well.
    counter1 = 0;
    arm(oilTool);
}

void level3Manager::OilDropCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    collision->find<ScaleHelper2>()->setEnabled(true);
    collision->find<PictureView>()->setVisible(true);
    ++counter1;
    fillBar(1.0f / static_cast<float>(OilDropParent->childTotal()));
    playUnlessPlaying(bank().DropSound);
    // With eighteen drops the step ends on the 17th; the one left over is made visible in the
    // sweep below.
    if (counter1 < OilDropParent->childTotal() - kOilShort) return;

    stopIfPlaying(bank().DropSound);
    box(obj, false);
    obj->setTag(kDoneTag);
    bank().CompletionSound->play();
    FullScreenEffect->play();
    ShowerTool->childAt(0)->setShown(false);
    counter1 = 0;
    // From here on counter is no count but the number of the massage pass: 0 for the first, 1 for
    // the second. It has to be set before handCome starts, which picks its target by it.
    counter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    arm(oilTool, false);
    // The drop never touched shows too.
    eachChild(OilDropParent, [](const Ref<SceneObject>& drop) {
        box(drop, false);
        drop->find<PictureView>()->setVisible(true);
    });
    startSequence(this, &level3Manager::handCome);
}

// Runs once before each massage pass, showing the target that belongs to it and arming the hand
// 0.2 seconds later.
Sequence level3Manager::handCome() {
    if (counter == 0) DummyCollider->setShown(true);
    if (counter == 1) DummyCollider1->setShown(true);
    co_await wait(kHandComeWait);
    arm(MassageHand);
}

// Every physics step on the shown target: the wrinkles fade and the oil soaks in.
void level3Manager::MassageHandCollider(Ref<SceneObject> obj, Ref<SceneObject>) {
    fillBar(kMassageStep);
    // Read after fillBar, so it includes this step. The bar is the pass's only progress value, and
    // every fade below is derived from it: at 0.25 the wrinkles stand at alpha 0.75 and the oil at
    // 0.25.
    const float v = StatusSlider->value();
    // Kept in a local because counter changes further down, while the closing steps still need to
    // know which pass has just ended.
    const bool firstPass = counter == 0;
    const int drops = OilDropParent->childTotal();
    const int from = firstPass ? 0 : kFirstPassDrops;
    // With eighteen drops the first pass fades 0 to 10 and the second 11 to 17. With eight, the
    // first takes them all and the second loop does not run.
    const int to = firstPass ? std::min(kFirstPassDrops, drops) : drops;
    for (int i = from; i < to; ++i) fadeTo(OilDropParent->childAt(i)->find<PictureView>().get(), 1.0f - v);
    if (firstPass) {
        // Left out of the second pass: the bar starts from zero again there, which would bring
        // these wrinkles back and take this oil away.
        fadeTo(WrinkleLayer.get(), 1.0f - v);
        fadeTo(OilLayer.get(), v);
    }
    fadeTo(WrinkleLayer2.get(), 1.0f - v);
    fadeTo(OilLayer2.get(), v);
    playUnlessPlaying(bank().rubSound);
    stopIfPlaying(bank().DropSound);
    if (v < kMassageDone) return;

    bank().CompletionSound->play();
    FullScreenEffect->play();
    // The second pass depends on this: with the bar left at 0.98 its first contact would end it at
    // once.
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    // Each pass takes its own target away (the second's stayed shown otherwise).
    (firstPass ? DummyCollider : DummyCollider1)->setShown(false);
    if (firstPass) {
        // Set before the sequence starts, so that handCome shows DummyCollider1. The return below
        // leaves the hand untagged and in play for the second pass.
        counter = 1;
        startSequence(this, &level3Manager::handCome);
        return;
    }
    tweenMove(MassageHand, TweenArgs().target(kHandAway).time(kHandAwayTime).ease(EaseKind::linear).local());
    WrinkleLayer->object().setShown(false);
    WrinkleLayer2->object().setShown(false);
    OilDropParent->setShown(false);
    box(obj, false);
    obj->find<Drag>()->isStop = true;
    obj->setTag(kDoneTag);
    // The wait in nextScene is as long as the hand's glide, 1.5 seconds, so the move has time to
    // play before the scene changes.
    startSequence(this, &level3Manager::nextScene);
}

// The effects start before the wait, because loading the next scene straight away would leave them
// no time to be seen.
Sequence level3Manager::nextScene() {
    FullScreenEffect->play();
    ApplyEffect->play();
    co_await wait(kLeaveWait);
    game().scenes().load(kClosingScene);
}

// Started by no code of the level: its end panel stays for the scene data to show.
Sequence level3Manager::hideFifth() {
    co_await wait(kPanelFirstWait);
    FullScreenEffect->play();
    FullScreenEffect2->play();
    // The panel comes up five seconds after the start, two before the effects and three after.
    co_await wait(kPanelSecondWait);
    LevelDonePanel->setShown(true);
}

}  // namespace careday
