#pragma once
// What the horse house tests share: the building steps of "Level4" played as
// a child plays them, with real presses and drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/MotionMachine.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/horse_house/Level4BManager.h"
#include "scenes/horse_house/Level4Manager.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

inline Vec2 at(const Ref<SceneObject>& o) { return Vec2(o->position()); }
inline bool boxOn(const Ref<SceneObject>& o) { return o->find<HitBox>()->enabled(); }
inline Level4Manager& house() { return Level4Manager::instance.get(); }

class HousePlay {
public:
    static constexpr int kFramesPerPoint = 4;
    static constexpr double kDriveIn = 5.1;   // the truck parks after 5 s
    static constexpr double kDigWait = 4.0;   // one dig takes 3.8 s
    static constexpr double kSettle = 0.8;    // a part or nail is placed 0.7 s after it touched

    HousePlay(TestWorld& w, PointerDriver& pointer) : w_(w), pointer_(pointer) {}

    // Holds the arm's down arrow until the bucket touches the ground, then lets go.
    void holdArmDownUntilTheDig() {
        Level4Manager& m = house();
        const int before = m.counter;
        pointer_.press(pointer_.whereIs("ArmDown"));
        for (int frame = 0; frame < 300 && !digging(); ++frame) pointer_.hold();
        pointer_.release();
        ASSERT_TRUE(digging()) << "the bucket never reached the ground";
        EXPECT_EQ(m.counter, before);
    }
    bool digging() { return house().Crain->find<MotionMachine>()->enabled(); }

    // Drags the object through the points and lets go.
    void dragThrough(const Ref<SceneObject>& item, const std::vector<Vec2>& path) {
        pointer_.press(at(item));
        pointer_.dragAlong(path, kFramesPerPoint);
        pointer_.release();
        w_.step(2);
    }
    // The middle of the house outline, where every part may be dropped.
    Vec2 houseMiddle() {
        return house().Shadows.at(0)->parent()->find<HitBox>()->worldBounds().centre();
    }
    void placeEveryPart() {
        for (int i = 0; i < static_cast<int>(house().Shadows.size()); ++i) {
            dragThrough(w_.object("PartsContent")->childAt(i), {houseMiddle()});
            w_.seconds(kSettle);
        }
    }
    void placeEveryNail() {
        for (int i = 0; i < static_cast<int>(house().Shadows2.size()); ++i) {
            dragThrough(w_.object("NailContent")->childAt(i), {at(house().Shadows2.at(static_cast<std::size_t>(i)))});
            w_.seconds(kSettle);
        }
    }
    // Brings the hammer's head down on the slot `blows` times, lifting it between blows.
    void hammer(const Ref<SceneObject>& slot, int blows) {
        const Ref<SceneObject> hammer = house().Hammer;
        pointer_.press(at(hammer));
        for (int i = 0; i < blows; ++i) {
            pointer_.dragAlong({at(slot) + Vec2(0.0f, 0.9f), at(slot)}, kFramesPerPoint);
        }
        pointer_.dragAlong({at(slot) + Vec2(0.0f, 0.9f)}, kFramesPerPoint);
        pointer_.release();
        w_.step(2);
    }
    void hammerEveryNail() {
        for (const Ref<SceneObject>& slot : house().Shadows2) hammer(slot, 3);
        w_.seconds(kSettle);
    }

    // The wood design of "Level4B": a tool drawn over the first `cells` cells (all by default).
    void drawOver(const Ref<SceneObject>& tool, int cells = -1) {
        const Ref<SceneObject> design = Level4BManager::instance->designMaskParent;
        std::vector<Vec2> path;
        for (int i = 0; i < design->childTotal() && (cells < 0 || i < cells); ++i) path.push_back(at(design->childAt(i)));
        dragThrough(tool, path);
    }
    // Chalks the whole design, then saws all round it.
    void cutTheWood() {
        drawOver(house().chokTool);
        w_.seconds(1.1);  // the saw is in and the cells are armed again
        drawOver(Level4BManager::instance->Saw);
    }

    // A UI button pressed and let go, as a finger taps it.
    void tapUi(const Ref<SceneObject>& button) { pointer_.tap(button->find<UiWidget>()->worldCentre()); }
    Ref<SceneObject> colourButton(int c) { return house().colorGrid->findChild("Colours")->childAt(c); }
    Ref<SceneObject> categoryButton(int k) { return house().ButtonGrid->findChild("Categories")->childAt(k); }
    Ref<SceneObject> itemButton(int k, int i) {
        return house().decogrids.at(static_cast<std::size_t>(k))->findChild("Items")->childAt(i);
    }
    // Chooses the colour and paints its cells, the first `cells` of them (all by default).
    void paint(int colour, int cells = -1) {
        tapUi(colourButton(colour));
        w_.seconds(0.6);  // the brush comes
        const Ref<SceneObject> parent = house().ColorParts.at(static_cast<std::size_t>(colour));
        std::vector<Vec2> path;
        for (int i = 0; i < parent->childTotal() && (cells < 0 || i < cells); ++i) path.push_back(at(parent->childAt(i)));
        dragThrough(house().PaintTool, path);
    }
    // Every cell of every colour.
    void paintEverything() {
        for (int c = 0; c < static_cast<int>(house().ColorParts.size()); ++c) paint(c);
    }
    // Picks item i of category k.
    void decorate(int k, int i) {
        tapUi(categoryButton(k));
        w_.seconds(0.6);
        tapUi(itemButton(k, i));
        w_.seconds(0.5);
    }

private:
    TestWorld& w_;
    PointerDriver& pointer_;
};

}  // namespace careday::test
