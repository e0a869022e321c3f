/*
 * Drives one dragged tool through press, hold, release and glide home, with isDone true only for
 * the glide. Press and release also switch the hit boxes of the cloth and of the line's pieces,
 * which decides when level4Collider has contacts to report. The manager's counter picks the
 * segment to arm, and its isStop takes the tool away from the pointer while a tween moves it.
 */
#include "scenes/girl_tailoring/level4DragTool.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/media/ClipPlayer.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/MotionMachine.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "scenes/girl_tailoring/level4.h"
#include "shell/drag/DragMotion.h"
#include "shell/hints/RotateHelper.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/motion/Rotate.h"

namespace careday {

namespace {

constexpr const char* kCuttingClip = "scissior";

// Working sizes while pressed, resting sizes after a release.
const Vec3 kShowerWorking{0.8f, 0.8f, 1.0f};
const Vec3 kShowerResting{0.38f, 0.38f, 1.0f};
const Vec3 kIronWorking{1.0f, 1.0f, 1.0f};
const Vec3 kIronResting{0.44f, 0.44f, 1.0f};
const Vec3 kChalkWorking{1.5f, 1.5f, 1.0f};
const Vec3 kChalkResting{1.0f, 1.0f, 1.0f};
const Vec3 kScissorWorking{0.8f, 0.8f, 1.0f};
// Same size as the manager's kScissorParkedScale, so the scissors rest alike after a lift and
// after a finished segment.
const Vec3 kScissorResting{0.3f, 0.3f, 1.0f};

const Vec3 kUpright{0.0f, 0.0f, 0.0f};
const Vec3 kTurned{0.0f, 0.0f, -100.0f};  // along the segments that run down the dress's side

// Needs the manager's first frame to have run, since that is what sets the instance.
level4& tailoring() { return level4::instance.get(); }

// This hit box is what the shower and the iron work on. With it off after a release, a tool
// gliding home across the cloth adds no progress.
void clothTakesTools(level4& m, bool on) { m.clothwithoutPress->find<HitBox>()->setEnabled(on); }
void hint(SceneObject& tool, bool on) { tool.find<RotateHelper>()->setEnabled(on); }

}  // namespace

// The four names are compared one after the other; any other tool gets only
// the click, the drag and the glide home.
const std::array<level4DragTool::ToolRow, 4> level4DragTool::kPressRows{{
    {"shower",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(true);
         clothTakesTools(m, true);
         tool.setLocalScale(kShowerWorking);
         hint(tool, false);
         tool.bringToFront();
     }},
    {"iron",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(true);
         clothTakesTools(m, true);
         hint(tool, false);
         tool.setLocalScale(kIronWorking);
         tool.bringToFront();
     }},
    {"chowk",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(true);
         // The hand's own Rotate is switched off because armSegment plays a clip on the hand that
         // traces the segment.
         m.handIndi->find<Rotate>()->setEnabled(false);
         armSegment(m, tool, Tool::chalk);
         m.yellowcircle->setShown(true);
         m.counting->setShown(true);
         clothTakesTools(m, true);
         hint(tool, false);
         tool.setLocalScale(kChalkWorking);
         tool.bringToFront();
     }},
    {"scissor",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(true);
         m.handIndi->find<Rotate>()->setEnabled(false);
         m.scissor->find<ClipPlayer>()->play(kCuttingClip);
         armSegment(m, tool, Tool::scissors);
         hint(tool, false);
         tool.setLocalScale(kScissorWorking);
         tool.bringToFront();
     }},
}};

const std::array<level4DragTool::ToolRow, 4> level4DragTool::kReleaseRows{{
    {"shower",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(false);
         clothTakesTools(m, false);
         hint(tool, true);
         // The collider reports contacts but not their end, so the spray and its sound are stopped
         // on release.
         m.showerPart->stop();
         m.spraySound->stop();
         tool.setLocalScale(kShowerResting);
     }},
    {"iron",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(false);
         m.steam->stop();
         clothTakesTools(m, false);
         hint(tool, true);
         tool.setLocalScale(kIronResting);
     }},
    {"chowk",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(false);
         clothTakesTools(m, false);
         hint(tool, true);
         tool.setLocalScale(kChalkResting);
         // Undoes the turn armSegment may have given the tool, so the next segment starts from
         // upright.
         tool.setLocalRotation(kUpright);
         m.rubbingSound->stop();
         piecesOff(m);
     }},
    {"scissor",
     [](level4& m, SceneObject& tool) {
         m.handIndi->setShown(false);
         clothTakesTools(m, false);
         hint(tool, true);
         m.scissor->find<ClipPlayer>()->stop();
         tool.setLocalRotation(kUpright);
         m.scissorSound->stop();
         tool.setLocalScale(kScissorResting);
         piecesOff(m);
     }},
}};

// Segment k + 1 for counter k.
const std::array<level4DragTool::SegmentRow, 8> level4DragTool::kSegments{{
    {"handIndi1To2", &level4::spriteMaskParent1to2, false, false},
    {"handIndi2To3", &level4::spriteMaskParent2to3, false, false},
    {"handIndi3To4", &level4::spriteMaskParent3to4, false, false},
    {"handIndi4To5", &level4::spriteMaskParent4to5, false, false},
    {"handIndi5To6", &level4::spriteMaskParent5to6, false, false},
    {"handIndi6To7", &level4::spriteMaskParent6to7, true, true},
    {"handIndi7To8", &level4::spriteMaskParent7to8, false, true},
    {"handIndi8To9", &level4::spriteMaskParent8to9, true, true},
}};

void level4DragTool::describe(ClassBuilder<level4DragTool>& c) {
    c.field("isStop", &level4DragTool::isStop)
        .field("isDone", &level4DragTool::isDone)
        .field("startPos", &level4DragTool::startPos);
}
CAREDAY_REGISTER(level4DragTool);

// A first home only; each press replaces it.
void level4DragTool::onFirstFrame() { startPos = object().position(); }

// Prepares the segment in progress for the chalk or the scissors. Both walk the same counter from
// 0 to 7, which the manager sets back to 0 between the two: counter 2 plays "handIndi3To4" and
// arms the pieces of spriteMaskParent3to4.
void level4DragTool::armSegment(level4& m, SceneObject& tool, Tool which) {
    const int k = m.counter;
    // A counter outside the table arms nothing, while the rest of the press still takes effect.
    if (k < 0 || k >= static_cast<int>(kSegments.size())) return;
    const SegmentRow& row = kSegments.at(static_cast<std::size_t>(k));
    m.handIndi->find<ClipPlayer>()->play(row.clip);
    if (which == Tool::chalk && k == 0) m.shadowCloth->setShown(true);
    const Ref<SceneObject>& parent = m.*row.parent;
    // Chalking has shown every parent by the time the scissors start.
    if (which == Tool::chalk || k != 0) parent->setShown(true);
    // Needed on every press because a release switches all pieces off. The manager's maskCounter
    // is left alone here, so work done before a lift still counts: with 6 of 10 pieces chalked,
    // the next press has 4 to go.
    for (int i = 0; i < parent->childTotal(); ++i) parent->childAt(i)->find<HitBox>()->setEnabled(true);
    // Counters 0 to 4 turn neither tool, 5 and 7 turn both, and 6 turns only the scissors.
    if (which == Tool::chalk ? row.chalkTurns : row.scissorTurns) tool.setLocalRotation(kTurned);
}

// No piece of the line counts between a release and the next press.
void level4DragTool::piecesOff(level4& m) {
    // Walks all eight segments, so it does not depend on the counter. Without it the chalk or the
    // scissors could mark pieces while gliding home over the line.
    for (const Ref<SceneObject>& segment : m.segmentParents())
        for (int i = 0; i < segment->childTotal(); ++i) segment->childAt(i)->find<HitBox>()->setEnabled(false);
}

void level4DragTool::onPress() {
    SceneObject& tool = object();
    // Ends a glide still under way, which would otherwise pull the tool away from the pointer.
    isDone = false;
    DragMotion::switchIfPresent<ScaleHelper2>(tool, false);
    level4& m = tailoring();
    m.clickSound->play();
    for (const ToolRow& row : kPressRows)
        if (tool.name() == row.name) row.action(m, tool);
    // The press does not move the tool: home is where it was pressed.
    startPos = tool.position();
}

void level4DragTool::onHold() {
    isDone = false;
    // The finger may still be down when the manager ends a segment. The tool is then being tweened
    // to its slot, and following the pointer would fight that tween.
    if (isStop) return;
    SceneObject& tool = object();
    DragMotion::moveToPointer(tool);
    // The tools play their clip while they work (the scissors cut).
    if (Ref<ClipPlayer> clip = tool.find<ClipPlayer>()) clip->play();
    DragMotion::switchIfPresent<MotionMachine>(tool, false);
    DragMotion::switchIfPresent<ScaleHelper2>(tool, false);
}

void level4DragTool::onRelease() {
    // Leaving here keeps isDone false, as the press and the hold set it, so no glide to startPos
    // competes with the manager's move to the slot.
    if (isStop) return;
    SceneObject& tool = object();
    level4& m = tailoring();
    for (const ToolRow& row : kReleaseRows)
        if (tool.name() == row.name) row.action(m, tool);
    // Set for a tool without a row too, which is how it gets its glide home.
    isDone = true;
}

void level4DragTool::onFrame() {
    // The glide is called only while isDone is set, and its true result ends it. Later frames then
    // leave the position to the pointer or the tweens.
    if (isDone && DragMotion::glideHomeInWorld(object(), startPos, game().time().frameDelta)) isDone = false;
}

}  // namespace careday
