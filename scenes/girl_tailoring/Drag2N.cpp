/*
 * Carries a picked item from a list to the figure it is meant for, using two objects at once: the
 * list item that was pressed and a proxy that wears its picture. A press arms the proxy with
 * picture and hit box, onFrame keeps it under the pointer, and its overlaps are routed by table to
 * handlers of level4. Release undoes what the press did. The same script sits on items, proxy and
 * thread, so the tag, the name and whether dragged is set decide which branches run. The manager
 * is reached through level4::instance, which must be set before the first press.
 */
#include "scenes/girl_tailoring/Drag2N.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/input/PointerInput.h"
#include "platform/media/PictureView.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_tailoring/level4.h"
#include "shell/drag/DragMotion.h"

namespace careday {

namespace {

constexpr const char* kTailoringScene = "level4";
constexpr const char* kItemTag = "Finish";
constexpr const char* kProxyTag = "dummy";

// While an item is held the mannequin and the mermaid grow a little.
const Vec3 kMannequinHeld{1.1f, 1.1f, 1.0f};
const Vec3 kMannequinRest{1.0f, 1.0f, 1.0f};
const Vec3 kMermaidHeld{0.4f, 0.4f, 1.0f};
const Vec3 kMermaidRest{0.35f, 0.35f, 0.0f};
constexpr float kGrowTime = 0.4f;

level4& tailoring() { return level4::instance.get(); }

// Asked by onPress and onRelease before they change the scales or the list locks; the dragging
// itself works without it.
bool inTailoring(Game& game) { return game.scenes().activeName() == kTailoringScene; }

TweenArgs linearScale(const Vec3& target) {
    return TweenArgs().target(target).ease(EaseKind::linear).loop(LoopKind::none).time(kGrowTime);
}

// The nine item lists, in the order they are locked and unlocked.
constexpr std::array<Ref<UiScrollView> level4::*, 9> kLists{
    &level4::dressUPSCroller, &level4::crownScroller,  &level4::neckleessScroller,
    &level4::EarRingScroller, &level4::bracletScroller, &level4::StickScroller,
    &level4::lacesScroller,   &level4::buttonScroller, &level4::bearScroller,
};

// Switches the drawing components and not the object, and copes with a proxy that lacks a
// PictureView.
void showProxyPicture(SceneObject& proxy, bool on) {
    DragMotion::switchIfPresent<UiPicture>(proxy, on);
    if (Ref<PictureView> view = proxy.find<PictureView>()) view->setVisible(on);
}

bool matches(Drag2N::By by, const char* key, const SceneObject& o) {
    return (by == Drag2N::By::tag ? o.tag() : o.name()) == key;
}

}  // namespace

// Every row is tested, in this order.
const std::array<Drag2N::OverlapRow, 10> Drag2N::kOverlapBegin{{
    {By::tag, kProxyTag, "dressCollider", true, &level4::changeDress},
    {By::tag, kProxyTag, "crownCollider", true, &level4::changeCrown},
    {By::tag, kProxyTag, "necklessCollider", true, &level4::changeNeckless},
    {By::tag, kProxyTag, "earRingCollider", true, &level4::changeEarRings},
    {By::tag, kProxyTag, "stickCollider", true, &level4::changeStick},
    {By::tag, kProxyTag, "bracletCollider", true, &level4::changebraclet},
    {By::tag, kProxyTag, "lacescollider", true, &level4::changelaces},
    {By::tag, kProxyTag, "buttoncollider", true, &level4::changebutton},
    {By::tag, kProxyTag, "bearcollider", true, &level4::changebear},
    {By::name, "thread", "Machine", false, &level4::threadwork},
}};

void Drag2N::describe(ClassBuilder<Drag2N>& c) {
    c.field("isStop", &Drag2N::isStop)
        .field("isDone", &Drag2N::isDone)
        .field("dragged", &Drag2N::dragged)
        .field("startPos", &Drag2N::startPos);
}
CAREDAY_REGISTER(Drag2N);

void Drag2N::onFirstFrame() { startPos = object().localPosition(); }

void Drag2N::lockLists(level4& m, bool locked) {
    // The lists are held as member pointers, so the table is constant and is applied here to
    // whichever manager is passed in. A new list has to be added to kLists or it goes on scrolling
    // under a held item.
    for (Ref<UiScrollView> level4::*list : kLists) DragMotion::setVerticalScroll(m.*list, !locked);
}

void Drag2N::onPress() {
    SceneObject& self = object();
    isDone = false;
    startPos = self.localPosition();
    level4& m = tailoring();
    m.clickSound->play();
    // The thread, and an item with no proxy, stop here: they have a home and a click sound but
    // nothing to arm.
    if (self.tag() != kItemTag || !dragged) return;
    if (!inTailoring(game())) return;

    // The item's number comes from its object name and is stored before the proxy's hit box goes
    // on, so current is already right when an overlap calls a manager handler.
    m.current = IndexNamedButton::parse(self.name());
    tweenScale(m.dummyDress, linearScale(kMannequinHeld));
    tweenScale(m.mermaid, linearScale(kMermaidHeld));
    SceneObject& proxy = dragged.get();
    showProxyPicture(proxy, true);
    lockLists(m, true);
    proxy.find<HitBox>()->setEnabled(true);
    proxy.find<PictureView>()->picture = self.find<UiPicture>()->picture;
}

void Drag2N::onHold() {
    // Repeated on each hold step so that no glide runs against the finger; it comes before the
    // isStop test, so a stopped object does not glide either.
    isDone = false;
    if (isStop) return;
    DragMotion::followPointer(object(), DragMotion::HeldHints::scaleOnly);
}

void Drag2N::onRelease() {
    SceneObject& self = object();
    // A stopped object, such as the thread once the manager has set isStop, stays where it was let
    // go.
    if (!isStop) isDone = true;
    if (self.tag() != kItemTag || !inTailoring(game())) return;

    level4& m = tailoring();
    tweenScale(m.mermaid, linearScale(kMermaidRest));
    tweenScale(m.dummyDress, linearScale(kMannequinRest));
    lockLists(m, false);
    SceneObject& proxy = dragged.get();
    // With the box off, the hidden proxy cannot land an item between two drags.
    proxy.find<HitBox>()->setEnabled(false);
    showProxyPicture(proxy, false);
}

// Sets fixed values and toggles nothing, so running it after onRelease in the same frame, or from
// several copies, ends in the same state.
void Drag2N::putProxyAway(level4& m) {
    SceneObject& proxy = dragged.get();
    showProxyPicture(proxy, false);
    proxy.find<HitBox>()->setEnabled(false);
    lockLists(m, false);
}

// Every copy with a `dragged` moves and puts away the same proxy with the
// same values, so their order does not matter.
void Drag2N::onFrame() {
    if (isDone && DragMotion::glideHome(object(), startPos, game().time().frameDelta)) isDone = false;
    if (!dragged) return;
    const PointerInput& pointer = game().system<PointerInput>();
    if (pointer.isHeld()) {
        const Vec3 at = pointer.pointerWorld();
        // World coordinates with z forced to 0, so the proxy stays in one plane whatever depth the
        // pointer reports.
        dragged->setPosition(Vec3(at.x, at.y, 0.0f));
    }
    if (pointer.wasReleased() && dragged->tag() == kProxyTag) putProxyAway(tailoring());
}

void Drag2N::onOverlapBegin(Ref<SceneObject> other) {
    const SceneObject& own = object();
    for (const OverlapRow& row : kOverlapBegin) {
        if (!matches(row.ownBy, row.own, own) || other->name() != row.otherName) continue;
        level4& m = tailoring();
        // Hidden before the handler runs, so the carried picture is gone when the manager puts the
        // item on. For example, the proxy touching "crownCollider" hides the picture and then
        // calls changeCrown, while the thread touching "Machine" skips this line and needs no
        // dragged.
        if (row.landsItem) dragged->find<PictureView>()->setVisible(false);
        (m.*row.handler)();
    }
}

}  // namespace careday
