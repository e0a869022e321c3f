// The tailoring level's decoration panel, from its scene file: the three
// categories as a table, the buttons' highlight, the items put on the dress
// with their flying copies, the capture flash and the way to the hand spa.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/media/ClipPlayer.h"
#include "platform/media/PictureView.h"
#include "tests/scenes/girl_tailoring/TailoringPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

// Plays the tailoring level up to its decoration panel, then checks that panel by tapping its
// buttons and reading the deco object back. A table row ties a category number to the spot on the
// dress and to the list of pictures for it, and the same number picks the button and the sliding
// grid. A category has to be opened and its slide waited out before its items are tapped. Sounds
// are mostly compared with a count taken just before the tap, because playsOf keeps adding up.
const Vec3 kClosed{200.0f, 0.0f, 0.0f};
const Vec3 kNormal{1.0f, 1.0f, 1.0f};
const Vec3 kGrown{1.1f, 1.1f, 1.1f};

struct CategoryCase {
    int category;
    // Members of deco rather than objects, so the table can be built before a level exists; a test
    // applies them to panel().
    Ref<PictureView> deco::*spot;
    std::vector<Picture> deco::*pictures;
    bool twinToo;  // the spot's first child takes the picture as well
};
const std::array<CategoryCase, 3> kCategories{{
    {0, &deco::Deco1Image, &deco::Deco1ImageSprites, true},
    {1, &deco::Deco2Image, &deco::Deco2ImageSprites, false},
    {2, &deco::Deco3Image, &deco::Deco3ImageSprites, false},
}};

Ref<SceneObject> categoryButton(int i) { return panel().ButtonGrid->findChild("Categories")->childAt(i); }
Ref<SceneObject> itemButton(int category, int k) {
    return panel().decogrids.at(static_cast<std::size_t>(category))->findChild("Items")->childAt(k);
}

// Counts by name over the whole scene, so a leftover copy shows up as well as a missing one.
int copiesInPlay(TestWorld& w) {
    int n = 0;
    for (SceneObject* o : w.game().sceneOrder()) n += o->name() == "FlyingDeco" ? 1 : 0;
    return n;
}

class TailoringDeco : public ::testing::Test {
protected:
    void SetUp() override {
        openTailoring(w);
        washAndIron(w, pointer);
        // The skip is the short way to the sewing.
        tapWidget(pointer, tailoring().sceen2Grid->findChild("SkipButton"));
        w.seconds(kThreadIn);
        threadAndSew(w, pointer);
        // The category buttons must have arrived before a test taps them. A fatal failure in SetUp
        // keeps the test body from running.
        ASSERT_EQ(panel().ButtonGrid->localPosition(), panel().LeftPos->localPosition());
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(TailoringDeco, EachCategoryBringsItsPanelAndSendsTheOthersBeyondIt) {
    deco& d = panel();
    // RightPos marks where an open grid rests; the closed place is worked out from it.
    const Vec3 open = d.RightPos->localPosition();
    for (const CategoryCase& c : kCategories) {
        SCOPED_TRACE("category " + std::to_string(c.category));
        const int hits = playsOf(w, "Hit");
        tapWidget(pointer, categoryButton(c.category));
        EXPECT_EQ(playsOf(w, "Hit"), hits + 1);
        // The highlight moves rather than adds up: with category 1 pressed, button 1 is at 1.1 and
        // buttons 0 and 2 are back at 1.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(categoryButton(i)->localScale(), i == c.category ? kGrown : kNormal) << i;
        w.seconds(0.6);
        // kClosed is an offset, not a place: if the open x were 4, the two other grids would have
        // to rest at 204.
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(d.decogrids.at(static_cast<std::size_t>(g))->localPosition(), g == c.category ? open : open + kClosed)
                << g;
        // Pressed again: nothing grows, nothing moves.
        tapWidget(pointer, categoryButton(c.category));
        w.seconds(0.6);
        // A second press must set the scale, not multiply it, which would give 1.21.
        EXPECT_EQ(categoryButton(c.category)->localScale(), kGrown);
        EXPECT_EQ(d.decogrids.at(static_cast<std::size_t>(c.category))->localPosition(), open);
    }
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringDeco, AnItemGoesOnItsSpotWithACopyFlyingThereForFourTenthsOfASecond) {
    deco& d = panel();
    for (const CategoryCase& c : kCategories) {
        tapWidget(pointer, categoryButton(c.category));
        w.seconds(0.6);
        // Item 0 comes second, so it must replace item 2, and it is what each category is left
        // with for the checks after the loop.
        for (int k : {2, 0}) {
            SCOPED_TRACE("category " + std::to_string(c.category) + " item " + std::to_string(k));
            const Ref<SceneObject> button = itemButton(c.category, k);
            const Picture& item = (d.*c.pictures).at(static_cast<std::size_t>(k));
            const int hits = playsOf(w, "Hit");
            // The copy is looked up by name below, so none may remain from the item before.
            ASSERT_EQ(copiesInPlay(w), 0);
            tapWidget(pointer, button);
            EXPECT_EQ(playsOf(w, "Hit"), hits + 1);
            PictureView& spot = (d.*c.spot).get();
            EXPECT_TRUE(spot.object().shown());
            EXPECT_EQ(spot.picture, item);
            // Only category 0 has a second picture to keep in step, on the spot's first child.
            if (c.twinToo) {
                EXPECT_EQ(spot.object().childAt(0)->find<PictureView>()->picture, item);
            }
            EXPECT_EQ(button->localScale(), kGrown);
            ASSERT_EQ(copiesInPlay(w), 1);
            // The reference is held on purpose: it turns false once the copy is destroyed, which
            // is how its end is seen.
            const Ref<SceneObject> copy = w.object("FlyingDeco");
            EXPECT_EQ(copy->find<PictureView>()->picture, item);
            // The waits close in on 0.4 s: at 0.3 s the copy has arrived, at 0.35 s it still
            // exists, and at 0.45 s it is gone.
            w.seconds(0.3);
            EXPECT_EQ(copy->position(), spot.object().position());
            w.seconds(0.05);
            EXPECT_TRUE(copy);
            w.seconds(0.1);
            EXPECT_FALSE(copy);
            EXPECT_EQ(copiesInPlay(w), 0);
        }
    }
    // The same item again: a second copy flies, nothing grows.
    const Ref<SceneObject> again = itemButton(2, 0);
    // Item 0 of category 2 was the last one tapped, so it is already grown and has to stay at 1.1.
    tapWidget(pointer, again);
    EXPECT_EQ(again->localScale(), kGrown);
    EXPECT_EQ(copiesInPlay(w), 1);
    // Each category keeps its own last item.
    EXPECT_EQ(d.Deco1Image->picture, d.Deco1ImageSprites.at(0));
    EXPECT_EQ(d.Deco2Image->picture, d.Deco2ImageSprites.at(0));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(TailoringDeco, TheCaptureButtonFlashesAndTheSpaButtonLeavesForTheHandSpa) {
    tapWidget(pointer, panel().captureButton);
    EXPECT_TRUE(w.get("Flash").find<ClipPlayer>()->playing());
    // An absolute count works here because the camera sound has not played before this tap.
    EXPECT_EQ(playsOf(w, "Camera"), 1);
    w.seconds(1.0);
    EXPECT_FALSE(w.get("Flash").find<ClipPlayer>()->playing());
    tapWidget(pointer, panel().ButtonGrid->findChild("SpaButton"));
    // The scene change is given two frames before the name is read.
    w.step(2, kFrame);
    EXPECT_EQ(w.sceneName(), "Level2C");
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
