#pragma once
// What the stable tests share: "Level5" played as a child plays it, with real
// presses and drags. A tool is taken by its hit box and carried so that its
// box comes over each target.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "scenes/horse_house/Level5Manager.h"
#include "tests/scenes/horse_house/HousePlay.h"  // boxOn
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

namespace careday::test {

inline Level5Manager& stable() { return Level5Manager::instance.get(); }
inline Vec2 boxCentre(const Ref<SceneObject>& o) { return o->find<HitBox>()->worldBounds().centre(); }
inline std::vector<Ref<SceneObject>> childrenOf(const Ref<SceneObject>& parent) {
    std::vector<Ref<SceneObject>> out;
    for (int i = 0; i < parent->childTotal(); ++i) out.push_back(parent->childAt(i));
    return out;
}

class StablePlay {
public:
    static constexpr double kSlideIn = 0.6;      // a tool slides in in 0.5 s
    static constexpr double kLitterCounts = 1.1;  // litter counts 1 s after it touched the bin
    static constexpr int kRubLimit = 600;         // frames spent on one piece at most

    StablePlay(TestWorld& w, PointerDriver& pointer) : w_(w), pointer_(pointer) {}

    // Takes the object by its hit box.
    void grab(const Ref<SceneObject>& tool) {
        const Vec2 at = boxCentre(tool);
        pointer_.press(at);
        grip_ = at - Vec2(tool->position());
        tool_ = tool;
    }
    // Carries the held object so that its box's middle comes to `p`.
    void over(Vec2 p, int frames = 1) {
        pointer_.moveTo(p - grip_);
        pointer_.hold(frames - 1);
    }
    void letGo() {
        pointer_.release();
        w_.step(2);
    }
    // Keeps the held tool over the piece until the piece is done (hidden, or its box off)
    // or the tool is retired.
    void workOn(const Ref<SceneObject>& piece) {
        for (int frame = 0; frame < kRubLimit && piece->shownSelf() && boxOn(piece) && boxOn(tool_); ++frame)
            over(boxCentre(piece));
    }
    void workThrough(const Ref<SceneObject>& tool, const std::vector<Ref<SceneObject>>& pieces) {
        grab(tool);
        for (const Ref<SceneObject>& piece : pieces) workOn(piece);
        letGo();
    }
    // A UI button pressed and let go.
    void tapUi(const Ref<SceneObject>& button) { pointer_.tap(button->find<UiWidget>()->worldCentre()); }

    // ---- the stable chain ----
    void catchTheBees() {
        w_.seconds(kSlideIn);
        workThrough(stable().BeeTool, childrenOf(stable().BeesParent));
    }
    void wipeTheWebs() {
        w_.seconds(kSlideIn);
        workThrough(stable().WebTool, childrenOf(stable().WebsParent));
    }
    void wipeTheWalls() {
        w_.seconds(kSlideIn);
        workThrough(stable().wallDustTool, childrenOf(stable().wallDustParent));
    }
    void mopTheStains() {
        w_.seconds(kSlideIn);
        workThrough(stable().watertool, childrenOf(stable().waterParent));
    }
    void throwInto(const Ref<SceneObject>& item, const Ref<SceneObject>& bin) {
        grab(item);
        over(boxCentre(bin), 3);
        letGo();
    }
    void throwTheLitter() {
        for (const Ref<SceneObject>& item : stable().binItems) throwInto(item, stable().Bin);
        w_.seconds(kLitterCounts);
    }
    void putBack(int n) {
        const Ref<SceneObject> item = stable().shadowItems.at(static_cast<std::size_t>(n));
        grab(item);
        over(boxCentre(stable().shadows.at(static_cast<std::size_t>(n))), 3);
        letGo();
    }
    void putTheBigItemsBack() {
        for (int n = 0; n < static_cast<int>(stable().shadowItems.size()); ++n) putBack(n);
        w_.seconds(kSlideIn);
    }
    void cleanTheStable() {
        catchTheBees();
        wipeTheWebs();
        wipeTheWalls();
        mopTheStains();
        throwTheLitter();
        putTheBigItemsBack();
    }

    // ---- the yard chain ----
    void openTheYard() {
        tapUi(stable().yardButton);
        w_.seconds(kSlideIn);
    }
    void shovelTheDung(const Ref<SceneObject>& dungParent) {
        workThrough(stable().pooTool, childrenOf(dungParent));
    }
    void emptyTheShovel() {
        grab(stable().pooTool);
        over(boxCentre(stable().Bin), 3);
        letGo();
        w_.seconds(kSlideIn);
    }
    // Sweeps the rake leftwards across the piece until the parked shovel has it.
    void rake(const Ref<SceneObject>& piece) {
        for (int sweep = 0; sweep < 30 && boxOn(piece); ++sweep) {
            over(boxCentre(piece) + Vec2(0.5f, 0.0f), 2);
            over(boxCentre(piece) + Vec2(0.05f, 0.0f), 2);
        }
    }
    void rakeIntoTheShovel() {
        grab(stable().pooTool2);
        for (const Ref<SceneObject>& piece : childrenOf(stable().GrassParent)) rake(piece);
        letGo();
    }
    void sowAndGrowTheLawn() {
        w_.seconds(kSlideIn);
        grab(stable().bucket);
        over(boxCentre(stable().DummyCollider), 3);
        letGo();
        w_.seconds(5.6);  // the bucket pours; the glove comes after 5 s
        grab(stable().MassageHand);
        for (int frame = 0; frame < kRubLimit && stable().DummyCollider->shownSelf(); ++frame)
            over(boxCentre(stable().DummyCollider) + Vec2(frame % 20 < 10 ? -0.3f : 0.3f, 0.0f));
        letGo();
        w_.seconds(kSlideIn);
    }
    void washTheBin() {
        workThrough(stable().spongeTool, childrenOf(stable().spongParent));
        w_.seconds(kSlideIn);
        std::vector<Ref<SceneObject>> wet = childrenOf(stable().spongParent);
        for (const Ref<SceneObject>& drop : childrenOf(stable().waterDropParent)) wet.push_back(drop);
        workThrough(stable().shower, wet);
        w_.seconds(kSlideIn);
        workThrough(stable().TowelTool, childrenOf(stable().waterDropParent));
        w_.seconds(kSlideIn);
    }
    void hammerTheTyre() {
        grab(stable().Hammer);
        over(boxCentre(stable().tyre), 3);
        letGo();
    }
    void cleanTheYard(const Ref<SceneObject>& dungParent) {
        openTheYard();
        shovelTheDung(dungParent);
        emptyTheShovel();
        rakeIntoTheShovel();
        emptyTheShovel();
        sowAndGrowTheLawn();
        washTheBin();
        hammerTheTyre();
        w_.seconds(8.1);
    }

private:
    TestWorld& w_;
    PointerDriver& pointer_;
    Vec2 grip_{0.0f};
    Ref<SceneObject> tool_;
};

}  // namespace careday::test
