// The tailoring level's chalk and cut: the dress line in eight segments of
// small pieces, chalked in (each piece's mask reveals the line), then cut out
// (each piece vanishes). A finished segment sends its tool back to its slot,
// re-armed a moment later; the eighth retires the tool and moves the level on.
#include <array>

#include "platform/core/Game.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"
#include "scenes/girl_tailoring/level4.h"
#include "scenes/girl_tailoring/level4DragTool.h"
#include "shell/hints/RotateHelper.h"

namespace careday {

namespace {

constexpr int kSegments = 8;
constexpr int kLastSegment = kSegments - 1;  // the counter while the eighth is in progress

// Every move of the chalk and the cut bounces for half a second.
constexpr float kMoveTime = 0.5f;

// The panels change after the ironing: the first leaves, then the second comes.
constexpr float kPanelsWait = 0.6f;
constexpr float kSecondPanelWait = 1.0f;
constexpr float kPanelArrivedWait = 0.5f;
constexpr float kChalkRearmWait = 0.5f;
// The scissors come back after two half-second waits.
constexpr float kScissorWait = 0.5f;

const Vec3 kSlot{0.0f, 0.0f, 0.0f};  // a parked tool's place in its slot, parent-relative
const Vec3 kScissorParkedScale{0.3f, 0.3f, 1.0f};
const Vec3 kScissorRetiredScale{0.34f, 0.34f, 1.0f};
const Vec3 kCutClothScale{1.1f, 1.1f, 0.0f};
const Vec3 kCutClothAside{-2.0f, 0.0f, 0.0f};  // parent-relative

// The marker the end of a cut segment hides; the eighth hides marker 0.
constexpr int kLastMarker = 0;

TweenArgs bounceTo(const Vec3& target) {
    return TweenArgs().target(target).ease(EaseKind::easeInOutBounce).loop(LoopKind::none).time(kMoveTime);
}

// What ends differently from one cut segment to the next (segments 1 to 7;
// the eighth closes the cutting).
struct CutSegmentEnd {
    Ref<SceneObject> level4::*piece;  // the piece of cloth sent flying, or none
    bool completionSound;
};
constexpr std::array<CutSegmentEnd, kLastSegment> kCutSegmentEnds{{
    {&level4::cut1, true},
    {&level4::cut2, true},
    {&level4::cut3, false},
    {&level4::cut4, true},
    {nullptr, true},  // cut5 flies with cut8, at the end
    {&level4::cut6, true},
    {&level4::cut7, true},
}};

void switchMasks(const Ref<SceneObject>& segment, bool on) {
    for (int i = 0; i < segment->childTotal(); ++i) segment->childAt(i)->find<RevealMask>()->setEnabled(on);
}

void hideChildren(const Ref<SceneObject>& parent) {
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->setShown(false);
}

}  // namespace

void level4::park(const Ref<SceneObject>& tool) { tweenMove(tool, bounceTo(kSlot).local()); }

void level4::armTool(const Ref<SceneObject>& tool) {
    tool->find<RotateHelper>()->setEnabled(true);
    tool->find<HitBox>()->setEnabled(true);
    tool->find<level4DragTool>()->isStop = false;
}

// The piece lands on the numbers of backPos's world position, in its own parent's space.
void level4::flyAway(const Ref<SceneObject>& piece) { tweenMove(piece, bounceTo(backPos->position()).local()); }

// ---- chalk ------------------------------------------------------------------------

Sequence level4::chowkGridCome() {
    if (counter == 0) {
        co_await wait(kPanelsWait);
        tweenMove(screen1Grid, bounceTo(backPos->position()));
        fullScreenEffect->play();
        co_await wait(kSecondPanelWait);
        tweenMove(sceen2Grid, bounceTo(screengridPos->position()));
        co_await wait(kPanelArrivedWait);
    } else {
        co_await wait(kChalkRearmWait);
    }
    armTool(chowk);
}

void level4::chowkCollision(Ref<SceneObject>, Ref<SceneObject> collision) {
    Ref<RevealMask> chalked = collision->find<RevealMask>();
    // Every press arms all of its segment's pieces again: one chalked before
    // a lift counts no second time, or the segment would end with gaps.
    if (chalked->enabled()) {
        collision->find<HitBox>()->setEnabled(false);
        return;
    }
    ++maskCounter;
    chalked->setEnabled(true);
    collision->find<HitBox>()->setEnabled(false);
    const std::vector<Ref<SceneObject>> segments = segmentParents();
    // Each test reads the counter as the tests before it left it.
    for (int k = 0; k < kLastSegment; ++k) {
        if (counter != k || maskCounter < segments.at(static_cast<std::size_t>(k))->childTotal()) continue;
        counter = k + 1;
        maskCounter = 0;
        fillCirlcleParent->childAt(k + 1)->setShown(true);
        explosion->play();
        completionSound->play();
        chowk->find<level4DragTool>()->isStop = true;
        park(chowk);
        startSequence(this, &level4::chowkGridCome);
    }
    const Ref<SceneObject>& last = segments.at(kLastSegment);
    if (counter != kLastSegment || maskCounter < last->childTotal()) return;

    // The whole line is chalked: the scissors come next.
    explosion->play();
    maskCounter = 0;
    chowk->find<HitBox>()->setEnabled(false);
    chowk->find<RotateHelper>()->setEnabled(false);
    chowk->find<level4DragTool>()->isStop = true;
    shadowCloth->setShown(false);
    completionSound->play();
    yellowcircle->setShown(false);
    switchMasks(last, true);
    park(chowk);
    explosion->play();
    ApplyEffect->play();
    fullScreenEffect->play();
    counter = 0;
    clothPressed->setShown(false);
    clothwithoutPress->setShown(false);
    clothCutting->setShown(true);
    hideChildren(fillCirlcleParent);
    startSequence(this, &level4::scissorBlink);
}

// ---- cut ----------------------------------------------------------------------------

Sequence level4::scissorBlink() {
    co_await wait(kScissorWait);
    co_await wait(kScissorWait);
    armTool(scissor);
}

void level4::scissorCollision(Ref<SceneObject>, Ref<SceneObject> collision) {
    ++maskCounter;
    if (!scissorSound->playing()) scissorSound->play();
    collision->setShown(false);
    collision->find<HitBox>()->setEnabled(false);
    const std::vector<Ref<SceneObject>> segments = segmentParents();
    for (int k = 0; k < kLastSegment; ++k) {
        if (counter != k || maskCounter < segments.at(static_cast<std::size_t>(k))->childTotal()) continue;
        const CutSegmentEnd& end = kCutSegmentEnds.at(static_cast<std::size_t>(k));
        counter = k + 1;
        maskCounter = 0;
        explosion->play();
        if (end.piece) flyAway(this->*end.piece);
        if (end.completionSound) completionSound->play();
        counting->childAt(k + 1)->setShown(false);
        scissor->find<level4DragTool>()->isStop = true;
        park(scissor);
        scissor->setLocalScale(kScissorParkedScale);
        scissor->find<ClipPlayer>()->stop();
        startSequence(this, &level4::scissorBlink);
    }
    if (counter != kLastSegment || maskCounter < segments.at(kLastSegment)->childTotal()) return;
    finishCutting();
    startSequence(this, &level4::sewMachineCome);
}

// The end of the cutting: the scissors retired, the dress cut out and the
// chalk and scissors panel gone. The skip ends the cutting the same way.
void level4::finishCutting() {
    explosion->play();
    counting->childAt(kLastMarker)->setShown(false);
    maskCounter = 0;
    scissor->find<HitBox>()->setEnabled(false);
    scissor->find<RotateHelper>()->setEnabled(false);
    scissor->find<level4DragTool>()->isStop = true;
    flyAway(cut8);
    flyAway(cut5);
    scissor->find<ClipPlayer>()->stop();
    completionSound->play();
    yellowcircle->setShown(false);
    switchMasks(spriteMaskParent8to9, true);
    scissor->setLocalScale(kScissorRetiredScale);
    park(scissor);
    cuttedCloth->setShown(true);
    clothCutting->setShown(false);
    fillCirlcleParent->setShown(false);
    tweenScale(cuttedCloth, bounceTo(kCutClothScale));
    tweenMove(cuttedCloth, bounceTo(kCutClothAside).local());
    fullScreenEffect->play();
    tweenMove(sceen2Grid, bounceTo(backPos->position()));
}

}  // namespace careday
