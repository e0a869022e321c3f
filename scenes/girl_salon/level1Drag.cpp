#include "scenes/girl_salon/level1Drag.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/PointerInput.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_salon/level1.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/ScaleHelper2.h"

namespace careday {

namespace {

constexpr const char* kSalonScene = "level1";
constexpr const char* kToolTag = "Finish";
constexpr const char* kProxyTag = "dummy";
constexpr const char* kTipTag = "Player";
constexpr const char* kMassageHand = "msgHand";
constexpr const char* kHandClip = "headIndi";
constexpr const char* kMoveFlag = "isMove";

// The proxy's children, by index.
constexpr int kTipChild = 0;
constexpr int kBladesChild = 1;
constexpr int kDryerAirChild = 3;
constexpr int kToolEffectChild = 4;

// The looping tool sounds a release stops, in this order: shower, rubbing,
// scissors, growth and spray, comb, dryer.
constexpr std::array<int, 6> kLoopsStoppedAtRelease{4, 5, 8, 9, 10, 6};

// The pictures the press and the release know by name.
constexpr const char* kOilPicture = "oil";
constexpr const char* kScissorPicture = "scissor";

const Vec3 kUpright{0.0f, 0.0f, 0.0f};
const Vec3 kFullSize{1.0f, 1.0f, 1.0f};
const Vec3 kOilTilt{0.0f, 0.0f, 40.0f};  // the oil is carried pouring
const Vec3 kGrowSize{0.3f, 0.3f, 1.0f};
const Vec3 kBrushSize{0.6f, 0.6f, 1.0f};
const Vec3 kCombSize{0.6f, 0.6f, 1.0f};

level1& salon() { return level1::instance.get(); }

using DragMotion::switchIfPresent;

bool matches(level1Drag::By by, const char* key, const SceneObject& o) {
    return (by == level1Drag::By::tag ? o.tag() : o.name()) == key;
}

bool inSalon(Game& game) { return game.scenes().activeName() == kSalonScene; }

const std::string& pictureName(const SceneObject& proxy) { return proxy.find<PictureView>()->picture.name(); }

}  // namespace

// Every row is tested, in this order, against the tags and names as they
// stand at that row (a handler that retags changes what later rows see).
const std::array<level1Drag::OverlapRow, 14> level1Drag::kOverlapBegin{{
    // The picker's tip takes an item out of the hair...
    {By::tag, "Player", By::tag, "Respawn",
     [](level1Drag& self, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         self.dragged->childAt(kTipChild)->find<PictureView>()->picture = other->find<PictureView>()->picture;
         salon().pickerCollider(own, other);
     }},
    // ...and puts it on the plate.
    {By::tag, "done", By::name, "plate",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().plateCollider(own, other);
     }},
    {By::tag, "dummy", By::tag, "mask",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().MaskCollider(own, other);
     }},
    {By::tag, "dummy", By::tag, "soapbubble",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().soapMaskCollider(own, other);
     }},
    {By::tag, "dummy", By::tag, "spot",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().waterdropsMaskCollider(own, other);
     }},
    {By::tag, "dummy", By::tag, "0",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().towelMaskCollider(own, other);
     }},
    // The brush lays the hair mask with its tip.
    {By::tag, "Player", By::tag, "1",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().brushCollider(own, other);
     }},
    // The scissor blades cut, the growth spray grows the hair back.
    {By::tag, "tool", By::tag, "4",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().scissorworking(own, other);
     }},
    {By::tag, "dummy", By::tag, "apl",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().growworking(own, other);
     }},
    {By::tag, "dummy", By::tag, "oildrop",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().oilworking(own, other);
     }},
    {By::tag, "dummy", By::tag, "backmask",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().maskpasteworking(own, other);
     }},
    {By::tag, "dummy", By::tag, "9",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().showerworking(own, other);
     }},
    // The new hair, cut and grown again.
    {By::tag, "tool", By::tag, "newcut",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().Againscissorworking(own, other);
     }},
    {By::tag, "Player", By::tag, "endmask",
     [](level1Drag&, const Ref<SceneObject>& own, const Ref<SceneObject>& other) {
         salon().Againgrowworking(own, other);
     }},
}};

// Every row is tested on every call, in this order: over the head while it
// is tagged for the comb, the dryer's row runs before the comb's.
const std::array<level1Drag::StayRow, 4> level1Drag::kOverlapStay{{
    {By::tag, "dummy", By::name, "headCollider", &level1::dryerworking},
    {By::tag, "dummy", By::name, "damageHair", &level1::sprayworking},
    {By::name, "msgHand", By::name, "headCollider", &level1::handworking},
    {By::tag, "dummy", By::tag, "combing", &level1::combworking},
}};

// Names compare exactly; any other picture keeps the upright full size.
const std::array<level1Drag::PictureAdjustment, 5> level1Drag::kPictureAdjustments{{
    {kOilPicture,
     [](level1& m, SceneObject& proxy) {
         m.handIndi->setShown(false);
         proxy.setLocalRotation(kOilTilt);
     }},
    {kScissorPicture, [](level1&, SceneObject& proxy) { proxy.childAt(kBladesChild)->setShown(true); }},
    {"grow", [](level1&, SceneObject& proxy) { proxy.setLocalScale(kGrowSize); }},
    {"brush", [](level1&, SceneObject& proxy) { proxy.setLocalScale(kBrushSize); }},
    {"comb", [](level1&, SceneObject& proxy) { proxy.setLocalScale(kCombSize); }},
}};

void level1Drag::describe(ClassBuilder<level1Drag>& c) {
    c.field("isStop", &level1Drag::isStop)
        .field("isDone", &level1Drag::isDone)
        .field("startPos", &level1Drag::startPos)
        .field("dragged", &level1Drag::dragged);
}
CAREDAY_REGISTER(level1Drag);

void level1Drag::onFirstFrame() { startPos = object().localPosition(); }

// ---- press --------------------------------------------------------------------------

void level1Drag::onPress() {
    SceneObject& self = object();
    isDone = false;
    startPos = self.localPosition();
    level1& m = salon();
    if (m.clickSound) m.clickSound->play();
    if (self.name() == kMassageHand) {
        // The head takes the massage only while the hand is held.
        m.headCollider->find<HitBox>()->setEnabled(true);
        m.handmsg->find<ScaleHelper2>()->setEnabled(false);
    }
    if (self.tag() != kToolTag || !dragged) return;

    m.dragged->childAt(kTipChild)->setShown(true);
    dragged->setTag(kProxyTag);
    dragged->childAt(kTipChild)->setTag(kTipTag);
    if (!inSalon(game())) return;

    m.handIndi->find<ClipPlayer>()->play(kHandClip);
    showProxyAsTool(m, dragged.get());
}

// The order is binding: the adjustments overwrite the upright full size.
void level1Drag::showProxyAsTool(level1& m, SceneObject& proxy) {
    switchIfPresent<UiPicture>(proxy, true);
    if (Ref<PictureView> view = proxy.find<PictureView>()) {
        view->setVisible(true);
        SceneObject& tip = proxy.childAt(kTipChild).get();
        tip.find<PictureView>()->setVisible(true);
        tip.find<HitBox>()->setEnabled(true);
    }
    DragMotion::setVerticalScroll(m.scroller, false);
    proxy.find<HitBox>()->setEnabled(true);
    proxy.setLocalScale(kFullSize);
    proxy.setLocalRotation(kUpright);
    proxy.find<PictureView>()->picture = object().find<UiPicture>()->picture;
    const std::string& picture = pictureName(proxy);
    for (const PictureAdjustment& adjustment : kPictureAdjustments)
        if (picture == adjustment.picture) adjustment.apply(m, proxy);
}

// ---- hold and every frame -------------------------------------------------------------

void level1Drag::onHold() {
    isDone = false;
    if (isStop) return;
    // Nothing switches the hint back on here: the manager arms the next tool.
    DragMotion::followPointer(object(), DragMotion::HeldHints::scaleOnly);
    DragMotion::setVerticalScroll(salon().scroller, false);
}

void level1Drag::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;

    SceneObject* proxy = dragged.tryGet();
    if (!proxy) return;
    const PointerInput& pointer = game().system<PointerInput>();
    // The proxy follows any held pointer; between drags it is invisible and touches nothing.
    if (pointer.isHeld()) {
        const Vec3 at = pointer.pointerWorld();
        proxy->setPosition(Vec3(at.x, at.y, 0.0f));
    }
    // Every copy does this for the shared proxy; the repeats change nothing.
    if (pointer.wasReleased() && proxy->tag() == kProxyTag) {
        switchIfPresent<UiPicture>(*proxy, false);
        if (Ref<PictureView> view = proxy->find<PictureView>()) view->setVisible(false);
        proxy->find<HitBox>()->setEnabled(false);
        DragMotion::setVerticalScroll(salon().scroller, true);
    }
}

// ---- release ----------------------------------------------------------------------

void level1Drag::onRelease() {
    SceneObject& self = object();
    if (!isStop) isDone = true;
    level1& m = salon();
    if (self.name() == kMassageHand) {
        m.headCollider->find<HitBox>()->setEnabled(false);
        m.handmsg->find<ScaleHelper2>()->setEnabled(true);
    }
    if (self.tag() != kToolTag || !inSalon(game())) return;

    m.handIndi->setShown(false);
    m.dragged->childAt(kTipChild)->setShown(false);
    DragMotion::setVerticalScroll(m.scroller, true);
    // An item let go of before it reached the plate goes back into the hair,
    // so that it can be picked again.
    m.putBackPickedItem();
    SceneObject& proxy = dragged.get();
    stopToolEffects(m, proxy);
    if (pictureName(proxy) == kScissorPicture) proxy.childAt(kBladesChild)->setShown(false);
    hideProxy(proxy);
    if (pictureName(proxy) == kOilPicture) proxy.setLocalRotation(kUpright);
}

// Every looping tool effect and sound ends with the drag.
void level1Drag::stopToolEffects(level1& m, SceneObject& proxy) {
    m.showerParticle->stop();
    for (int child : kLoopsStoppedAtRelease) m.sound->childAt(child)->setShown(false);
    stopTweens(m.backhair);
    m.oildrop->stop();
    m.growPart->stop();
    proxy.childAt(kToolEffectChild)->setShown(false);
    proxy.childAt(kDryerAirChild)->setShown(false);
    m.steamerSound->stop();
    m.mermaid->setFlag(kMoveFlag, false);
}

void level1Drag::hideProxy(SceneObject& proxy) {
    proxy.find<HitBox>()->setEnabled(false);
    switchIfPresent<UiPicture>(proxy, false);
    if (Ref<PictureView> view = proxy.find<PictureView>()) {
        view->setVisible(false);
        proxy.childAt(kTipChild)->find<HitBox>()->setEnabled(false);
    }
}

// ---- overlaps --------------------------------------------------------------------------

void level1Drag::onOverlapBegin(Ref<SceneObject> other) {
    const Ref<SceneObject> own = object().ref();
    for (const OverlapRow& row : kOverlapBegin) {
        if (!matches(row.ownBy, row.own, own.get()) || !matches(row.otherBy, row.other, other.get())) continue;
        salon().handIndi->setShown(false);
        row.action(*this, own, other);
    }
}

void level1Drag::onOverlapStay(Ref<SceneObject> other) {
    const SceneObject& own = object();
    for (const StayRow& row : kOverlapStay) {
        if (!matches(row.ownBy, row.own, own) || !matches(row.otherBy, row.other, other.get())) continue;
        level1& m = salon();
        m.handIndi->setShown(false);
        (m.*row.handler)();
    }
}

}  // namespace careday
