// The spa's face passes: soap, shower, towel, face mask, cotton and spots.
#include <algorithm>

#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "scenes/girl_salon/level3Manager.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kDoneTag = "done";

// The mask pass ends two pieces short of the group, the cotton pass one.
constexpr int kMaskShort = 2;
// With twenty pieces the mask pass ends on the 18th touch and the cotton pass on the 19th. The bar
// is still fed 1/20 a touch, so it is emptied before it has been filled.
constexpr int kCottonShort = 1;
// Twelve spots end the spot pass, each filling a sixth of the bar.
constexpr int kSpotCount = 12;
// Six touches already add up to a whole bar, so the bar does not tell when this pass ends; the
// count against kSpotCount does.
constexpr float kSpotFill = 1.0f / 6.0f;

const Vec3 kTowelPark{8.19f, -9.05f, 0.0f};  // parent-relative
const Vec3 kSpotToolPark{15.8f, -1.29f, 0.0f};
const Vec3 kSoapPark{-201.0f, 0.0f, 0.0f};
constexpr float kParkTime = 0.5f;
constexpr float kSoapParkTime = 1.0f;

constexpr float kTowelPauseWait = 1.5f;
constexpr float kMaskWait = 3.0f;
constexpr float kSpotPauseWait = 1.0f;

SoundsManagerr& bank() { return SoundsManagerr::instance.get(); }

// Touches can follow each other faster than the clip lasts; starting it only when it is silent
// keeps it from restarting at every touch.
void playRub() {
    Ref<SoundSource> rub = bank().rubSound;
    if (!rub->playing()) rub->play();
}

// These four helpers use what find returns without a test, so an object passed in must carry the
// component in question.
void box(const Ref<SceneObject>& o, bool on) { o->find<HitBox>()->setEnabled(on); }
void picture(const Ref<SceneObject>& o, bool on) { o->find<PictureView>()->setVisible(on); }
void hintOn(const Ref<SceneObject>& o) { o->find<ScaleHelper2>()->setEnabled(true); }
void mask(const Ref<SceneObject>& o, bool on) { o->find<RevealMask>()->setEnabled(on); }

// Every child of the group, in order.
template <class F>
void eachChild(const Ref<SceneObject>& group, F&& f) {
    // The child count is read again on each turn, so the callback may switch children on and off
    // but must not add or remove any.
    for (int i = 0; i < group->childTotal(); ++i) f(group->childAt(i));
}

// The local flag makes the target parent-relative, which is how the park positions above are
// given.
TweenArgs parkMove(const Vec3& target, float time) {
    return TweenArgs().target(target).time(time).ease(EaseKind::linear).local();
}

// The used tool is retired: tagged and its box off (its hint stays as the drag left it).
void retire(const Ref<SceneObject>& tool) {
    tool->setTag(kDoneTag);
    box(tool, false);
}

}  // namespace

// One call is one bubble. Its box goes off first so that it cannot be counted twice, then its
// picture appears. With eight bubbles each touch adds 1/8 and returns early until the eighth,
// which closes the pass and arms the shower.
void level3Manager::SoapCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    picture(collision, true);
    hintOn(collision);
    ++counter;
    fillBar(1.0f / static_cast<float>(SoapBubbleParent->childTotal()));
    playRub();
    if (counter < SoapBubbleParent->childTotal()) return;

    retire(obj);
    endOfPass();
    // The towel pass counts in this same field, so it has to start from zero; the shower in
    // between uses counter1.
    counter = 0;
    arm(ShowerTool);
    DustLaye->setShown(false);
    dustlayer2->setShown(false);
    waterDropParent->setShown(true);
    // The foam stays for the shower to rinse.
    eachChild(SoapBubbleParent, [](const Ref<SceneObject>& bubble) { box(bubble, true); });
}

void level3Manager::ShowerCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    picture(collision, true);
    hintOn(collision);
    ++counter1;
    fillBar(1.0f / static_cast<float>(waterDropParent->childTotal()));
    if (counter1 < waterDropParent->childTotal()) return;

    box(obj, false);
    obj->setTag(kDoneTag);
    endOfPass();
    counter1 = 0;
    ShowerTool->childAt(0)->setShown(false);
    arm(Towel);
    // Each drop lost its box when the shower touched it. The towel wipes these same drops, so
    // without this its count could never reach the group's total.
    eachChild(waterDropParent, [](const Ref<SceneObject>& drop) {
        box(drop, true);
        picture(drop, true);
        hintOn(drop);
    });
    // Only the bubbles are hidden here; their parent stays shown until the towel pass is over.
    eachChild(SoapBubbleParent, [](const Ref<SceneObject>& bubble) { bubble->setShown(false); });
}

// Undoes the shower drop by drop: the same group and the same total, but each touch hides the
// picture that the shower made visible.
void level3Manager::TowelCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    picture(collision, false);
    hintOn(collision);
    ++counter;
    fillBar(1.0f / static_cast<float>(waterDropParent->childTotal()));
    playRub();
    if (counter < waterDropParent->childTotal()) return;

    box(obj, false);
    obj->setTag(kDoneTag);
    endOfPass();
    counter = 0;
    eachChild(waterDropParent, [](const Ref<SceneObject>& drop) {
        box(drop, false);
        picture(drop, false);
    });
    Towel->find<Drag>()->isStop = true;
    waterDropParent->setShown(false);
    SoapBubbleParent->setShown(false);
    tweenMove(Towel, parkMove(kTowelPark, kParkTime));
    // The mask tool is armed only after this sequence's 1.5 seconds, by which time the half-second
    // glide of the towel is over.
    startSequence(this, &level3Manager::hideTool);
}

// An enabled RevealMask keeps the paste hidden on its piece, so switching it off is what paints.
// The box goes off with it, so each piece counts once.
void level3Manager::MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    mask(collision, false);  // the mask paste shows there
    ++counter;
    fillBar(1.0f / static_cast<float>(maskParent->childTotal()));
    playRub();
    if (counter < maskParent->childTotal() - kMaskShort) return;

    // The touching part is a child of the mask tool.
    const Ref<SceneObject> tool = obj->parent();
    tool->setTag(kDoneTag);
    box(obj, false);
    box(tool, false);
    endOfPass();
    counter = 0;
    // The pass ends with two pieces untouched; this sweep paints them too, so the face is fully
    // covered before the wait.
    eachChild(maskParent, [](const Ref<SceneObject>& piece) {
        box(piece, false);
        mask(piece, false);
    });
    WaitPanel->setShown(true);
    startSequence(this, &level3Manager::wait2);
}

// Runs the mask pass backwards on the same maskParent pieces: enabling a piece's mask hides the
// paste again. It relies on wait2 having switched the boxes back on.
void level3Manager::MaskCollider2(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    box(collision, false);
    mask(collision, true);  // wiped off there
    ++counter;
    fillBar(1.0f / static_cast<float>(maskParent->childTotal()));
    playRub();
    if (counter < maskParent->childTotal() - kCottonShort) return;

    box(obj, false);
    obj->setTag(kDoneTag);
    endOfPass();
    counter = 0;
    eachChild(maskParent, [](const Ref<SceneObject>& piece) {
        box(piece, false);
        mask(piece, true);
    });
    arm(SpotTool);
    maskParent->setShown(false);
    maskParent2->setShown(false);
    eachChild(SpotsParent, [](const Ref<SceneObject>& holder) { holder->childAt(0)->setShown(true); });
}

// A fixed sixth of the bar per spot; twelve end the pass (every spot, should
// the scene hold fewer: the pass must be able to end).
void level3Manager::SpotCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    collision->setShown(false);
    // One emitter serves all the spots, so it is moved to the touched one before it plays.
    ApplyEffect->object().setPosition(collision->position());
    ApplyEffect->play();
    ++counter;
    fillBar(kSpotFill);
    bank().TouchSound->play();
    // With fifteen spots the pass ends at the twelfth, with nine at the ninth.
    if (counter < std::min(kSpotCount, SpotsParent->childTotal())) return;

    box(obj, false);
    SpotTool->setTag(kDoneTag);
    obj->setTag(kDoneTag);
    bank().CompletionSound->play();
    FullScreenEffect->play();
    // Takes away any spots beyond the twelfth along with the group.
    SpotsParent->setShown(false);
    counter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    game().log().line("IS WORKING");
    SpotTool->find<ScaleHelper2>()->setEnabled(false);
    box(SpotTool, false);
    tweenMove(SpotTool, parkMove(kSpotToolPark, kParkTime));
    startSequence(this, &level3Manager::hideTool2);
}

// Bridges the towel and mask passes. It is the soap tool that glides away here; the towel was
// already sent off by TowelCollider.
Sequence level3Manager::hideTool() {
    co_await wait(kTowelPauseWait);
    tweenMove(SoapTool, parkMove(kSoapPark, kSoapParkTime));
    arm(MaskTool);
    maskParent->setShown(true);
    maskParent2->setShown(true);
    counter = 0;
}

Sequence level3Manager::wait2() {
    co_await wait(kMaskWait);
    WaitPanel->setShown(false);
    arm(cottonTool);
    // The mask pass left every piece with its box off; they come back only now, together with the
    // cotton tool that has to touch them.
    eachChild(maskParent, [](const Ref<SceneObject>& piece) { box(piece, true); });
}

// Leaves the face passes for the wax step, with the shared counter at zero for whoever counts
// next.
Sequence level3Manager::hideTool2() {
    co_await wait(kSpotPauseWait);
    counter = 0;
    arm(waxTool);
    waxmaskParent->setShown(true);
    waxmaskLayer2->setShown(true);
}

}  // namespace careday
