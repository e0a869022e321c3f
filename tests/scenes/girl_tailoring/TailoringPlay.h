#pragma once
// What the tailoring level's tests share: the scene opened from its file, and
// the child's moves: a hand tool pressed where it rests, carried onto the
// cloth and held there until its step ends, the chalk or the scissors drawn
// along the pieces of one segment of the dress line, and a dress-up item
// carried from its list onto its spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiWidget.h"
#include "scenes/girl_tailoring/Drag2N.h"
#include "scenes/girl_tailoring/deco.h"
#include "scenes/girl_tailoring/level4.h"
#include "scenes/girl_tailoring/level4DragTool.h"
#include "shell/hints/RotateHelper.h"
#include "tests/support/DataScenes.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

inline constexpr double kFrame = 1.0 / 60.0;
// Long enough on one spot for a physics step to see the tool there.
inline constexpr int kTouchFrames = 3;
inline constexpr int kSegments = 8;
// The ironing takes 767 steps of contact: 15.3 s at 50 steps a second.
inline constexpr int kLongestContact = 1000;  // frames of 1/60 s

// After the shower: the iron is armed 0.5 s later.
inline constexpr double kIronArmed = 0.6;
// After the ironing: the panels change (0.6 + 1 s) and the chalk is armed 0.5 s later.
inline constexpr double kChalkArmed = 2.3;
// After a chalk segment: parked in 0.5 s, armed again 0.5 s after the segment's end.
inline constexpr double kChalkRearmed = 0.6;
// After a cut segment, or the chalk's last: the scissors come back 1 s later.
inline constexpr double kScissorsRearmed = 1.1;

inline level4& tailoring() { return level4::instance.get(); }

// "level4" from its scene file, past the 0.1 s that arms the shower.
inline void openTailoring(TestWorld& w) {
    useDataScenes(w);
    w.open("level4");
    ASSERT_EQ(w.sceneName(), "level4") << ::testing::PrintToString(w.log().lines());
    w.seconds(0.2);
}

inline Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }
inline bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }
// Armed: its hit box and its hint on, and free to follow the finger.
inline bool armed(const Ref<SceneObject>& tool) {
    return boxOn(tool) && tool->find<RotateHelper>()->enabled() && !tool->find<level4DragTool>()->isStop;
}
inline bool stopped(const Ref<SceneObject>& tool) { return tool->find<level4DragTool>()->isStop; }

// Holds the pointer where it is until done() (at most `limit` frames); the frames held.
inline int holdUntil(PointerDriver& pointer, const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
        pointer.hold(1);
        ++frames;
    }
    return frames;
}

// The shower or the iron carried onto the cloth and held there until its step ends.
inline void contactPass(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& tool, double after) {
    pointer.press(at(tool));
    pointer.moveTo(at(tailoring().clothwithoutPress));
    holdUntil(pointer, [&] { return !boxOn(tool); }, kLongestContact);
    pointer.release();
    w.seconds(after);
}

inline void washAndIron(TestWorld& w, PointerDriver& pointer) {
    contactPass(w, pointer, tailoring().shower, kIronArmed);
    contactPass(w, pointer, tailoring().iron, kChalkArmed);
}

// The pieces' world positions, child by child.
inline std::vector<Vec2> piecesOf(const Ref<SceneObject>& parent) {
    std::vector<Vec2> out;
    for (int i = 0; i < parent->childTotal(); ++i) out.push_back(at(parent->childAt(i)));
    return out;
}

inline Ref<SceneObject> segmentParent(int s) { return tailoring().segmentParents().at(static_cast<std::size_t>(s - 1)); }

// The tool pressed where it rests and drawn along the pieces of segment s, then let go.
inline void alongSegment(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& tool, int s, double after) {
    pointer.press(at(tool));
    for (const Vec2& piece : piecesOf(segmentParent(s))) {
        pointer.moveTo(piece);
        pointer.hold(kTouchFrames);
    }
    pointer.release();
    w.seconds(after);
}

inline void chalkAll(TestWorld& w, PointerDriver& pointer) {
    for (int s = 1; s <= kSegments; ++s)
        alongSegment(w, pointer, tailoring().chowk, s, s < kSegments ? kChalkRearmed : kScissorsRearmed);
}

inline void cutAll(TestWorld& w, PointerDriver& pointer) {
    for (int s = 1; s <= kSegments; ++s) alongSegment(w, pointer, tailoring().scissor, s, kScissorsRearmed);
}

// ---- the sewing and the decoration panel -------------------------------------------------

// After the cut (or the skip): the thread is in 4 s later.
inline constexpr double kThreadIn = 4.2;
// The stitching takes 3 s of holding the machine's button.
inline constexpr int kLongestStitching = 240;  // frames of 1/60 s

inline Vec2 centreOf(const Ref<SceneObject>& widget) { return widget->find<UiWidget>()->worldCentre(); }
inline void tapWidget(PointerDriver& pointer, const Ref<SceneObject>& widget) { pointer.tap(centreOf(widget)); }

// The machine's spot for the spool: the box named "Machine".
inline Ref<SceneObject> spoolPin() { return tailoring().machine->findChild("Machine"); }

// The thread carried onto the machine's pin and let go there.
inline void threadTheMachine(TestWorld& w, PointerDriver& pointer) {
    level4& m = tailoring();
    const Vec2 from = at(m.thread);
    const Vec2 pin = Vec2(spoolPin()->find<HitBox>()->worldBounds().centre());
    pointer.press(from);
    pointer.dragAlong({0.5f * (from + pin), pin}, 3);
    pointer.release();
    w.step(2, kFrame);
}

// The machine's button held until the stitching is done.
inline void sew(TestWorld& w, PointerDriver& pointer) {
    level4& m = tailoring();
    pointer.press(centreOf(m.machineBtn));
    holdUntil(pointer, [&] { return !m.machineBtn->shownSelf(); }, kLongestStitching);
    pointer.release();
    w.seconds(0.6);  // the panel's buttons are in
}

inline void threadAndSew(TestWorld& w, PointerDriver& pointer) {
    threadTheMachine(w, pointer);
    sew(w, pointer);
}

inline deco& panel() { return deco::instance.get(); }

// How often the sound on the named object has been played so far.
inline int playsOf(TestWorld& w, const std::string& object) {
    const auto& records = w.game().system<SoundSystem>().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const SoundRecord& r) {
        return r.kind == SoundRecord::Kind::play && r.object == object;
    }));
}

inline bool noFault(TestWorld& w) { return !w.log().containsPart("ScriptFault"); }

// ---- the dress-up screens ----------------------------------------------------------------

// After the decoration panel's next button: screen 4's buttons are in 1 + 1 + 0.5 s later.
inline constexpr double kScreen4In = 2.6;
// After the done button: the mermaid is in 0.7 + 2 s later.
inline constexpr double kScreen5In = 2.8;
// A list takes 0.5 s to come in.
inline constexpr double kListIn = 0.6;

// From the stitching's end, a decoration on, then on to screen 4.
inline void onToTheMannequin(TestWorld& w, PointerDriver& pointer) {
    tapWidget(pointer, panel().skipButton);
    w.seconds(kScreen4In);
}

inline Ref<SceneObject> categoryOf(const Ref<SceneObject>& grid, int c) { return grid->findChild(std::to_string(c)); }

inline void chooseCategory(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& grid, int c) {
    tapWidget(pointer, categoryOf(grid, c));
    w.seconds(kListIn);
}

// Item k of a list, inside its scroll view.
inline Ref<SceneObject> itemOf(const Ref<SceneObject>& list, int k) {
    return list->find<UiScrollView>()->content->findChild(std::to_string(k));
}

// World places reached through the canvas's scale differ in the last bits.
inline bool samePlace(const Vec3& a, const Vec3& b) {
    constexpr float kClose = 1e-4f;
    return std::abs(a.x - b.x) < kClose && std::abs(a.y - b.y) < kClose && std::abs(a.z - b.z) < kClose;
}

inline Vec2 middleOf(const Ref<SceneObject>& spot) { return Vec2(spot->find<HitBox>()->worldBounds().centre()); }

// The item pressed in its list, carried onto the spot and let go there.
inline void carry(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& item, Vec2 to) {
    const Vec2 from = at(item);
    pointer.press(from);
    pointer.dragAlong({0.5f * (from + to), to}, 3);
    pointer.hold(kTouchFrames);
    pointer.release();
    w.step(2, kFrame);
}
inline void carry(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& item, const Ref<SceneObject>& spot) {
    carry(w, pointer, item, middleOf(spot));
}

// Category c chosen and its item k put on.
inline void dressUp(TestWorld& w, PointerDriver& pointer, const Ref<SceneObject>& grid,
                    const std::vector<Ref<SceneObject>>& lists, const std::vector<Ref<SceneObject>>& spots, int c, int k) {
    chooseCategory(w, pointer, grid, c);
    const std::size_t i = static_cast<std::size_t>(c);
    carry(w, pointer, itemOf(lists.at(i), k), spots.at(i));
}

// Screen 4 dressed up to the bear, then the done button: on to screen 5.
inline void dressTheMannequin(TestWorld& w, PointerDriver& pointer) {
    level4& m = tailoring();
    for (int c = 0; c < 3; ++c) dressUp(w, pointer, m.screen4BtnGrid, m.screen4ItemGrid, m.dummyCollider, c, c);
    tapWidget(pointer, m.doneBtn);
    w.seconds(kScreen5In);
}

}  // namespace careday::test
