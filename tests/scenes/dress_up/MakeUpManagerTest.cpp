/*
 * Drives the make-up scenes the way a player does, with taps and timed waits, and checks the state
 * that MakeUpManager holds afterwards. The fixture opens "MakeUp" and its helpers find category
 * buttons and swatches by their paths under the canvas. Most tests open a category, tap a swatch
 * and then read the manager's layers, tools and mask pieces. The waits matter as much as the taps,
 * because panels, lists, tools and flying copies are still moving for a while after each press.
 * One test needs no fixture and walks four scenes, each in a world of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/physics/HitBox.h"
#include "platform/services/IndexNamedButton.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "shell/hints/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/dress_up/DressUpScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// The scene's objects whose buttons are bound to the method, in scene order.
std::vector<Ref<SceneObject>> boundTo(Game& game, const std::string& method) {
    // An object is added once per matching binding, so a button bound twice to the method would
    // appear twice and shift the positions that callers pick with at().
    std::vector<Ref<SceneObject>> out;
    for (SceneObject* o : game.sceneOrder())
        for (const auto& button : o->findAll<UiButton>())
            for (const BoundCall& call : button->onClick.calls)
                if (call.method == method) out.push_back(o->ref());
    return out;
}

// The index of the panel of DecoGrid that holds the object, -1 for none.
int panelOf(const MakeUpManager& m, const SceneObject& o) {
    // The climb starts at the object itself, so a panel counts as its own holder. It compares
    // addresses, and an empty entry of DecoGrid matches nothing because the climb stops before a
    // null.
    for (const SceneObject* at = &o; at; at = at->parent().tryGet())
        for (std::size_t i = 0; i < m.DecoGrid.size(); ++i)
            if (m.DecoGrid[i].tryGet() == at) return static_cast<int>(i);
    return -1;
}

// The pony make-up scene, opened and settled past its first frame.
class MakeUpScene : public ::testing::Test {
protected:
    void SetUp() override {
        useGameScenes(w, {"selection", "PrincessDressUp"});
        w.open("MakeUp");
        // The balloon test counts its time from these two frames, so a different number of steps
        // here shifts its moments.
        w.step(2);
        // The tests dereference the instance through manager() with no check of their own, so a
        // missing manager has to stop them here.
        ASSERT_TRUE(MakeUpManager::instance);
    }
    MakeUpManager& manager() { return MakeUpManager::instance.get(); }
    SceneObject& canvas() { return w.get("Canvas"); }
    Ref<SceneObject> categoryButton(int n) {
        return childByPath(canvas(), "ToolSelection/CategoryPanel/" + std::to_string(n));
    }
    Ref<SceneObject> swatch(int panel, int index) {
        return childByPath(canvas(), "Panel" + std::to_string(panel) + "/View/List/" + std::to_string(index));
    }
    // Opens the pop-up, lets it slide in, picks the category and lets the panel settle.
    void openCategory(int n) {
        // The waits outlast the motion they cover. The panel's list starts to run 0.5 s after the
        // category press and takes another 0.5 s, so 1.2 s leaves the panel and its scrollbar at
        // rest.
        pointer.tapObject("MakeUpButton");
        w.seconds(0.6);
        tapWidget(pointer, categoryButton(n));
        w.seconds(1.2);
    }

    // The world must stay declared before the pointer: members are built in this order and
    // destroyed in reverse, and the pointer is constructed from the world.
    TestWorld w;
    PointerDriver pointer{w};
};

TEST_F(MakeUpScene, ThePopUpOpensAndACategoryBringsInItsPanelAndRunsItsList) {
    MakeUpManager& m = manager();
    SceneObject& popUp = m.ToolSelection.get();
    EXPECT_FALSE(popUp.shown());

    pointer.tapObject("MakeUpButton");
    w.seconds(0.6);
    EXPECT_TRUE(popUp.shown());
    EXPECT_TRUE(popUp.find<UiPicture>()->enabled());
    EXPECT_TRUE(near(popUp.childAt(0)->localPosition(), Vec3(0, -70, 0)));

    // Panel 5 is open when category 3 is pressed.
    tapWidget(pointer, categoryButton(5));
    w.seconds(1.2);
    // Panel 5 has to be in the open position first; otherwise finding it away later would not show
    // that category 3 sent it there.
    ASSERT_TRUE(near(m.DecoGrid.at(5)->localPosition(), m.pos->localPosition()));
    pointer.tapObject("MakeUpButton");
    w.seconds(0.6);
    tapWidget(pointer, categoryButton(3));
    EXPECT_EQ(m.GridNumber, 3);
    // Half a second is enough for the panels to change places, and it is also the moment at which
    // the list begins its run, which the scrollbar checks below build on.
    w.seconds(0.5);
    const Vec3 away = m.pos->localPosition() + Vec3(0, -700, 0);
    for (int n = 0; n < static_cast<int>(m.DecoGrid.size()); ++n)
        EXPECT_TRUE(near(m.DecoGrid.at(static_cast<std::size_t>(n))->localPosition(), n == 3 ? m.pos->localPosition() : away))
            << "panel " << n;
    EXPECT_TRUE(m.DecoGrid.at(3)->shown());
    for (const Ref<SceneObject>& tool : m.Tools) EXPECT_TRUE(near(tool->localPosition(), Vec3(15, 0, 0) * MakeUpManager::kToolListUnits));
    EXPECT_FALSE(popUp.shown());
    EXPECT_LT(popUp.childAt(0)->localPosition().y, -1000.0f);  // hidden on its way out

    // 0.5 s after the press the panel's list runs from one end to the other in 0.5 s.
    Ref<UiScrollbar> bar = m.DecoGrid.at(3)->childAt(2)->find<UiScrollbar>();
    // Halfway through the run the value should be near 0.5; the wide bounds tolerate easing and a
    // few frames of drift. The next 0.3 s makes 0.55 s in all, just past the end of the run.
    w.seconds(0.25);
    EXPECT_GT(bar->value(), 0.2f);
    EXPECT_LT(bar->value(), 0.8f);
    w.seconds(0.3);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpScene, ASwatchGrowsOnceArmsItsToolAndColoursTheLayer) {
    MakeUpManager& m = manager();
    openCategory(0);
    // Taken before any tap, as the size that an unselected swatch must return to when another one
    // is chosen.
    const Vec3 common = swatch(0, 2)->localScale();

    tapWidget(pointer, swatch(0, 2));
    EXPECT_TRUE(near(swatch(0, 2)->localScale(), common + Vec3(0.1f)));
    EXPECT_EQ(m.CurrentColor, 2);
    EXPECT_EQ(m.CurrentTool, m.Tools.at(0));
    EXPECT_EQ(m.CurrentMaskParent, m.MaskParents.at(0));
    SceneObject& layer = m.UpperLayers.at(0).get();
    EXPECT_TRUE(layer.find<PictureView>()->visible());
    EXPECT_EQ(layer.find<PictureView>()->picture, m.BlushOnSprites.at(2));
    EXPECT_TRUE(m.Tools.at(0)->childAt(0)->find<HitBox>()->enabled());
    EXPECT_TRUE(m.Tools.at(0)->find<ScaleHelper2>()->enabled());
    EXPECT_TRUE(m.MaskParents.at(0)->shown());
    // A freshly armed piece can be touched but reveals nothing yet: hit box on, mask off. Rubbing
    // swaps the two for each piece.
    for (int i = 0; i < m.MaskParents.at(0)->childTotal(); ++i) {
        Ref<SceneObject> piece = m.MaskParents.at(0)->childAt(i);
        EXPECT_EQ(piece->tag(), "mask");
        EXPECT_TRUE(piece->find<HitBox>()->enabled());
        EXPECT_FALSE(piece->find<RevealMask>()->enabled());
    }
    w.seconds(0.6);
    EXPECT_TRUE(near(m.Tools.at(0)->localPosition(), Vec3(4.8f, -0.35f, 0) * MakeUpManager::kToolListUnits));

    // The same swatch again: the sound and the re-arming, no second growth.
    m.MaskCouner = 3;
    tapWidget(pointer, swatch(0, 2));
    EXPECT_TRUE(near(swatch(0, 2)->localScale(), common + Vec3(0.1f)));
    EXPECT_TRUE(SoundsManagerr::instance->GuggleSound->playing());
    // The 3 planted before the tap makes this check count: the reset must come from choosing the
    // swatch, since an untouched counter would have been 0 anyway.
    EXPECT_EQ(m.MaskCouner, 0);
    EXPECT_FALSE(m.StatusSlider->object().shown());

    // Another swatch: the first returns to the common size.
    tapWidget(pointer, swatch(0, 4));
    EXPECT_TRUE(near(swatch(0, 2)->localScale(), common));
    EXPECT_TRUE(near(swatch(0, 4)->localScale(), common + Vec3(0.1f)));
    EXPECT_EQ(layer.find<PictureView>()->picture, m.BlushOnSprites.at(4));

    // A second category hides the first one's layer and pieces once a colour is chosen.
    openCategory(1);
    tapWidget(pointer, swatch(1, 3));
    EXPECT_FALSE(layer.find<PictureView>()->visible());
    EXPECT_FALSE(m.MaskParents.at(0)->shown());
    EXPECT_TRUE(m.UpperLayers.at(1)->find<PictureView>()->visible());
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpScene, AFeetColourGoesOnEveryFoot) {
    MakeUpManager& m = manager();
    // The two feet categories draw from separate picture lists, so both are run to catch one
    // reading the other's list.
    for (int category : {11, 12}) {
        openCategory(category);
        tapWidget(pointer, swatch(category, 3));
        const Picture& chosen = (category == 11 ? m.FeetColorSprites : m.FeetColorSprites2).at(3);
        SceneObject& layer = m.UpperLayers.at(static_cast<std::size_t>(category)).get();
        EXPECT_EQ(layer.find<PictureView>()->picture, chosen);
        // Child 0 is left out because it shows the finished colour, which appears only once the
        // rubbing is complete.
        for (int child : {2, 3, 4}) EXPECT_EQ(layer.childAt(child)->find<PictureView>()->picture, chosen) << child;
    }
}

TEST_F(MakeUpScene, LensAndNosePinSwatchesFlyACopyIn) {
    MakeUpManager& m = manager();
    struct Case {
        int panel;
        int index;
        Ref<PictureView> target;
        const std::vector<Picture>* pictures;
    };
    // The position among the bound buttons doubles as the picture index: the fifth lens button
    // must give LensPics.at(4), and likewise the second nose pin NosepinPics.at(1). Reordering the
    // buttons in the scene breaks this pairing.
    const Ref<SceneObject> lens = boundTo(w.game(), "ChangeLense").at(4);
    const Ref<SceneObject> nosePin = boundTo(w.game(), "ChangeNosePin").at(1);
    for (const Case& c : {Case{panelOf(m, lens.get()), 4, m.LensImage, &m.LensPics},
                          Case{panelOf(m, nosePin.get()), 1, m.NosePinImage, &m.NosepinPics}}) {
        SCOPED_TRACE(c.panel);
        openCategory(c.panel);
        Ref<SceneObject> sel = c.target == m.LensImage ? lens : nosePin;
        // Read only after openCategory has let the panel and its list settle, because the copy is
        // expected to start exactly where the swatch stands.
        const Vec3 from = sel->position();
        tapWidget(pointer, sel);
        EXPECT_EQ(c.target->picture, c.pictures->at(static_cast<std::size_t>(c.index)));
        EXPECT_TRUE(SoundsManagerr::instance->CompletionSound->playing());

        Ref<SceneObject> copy = w.object("FlyingDeco");
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->parent());
        EXPECT_EQ(copy->find<PictureView>()->picture, sel->childAt(0)->find<UiPicture>()->picture);
        EXPECT_TRUE(near(copy->position(), from));
        // The copy has arrived by 0.32 s and is destroyed by 0.42 s, at which point the reference
        // tests false. The second case relies on that, since it looks up a new copy by the same
        // name.
        w.seconds(0.32);
        EXPECT_TRUE(near(copy->position(), c.target->object().position()));
        w.seconds(0.1);
        EXPECT_FALSE(copy);
    }
}

// Every category button of every make-up scene indexes every list that the
// category number reaches, and the lens and nose-pin swatches sit in panels
// that those buttons open.
TEST(MakeUpCategories, EveryCategoryButtonIndexesEveryList) {
    for (const char* scene : {"MakeUp", "MakeUp2", "MakeUp3", "DressUp"}) {
        SCOPED_TRACE(scene);
        // A new world for each scene keeps one scene's objects and manager from reaching the next
        // round.
        TestWorld w;
        useGameScenes(w, {"selection", "PrincessDressUp"});
        w.open(scene);
        w.step(2);
        const MakeUpManager& m = MakeUpManager::instance.get();
        std::set<int> opened;
        for (const Ref<SceneObject>& button : boundTo(w.game(), "ShowGrids")) {
            if (!button->isDescendantOf(m.ToolSelection.get())) continue;  // "DressUp" has buttons of its own manager
            const int n = IndexNamedButton::parse(button->name());
            // A negative number is also caught below, as the cast to an unsigned type turns it
            // into a huge value that exceeds every list size.
            EXPECT_GE(n, 0) << button->name();
            for (std::size_t size : {m.Tools.size(), m.UpperLayers.size(), m.MaskParents.size(), m.DecoGrid.size()})
                EXPECT_LT(static_cast<std::size_t>(n), size) << "category button " << n;
            opened.insert(n);
        }
        // With each number within range, equal counts mean that every panel has a button. For
        // three panels, buttons 0, 1, 2 pass, while 0, 1, 1 leave two distinct numbers and fail.
        EXPECT_EQ(opened.size(), m.DecoGrid.size());
        for (const char* method : {"ChangeLense", "ChangeNosePin"}) {
            const auto swatches = boundTo(w.game(), method);
            // Without this check an empty result would let the loop below pass having tested
            // nothing.
            EXPECT_FALSE(swatches.empty()) << method;
            for (const Ref<SceneObject>& swatch : swatches) EXPECT_TRUE(opened.count(panelOf(m, swatch.get()))) << method;
        }
    }
}

// The lenses share their panel with the lashes: a lens, then a lash colour,
// then the lash tool held until the hand points at its layer.
TEST_F(MakeUpScene, TheLensPanelArmsItsOwnCategorysTool) {
    MakeUpManager& m = manager();
    const Ref<SceneObject> lens = boundTo(w.game(), "ChangeLense").at(3);
    const int category = panelOf(m, lens.get());
    // The number becomes a path and an unsigned index further down, so -1 must end the test here.
    ASSERT_GE(category, 0);
    openCategory(category);
    tapWidget(pointer, lens);
    EXPECT_EQ(m.LensImage->picture, m.LensPics.at(3));
    // Back to the lash colours at the list's other end.
    for (int i = 0; i < 10; ++i) tapWidget(pointer, childByPath(canvas(), "Panel" + std::to_string(category) + "/Down"));
    // Ten arrow taps of a tenth each cover the bar's full range, from the 1 where the opening run
    // leaves it down to 0.
    tapWidget(pointer, swatch(category, 1));
    w.seconds(0.6);
    EXPECT_EQ(m.CurrentTool, m.Tools.at(static_cast<std::size_t>(category)));
    pointer.press(Vec2(m.CurrentTool->position()));
    // The hand appears a little over two seconds into the press, so the ten extra frames are
    // needed; two seconds alone would be too early.
    pointer.hold(2 * kSecond + 10);
    EXPECT_TRUE(m.PingPongHand->shown());
    EXPECT_TRUE(near(m.PingPongHand->position(), m.UpperLayers.at(static_cast<std::size_t>(category))->position()));
    pointer.release();
    w.seconds(1.0);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(MakeUpScene, ScrollArrowsStepATenthAndStopAtTheEnds) {
    MakeUpManager& m = manager();
    openCategory(0);
    Ref<UiScrollbar> bar = m.DecoGrid.at(0)->childAt(2)->find<UiScrollbar>();
    struct Case {
        const char* arrow;
        float from;
        float to;
    };
    // The first two cases would overshoot, 0.95 + 0.1 to 1.05 and 0.05 - 0.1 to -0.05, and must be
    // clamped to 1 and 0. The third shows the plain step.
    for (const Case& c : {Case{"Up", 0.95f, 1.0f}, Case{"Down", 0.05f, 0.0f}, Case{"Up", 0.3f, 0.4f}}) {
        // Setting the value works only because the list's opening run is over by now; a run still
        // going would overwrite it.
        bar->setValue(c.from);
        tapWidget(pointer, childByPath(canvas(), std::string("Panel0/") + c.arrow));
        EXPECT_FLOAT_EQ(bar->value(), c.to) << c.arrow << " from " << c.from;
    }
}

TEST_F(MakeUpScene, AnEmptyEffectPoolStillDressesThePart) {
    MakeUpManager& m = manager();
    // With the pool emptied there is no effect to play, yet the picture, the visibility changes
    // and the sound must still come through.
    m.FullScreenEffects.clear();
    Ref<SceneObject> item = w.game().create("Cap");
    item->add<PictureView>().picture = m.LensPics.at(2);
    Ref<SceneObject> part = w.game().create("Cap");
    part->add<PictureView>().setVisible(false);
    // Called directly, without a drag, so the item and the part need nothing but a picture view
    // each.
    m.ApplyDress(item, part);
    EXPECT_TRUE(part->find<PictureView>()->visible());
    EXPECT_EQ(part->find<PictureView>()->picture, m.LensPics.at(2));
    EXPECT_FALSE(item->find<PictureView>()->visible());
    EXPECT_TRUE(SoundsManagerr::instance->CompletionSound->playing());
}

TEST_F(MakeUpScene, BalloonsRiseEveryTwoSecondsAndGoAfterTen) {
    // SetUp stepped the first frame and one more; the first balloon comes 0.2 s after the first.
    EXPECT_TRUE(balloonsInPlay(w.game()).empty());
    w.seconds(0.2);
    ASSERT_EQ(balloonsInPlay(w.game()).size(), 1u);
    const Vec3 first = balloonsInPlay(w.game()).front()->position();
    EXPECT_GE(first.x, -6.0f);
    EXPECT_LE(first.x, 6.0f);
    w.seconds(2.0);
    EXPECT_EQ(balloonsInPlay(w.game()).size(), 2u);
    w.seconds(8.0);
    // Balloons come at 0.2, 2.2, 4.2, 6.2, 8.2 and 10.2 s. That makes six, less the first one,
    // which leaves after ten seconds.
    EXPECT_EQ(balloonsInPlay(w.game()).size(), 5u);  // the first went at 10.2 s
}

TEST_F(MakeUpScene, HomeAsksTheChooserForAnAd) {
    pointer.tapObject("HomeButton");
    // The request is already stored when the tap returns, ahead of the step after which the
    // chooser is the current scene.
    EXPECT_EQ(w.settings().readInt("addd"), 1);
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
}

}  // namespace
