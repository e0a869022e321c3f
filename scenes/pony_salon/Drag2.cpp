#include "scenes/pony_salon/Drag2.h"

#include "platform/data/FieldCodec.h"
#include "platform/time/SequenceBinding.h"
#include "shell/drag/DragMotion.h"
#include <span>

#include "platform/core/Game.h"
#include "platform/input/PointerInput.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/MathUtil.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Level1B.h"
#include "scenes/pony_salon/Level1Manager.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace careday {

namespace {

constexpr const char* kToolTag = "tool";
constexpr const char* kDummyTag = "dummy";
constexpr const char* kDoneTag = "done";

// Scenes in which a release sends the proxy back onto its icon.
constexpr const char* kReturnScenes[] = {"Level1", "Level2"};

// Tools the press and the release know by name.
constexpr const char* kShower = "shower";
constexpr const char* kTowel = "towel";
constexpr const char* kDryer = "Dryer";
constexpr const char* kScessor = "scessor";
constexpr const char* kMaskTool = "MaskTool";
constexpr const char* kPlucker = "plucker";
constexpr const char* kTubDrops = "TubDrops";
constexpr const char* kToy = "Toy";
constexpr const char* kTubDrops45 = "TubDrops45";
constexpr const char* kDummyCollider = "DummyCollider";
// The style tools: picking one tells the styling companion.
constexpr const char* kStyleTools[] = {"wavyHair", "staitner", "morewavy", "roller", "curl"};

// The proxy's children, by index.
constexpr int kSprayChild = 0;
constexpr int kDryerAirChild = 1;
constexpr int kScessorChild = 2;
constexpr int kTubDropsChild = 4;

constexpr float kDryerScale = 0.75f;
const Vec3 kScessorCarried{0.0f, 0.0f, 65.0f};
const Vec3 kScessorRest{0.0f, 0.0f, 0.0f};
constexpr float kScessorTurnTime = 0.5f;
// The plucker takes items at its tip, left of the picture's middle.
const Vec2 kPluckerTipOffset{-1.0f, 0.1f};
const Vec2 kNoOffset{0.0f, 0.0f};

constexpr float kReturnFlightTime = 0.3f;
constexpr float kReturnRealWait = 0.4f;  // from the release: the proxy rests on the icon for the last 0.1 s

Level1Manager& salon() { return Level1Manager::instance.get(); }

using DragMotion::switchIfPresent;

bool isActiveScene(Game& game, std::span<const char* const> names) {
    for (const char* name : names)
        if (game.scenes().activeName() == name) return true;
    return false;
}

// ---- in-place rows of the overlap table ----------------------------------------

void hideOther(Ref<SceneObject>, Ref<SceneObject> other) { other->setShown(false); }

void rubGlitter(Ref<SceneObject> other, bool shown) {
    Level1Manager& m = salon();
    if (!m.RubbingEffect->playing()) m.RubbingEffect->play();
    other->find<PictureView>()->setVisible(shown);
    SoundSource& rub = SoundsManagerr::instance->rubSound.get();
    if (!rub.playing()) rub.play();
}

// A carried style tool lays its style where it touches.
void styleMask(Ref<SceneObject>, Ref<SceneObject> other) {
    if (!Level1B::instance) return;
    other->find<HitBox>()->setEnabled(false);
    Level1B::instance->StyleMaskCollider(other);
}

}  // namespace

// Every row is tested, in this order, independently of the others.
const std::array<Drag2::OverlapRow, 23> Drag2::kOverlapBegin{{
    {"megnifierTool", nullptr, By::tag, "Finish",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().MegnifirerCollider(own, other); }},
    {kToy, nullptr, By::name, "TubBack",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().ToyTouych(own, other); }},
    {kPlucker, [](const SceneObject& o) { return o.tag() == kDummyTag; }, By::tag, "wrinkle2",
     [](Ref<SceneObject> own, Ref<SceneObject> other) {
         salon().PickItem(own, other);
         own->setTag(kDoneTag);  // carries an item until the bin takes it
     }},
    {kPlucker, [](const SceneObject& o) { return o.tag() == kDoneTag; }, By::name, "dustbin",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().BinCollider(own, other); }},
    {"shampo", nullptr, By::tag, "shampoDrops",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().ShampoDropCollider(own, other); }},
    {"glitterTool", nullptr, By::tag, "glitter", [](Ref<SceneObject>, Ref<SceneObject> other) { rubGlitter(other, true); }},
    {"eraser", nullptr, By::tag, "glitter", [](Ref<SceneObject>, Ref<SceneObject> other) { rubGlitter(other, false); }},
    // The sponge wipes the foam away.
    {"sponge", nullptr, By::tag, "shampoDrops", &hideOther},
    {"sponge", nullptr, By::tag, "spongeDrops",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().SpongeDropCollider(own, other); }},
    // The shower washes the suds away.
    {kShower, nullptr, By::tag, "spongeDrops", &hideOther},
    {kShower, nullptr, By::tag, "waterDrops",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().waterDropCollider(own, other); }},
    // Only the second shower, after the mask step, rinses the mask off.
    {kShower, [](const SceneObject&) { return salon().isSecond; }, By::tag, "mask",
     [](Ref<SceneObject>, Ref<SceneObject> other) {
         other->find<RevealMask>()->setEnabled(false);
         other->find<HitBox>()->setEnabled(false);
     }},
    {kTowel, nullptr, By::tag, "waterDrops",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().towelDropCollider(own, other); }},
    {"OilBottle", nullptr, By::tag, "shampoDrops",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().OilDropCollider(own, other); }},
    {kMaskTool, nullptr, By::tag, "mask",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().MaskCollider(own, other); }},
    {"scessorCollider", nullptr, By::tag, "mask2",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().MaskCollider2(own, other); }},
    {"growHair", nullptr, By::tag, "mask2",
     [](Ref<SceneObject> own, Ref<SceneObject> other) { salon().GrowHairs(own, other); }},
    {"staitner", nullptr, By::tag, "mask", &styleMask},
    {"wavyHair", nullptr, By::tag, "mask", &styleMask},
    {"morewavy", nullptr, By::tag, "mask", &styleMask},
    {"roller", nullptr, By::tag, "mask", &styleMask},
    {"curl", nullptr, By::tag, "mask", &styleMask},
    {"Ac", nullptr, By::name, "accessory",
     [](Ref<SceneObject> own, Ref<SceneObject> other) {
         if (Level1B::instance) Level1B::instance->ChangeAccessory(own, other);
     }},
}};

void Drag2::describe(ClassBuilder<Drag2>& c) {
    c.field("isStop", &Drag2::isStop)
        .field("isDone", &Drag2::isDone)
        .field("order", &Drag2::order)
        .field("dragged", &Drag2::dragged)
        .field("startPos", &Drag2::startPos)
        .field("temp", &Drag2::temp)
        .field("TempParent", &Drag2::TempParent)
        .field("itemOrder", &Drag2::itemOrder)
        .field("tempSprite", &Drag2::tempSprite)
        .field("x", &Drag2::x)
        .field("y", &Drag2::y);
    addSequence(c, "dummyReposition", &Drag2::dummyReposition);
}
CAREDAY_REGISTER(Drag2);

void Drag2::onFirstFrame() { startPos = object().localPosition(); }

void Drag2::setProxyPicture(SceneObject& proxy, const Picture& picture) {
    if (Ref<PictureView> view = proxy.find<PictureView>()) view->picture = picture;
    if (Ref<UiPicture> ui = proxy.find<UiPicture>()) ui->picture = picture;
}

// ---- press -----------------------------------------------------------------------

void Drag2::onPress() {
    SceneObject& self = object();
    isDone = false;
    startPos = self.localPosition();

    try {
        SoundsManagerr::instance->DropSound->play();
    } catch (const std::exception&) {
        // Swallowed on purpose: without a bank or its drop sound the press goes on silently.
    }

    SceneObject* proxy = dragged.tryGet();
    if (!proxy) return;  // dragged as it is
    if (self.name() == kTowel) setProxyPicture(*proxy, salon().OpenTowel);
    if (self.tag() == kToolTag) pressAsTool(*proxy);
    pressByProxyName(*proxy);
}

// The order is binding: later steps overwrite what earlier ones set.
void Drag2::pressAsTool(SceneObject& proxy) {
    SceneObject& self = object();
    Level1Manager& m = salon();
    proxy.setName(self.name());
    m.CurrentTool = self.ref();
    if (Level1B::instance) Level1B::instance->CurrentTool = self.ref();
    self.find<UiPicture>()->setEnabled(false);  // the icon leaves the list while carried

    if (self.name() == kShower) {
        proxy.childAt(kSprayChild)->setShown(true);
        SoundsManagerr::instance->ShowerSound->play();
    }
    if (self.name() == kTowel) setProxyPicture(proxy, m.OpenTowel);
    if (proxy.name() == kDryer) {
        proxy.childAt(kDryerAirChild)->setShown(true);
        proxy.setLocalScale(Vec3(kDryerScale));
    }
    if (proxy.name() == kScessor) {
        proxy.childAt(kScessorChild)->setShown(true);
        tweenRotate(proxy.ref(), kScessorCarried, kScessorTurnTime);
    }
    switchIfPresent<UiPicture>(proxy, true);
    switchIfPresent<PictureView>(proxy, true);
    // Once a tool is picked the list no longer scrolls for the rest of the scene.
    if (m.ToolScroller) m.ToolScroller->scrollVertical = false;
    if (Level1B::instance && Level1B::instance->AccessorySCroller)
        Level1B::instance->AccessorySCroller->scrollVertical = false;
    proxy.find<HitBox>()->setEnabled(true);
    proxy.find<PictureView>()->picture = self.find<UiPicture>()->picture;
    if (proxy.name() == kMaskTool) {
        setProxyPicture(proxy, m.BrushImage);
        self.find<ScaleHelper2>()->setEnabled(false);
    }
    switchIfPresent<ScaleHelper2>(self, false);
    // Without the styling companion the style handling is left alone.
    if (!Level1B::instance) return;
    for (const char* styleTool : kStyleTools) {
        if (proxy.name() != styleTool) continue;
        Level1B::instance->SelectWavyTool();
        break;
    }
}

// For an icon that is not an armed tool these run on the name the last tool press left.
void Drag2::pressByProxyName(SceneObject& proxy) {
    SceneObject& self = object();
    if (proxy.name() == kPlucker) proxy.find<HitBox>()->offset = kPluckerTipOffset;
    if (self.name() == kTowel) setProxyPicture(proxy, salon().OpenTowel);  // the towel is carried open
    if (proxy.name() == kTubDrops) proxy.childAt(kTubDropsChild)->setShown(true);
    if (proxy.name() == kToy) setProxyPicture(proxy, self.find<UiPicture>()->picture);
    if (proxy.name() == kTubDrops45) salon().LoadBrushLevel();
}

// ---- hold and every frame -------------------------------------------------------------

void Drag2::onHold() {
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object());
}

void Drag2::onFrame() {
    SceneObject& self = object();
    if (isDone && DragMotion::glideHome(self, startPos, game().time().frameDelta)) isDone = false;

    SceneObject* proxy = dragged.tryGet();
    if (!proxy) return;
    const PointerInput& pointer = game().system<PointerInput>();
    if (pointer.isHeld() && !salon().isLeave) {
        const Vec3 at = pointer.pointerWorld();
        proxy->setPosition(Vec3(at.x, at.y, 0.0f));
    }
    // Every icon does this for the shared proxy; the repeats change nothing.
    if (pointer.wasReleased() && proxy->tag() == kDummyTag) releaseCleanUp(*proxy);
}

void Drag2::releaseCleanUp(SceneObject& proxy) {
    proxy.find<HitBox>()->setEnabled(false);
    if (proxy.name() == kShower) proxy.childAt(kSprayChild)->setShown(false);
    if (proxy.name() == kDryer) proxy.childAt(kDryerAirChild)->setShown(false);
    if (proxy.name() == kScessor) {
        proxy.childAt(kScessorChild)->setShown(false);
        tweenRotate(proxy.ref(), kScessorRest, kScessorTurnTime);
    }
}

// ---- release ----------------------------------------------------------------------

void Drag2::onRelease() {
    SceneObject& self = object();
    // The salon list stays locked: only the accessory list scrolls again.
    if (Level1B::instance && Level1B::instance->AccessorySCroller)
        Level1B::instance->AccessorySCroller->scrollVertical = true;
    if (self.name() == kPlucker && self.tag() == kDummyTag) self.find<HitBox>()->offset = kNoOffset;
    SceneObject* proxy = dragged.tryGet();
    if (proxy && proxy->name() == kTubDrops) proxy->childAt(kTubDropsChild)->setShown(false);
    isDone = !isStop;

    if (!proxy || self.tag() != kToolTag || !isActiveScene(game(), kReturnScenes)) return;
    Level1Manager& m = salon();
    if (self.name() == kShower) {
        proxy->childAt(kSprayChild)->setShown(false);
        SoundsManagerr::instance->ShowerSound->stop();
    }
    if (self.name() == kDryer) SoundsManagerr::instance->DryerSound->stop();
    if (self.name() == kTowel) setProxyPicture(*proxy, m.FoldedTowel);
    proxy->find<HitBox>()->setEnabled(false);
    startSequence(this, &Drag2::dummyReposition, self.ref());
}

Sequence Drag2::dummyReposition(Ref<SceneObject> obj) {
    salon().isLeave = true;
    // The proxy sits directly under the scene root: the icon's world position
    // is its parent-relative target.
    if (dragged)
        tweenMove(dragged, TweenArgs()
                               .target(obj->position())
                               .local()
                               .time(kReturnFlightTime)
                               .ease(EaseKind::linear)
                               .loop(LoopKind::none));
    co_await waitRealtime(kReturnRealWait);

    if (SceneObject* proxy = dragged.tryGet()) {
        switchIfPresent<UiPicture>(*proxy, false);
        switchIfPresent<PictureView>(*proxy, false);
    }
    obj->find<UiPicture>()->setEnabled(true);
    salon().isLeave = false;
    // An icon retired during the drag comes back without its hint.
    if (obj->tag() == kToolTag) {
        switchIfPresent<ScaleHelper2>(obj.get(), true);
        switchIfPresent<RotateHelper>(obj.get(), true);
    }
}

// ---- overlaps --------------------------------------------------------------------------

void Drag2::onOverlapBegin(Ref<SceneObject> other) {
    // An icon that hands its drag to the proxy follows the pointer with it but
    // touches nothing itself: only the proxy and the pieces meet.
    if (dragged) return;
    const Ref<SceneObject> own = object().ref();
    for (const OverlapRow& row : kOverlapBegin) {
        if (own->name() != row.own) continue;
        if (row.further && !row.further(own.get())) continue;
        const std::string& key = row.by == By::tag ? other->tag() : other->name();
        if (key != row.other) continue;
        row.action(own, other);
    }
}

void Drag2::onOverlapStay(Ref<SceneObject> other) {
    if (dragged) return;
    if (object().name() == kDryer && other->name() == kDummyCollider) salon().DryerCollider();
}

void Drag2::onOverlapEnd(Ref<SceneObject> other) {
    if (dragged) return;
    if (object().name() == kDryer && other->name() == kDummyCollider) salon().DryerHairs->setShown(false);
}

}  // namespace careday
