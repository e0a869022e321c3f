// The hair salon's washing chain: shampoo, sponge, shower, towel and the brush
// that lays the hair mask, then the second shower and towel. Each touch of a
// piece counts it once and fills the bar; the pass's last touch ends it and
// a blink sequence arms the next tool.
#include "platform/core/Game.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "scenes/girl_salon/level1.h"
#include "shell/hints/ScaleHelper2.h"

namespace careday {

namespace {

constexpr const char* kProxyDone = "done";
constexpr const char* kShowerTag = "spot";
constexpr const char* kBrushTag = "1";

// Looping tool sounds under `sound`, by child index.
constexpr int kShowerLoop = 4;
constexpr int kRubLoop = 5;

// The sponge, shower, towel and brush fill the bar to 0.9 over all pieces.
constexpr float kWashShare = 0.9f;

constexpr float kShampooBlinkWait = 0.2f;
constexpr float kBlinkWait = 0.1f;

float per(float share, int pieces) { return share / static_cast<float>(pieces); }

template <class F>
void forEachChild(const Ref<SceneObject>& parent, F&& f) {
    for (int i = 0; i < parent->childTotal(); ++i) f(parent->childAt(i).get());
}

}  // namespace

void level1::fillBar(float share) {
    StatusSlider->setValue(StatusSlider->value() + share);
    StatusSlider->object().setShown(true);
}

void level1::endWashingPass(const Ref<SceneObject>& obj, const Ref<SceneObject>& tool) {
    counter = 0;
    StatusSlider->setValue(0.0f);
    StatusSlider->object().setShown(false);
    obj->find<HitBox>()->setEnabled(false);
    fullScreenEffect->play();
    compSound->play();
    dragged->setTag(kProxyDone);
    dragged->find<PictureView>()->setVisible(false);
    arm(tool, false);
}

// ---- the passes ---------------------------------------------------------------------

void level1::MaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = shampoodrops->childTotal();
    ++counter;
    collision->find<PictureView>()->setVisible(true);
    collision->find<HitBox>()->setEnabled(false);
    fillBar(per(1.0f, n));
    if (counter < n) return;

    endWashingPass(obj, shampooTool);
    startSequence(this, &level1::spongeBlink);
    soapParent->setShown(true);
    soapPaste->setShown(true);
}

// The sponge ends one piece short of all of them.
void level1::soapMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = soapParent->childTotal();
    ++counter;
    collision->find<RevealMask>()->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    collision->find<ScaleHelper2>()->setEnabled(true);
    loopSound(kRubLoop, true);
    fillBar(per(kWashShare, n));
    if (counter < n - 1) return;

    endWashingPass(obj, spongeTool);
    loopSound(kRubLoop, false);
    dust->setShown(false);
    shampoodrops->setShown(false);
    waterdrops->setShown(true);
    forEachChild(soapParent, [](SceneObject& piece) {
        piece.setTag(kShowerTag);
        piece.find<HitBox>()->setEnabled(true);
    });
    startSequence(this, &level1::showerBlink);
}

// Rinses the soap pieces away, every one of them.
void level1::waterdropsMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = soapParent->childTotal();
    ++counter;
    showerParticle->play();
    loopSound(kShowerLoop, true);
    collision->setShown(false);
    collision->find<HitBox>()->setEnabled(false);
    fillBar(per(kWashShare, n));
    if (counter < n) return;

    endWashingPass(obj, showerTool);
    loopSound(kShowerLoop, false);
    soapPaste->setShown(false);
    showerParticle->stop();
    waterParent->setShown(true);
    startSequence(this, &level1::towelBlink);
}

void level1::towelMaskCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = waterParent->childTotal();
    ++counter;
    loopSound(kRubLoop, true);
    collision->find<RevealMask>()->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    fillBar(per(kWashShare, n));
    if (counter < n) return;

    endWashingPass(obj, towelTool);
    // The towel still held must not brush the pieces the brush blink retags.
    tip()->setTag(kProxyDone);
    loopSound(kRubLoop, false);
    waterParent->setShown(false);
    waterdrops->setShown(false);
    soapPaste->find<PictureView>()->picture = maskFront;
    if (towelturn == 0)
        startSequence(this, &level1::brushBlink);
    else
        startSequence(this, &level1::dryerBlink);
}

// The brush lays the hair mask through the soap pieces; obj is the proxy's tip.
void level1::brushCollider(Ref<SceneObject> obj, Ref<SceneObject> collision) {
    const int n = soapParent->childTotal();
    ++counter;
    collision->find<RevealMask>()->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    collision->find<ScaleHelper2>()->setEnabled(true);
    loopSound(kRubLoop, true);
    fillBar(per(kWashShare, n));
    if (counter < n - 1) return;

    endWashingPass(obj, brushTool);
    loopSound(kRubLoop, false);
    waterdrops->setShown(true);
    forEachChild(soapParent, [](SceneObject& piece) {
        piece.setTag(kShowerTag);
        piece.find<HitBox>()->setEnabled(true);
    });
    forEachChild(waterParent, [](SceneObject& piece) { piece.find<RevealMask>()->setEnabled(false); });
    ++towelturn;
    startSequence(this, &level1::showerBlink);
}

// ---- blink sequences: each arms the next tool ----------------------------------------

Sequence level1::shampooToolBlink() {
    co_await wait(kShampooBlinkWait);
    arm(shampooTool, true);
    counter = 0;
}

Sequence level1::spongeBlink() {
    co_await wait(kBlinkWait);
    arm(spongeTool, true);
    counter = 0;
}

Sequence level1::showerBlink() {
    co_await wait(kBlinkWait);
    arm(showerTool, true);
    counter = 0;
}

Sequence level1::towelBlink() {
    co_await wait(kBlinkWait);
    arm(towelTool, true);
    counter = 0;
    forEachChild(waterParent, [](SceneObject& piece) { piece.find<HitBox>()->setEnabled(true); });
}

// After the massage the brush comes back only for the mask paste.
Sequence level1::brushBlink() {
    co_await wait(kBlinkWait);
    arm(brushTool, true);
    if (brushTurn != 0) co_return;
    counter = 0;
    soapPaste->setShown(true);
    soapParent->setShown(true);
    forEachChild(soapParent, [](SceneObject& piece) {
        piece.find<HitBox>()->setEnabled(true);
        piece.setShown(true);
        piece.find<RevealMask>()->setEnabled(false);
        piece.setTag(kBrushTag);
    });
}

}  // namespace careday
