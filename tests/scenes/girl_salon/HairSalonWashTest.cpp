// The hair salon from its scene file: the picker's four items onto the plate,
// and the washing chain counted pass by pass, played with real drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/girl_salon/level1.h"
#include "tests/scenes/girl_salon/HairSalonPlay.h"
#include "tests/support/MediaHelpers.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-4f;
const Vec3 kPlatePlace{-3.23f, 0.23f, 1.0f};
const Vec3 kPlateAway{-15.0f, 0.0f, 1.0f};
const Vec3 kSeaHorseRest{0.0f, 0.1f, 1.0f};
// The looping tool sounds under the holder, by child index.
constexpr int kLoops[] = {4, 5, 6, 8, 9, 10};

::testing::AssertionResult near(const Vec3& actual, const Vec3& expected) {
    constexpr float kPlaceNear = 1e-3f;
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > kPlaceNear)
            return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                                 << ") is not (" << expected.x << ", " << expected.y << ", "
                                                 << expected.z << ")";
    return ::testing::AssertionSuccess();
}

// Every looping tool sound sounds exactly while its object is shown.
::testing::AssertionResult loopsFollowTheirObjects() {
    const Ref<SceneObject>& holder = salon().sound;
    for (int child : kLoops) {
        const Ref<SceneObject> loop = holder->childAt(child);
        if (loop->shown() != loop->find<SoundSource>()->playing())
            return ::testing::AssertionFailure() << "sound child " << child << (loop->shown() ? " shown but silent"
                                                                                               : " hidden but sounding");
    }
    return ::testing::AssertionSuccess();
}

bool loopShown(int child) { return salon().sound->childAt(child)->shown(); }

class HairSalon : public ::testing::Test {
protected:
    void SetUp() override { openSalon(w); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

// ---- the picker ---------------------------------------------------------------------

TEST_F(HairSalon, OpensWithThePickerArmedAndThePlateIn) {
    level1& m = salon();
    EXPECT_TRUE(armed(m.pickerTool));
    for (const Ref<SceneObject>& tool : {m.shampooTool, m.spongeTool, m.showerTool, m.towelTool, m.brushTool})
        EXPECT_FALSE(tool->find<HitBox>()->enabled()) << tool->name();
    EXPECT_TRUE(near(m.plate->position(), kPlatePlace));
    EXPECT_FALSE(m.StatusSlider->object().shown());
    EXPECT_FALSE(m.shampoodrops->shown());
    EXPECT_TRUE(m.dust->shown());
    EXPECT_TRUE(m.handIndi->shown());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(HairSalon, FourItemsGoOntoThePlateWhichThenLeavesAndTheShampooIsArmed) {
    level1& m = salon();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Ref<SceneObject> item = m.hairTool.at(static_cast<std::size_t>(i));
        const Picture picture = item->find<PictureView>()->picture;
        pickOntoPlate(w, pointer, item);
        EXPECT_FALSE(item->shownSelf());
        EXPECT_FALSE(item->find<HitBox>()->enabled());
        EXPECT_EQ(m.plate->childAt(i)->find<PictureView>()->picture, picture);
        EXPECT_TRUE(m.dragged->childAt(0)->find<PictureView>()->picture.empty());
        EXPECT_EQ(m.dragged->childAt(0)->tag(), "Player");
        EXPECT_TRUE(near(m.seaHorse.at(static_cast<std::size_t>(i))->localPosition(), kSeaHorseRest));
        if (i < 3) {
            EXPECT_EQ(m.counter, i + 1);
            // Still armed; its hint went off with the first hold and stays off.
            EXPECT_TRUE(m.pickerTool->find<HitBox>()->enabled());
        }
    }
    // 0.6 s after the fourth placement the plate still waits; 1 s after it, it goes.
    EXPECT_EQ(m.counter, 5);
    EXPECT_TRUE(near(m.plate->position(), kPlatePlace));
    w.seconds(kPlateGone);
    EXPECT_TRUE(near(m.plate->position(), kPlateAway));
    EXPECT_FALSE(armed(m.pickerTool));
    EXPECT_FALSE(m.dragged->childAt(0)->find<HitBox>()->enabled());
    EXPECT_TRUE(m.shampoodrops->shown());
    EXPECT_TRUE(armed(m.shampooTool));
    EXPECT_EQ(m.counter, 0);
    EXPECT_EQ(m.fullScreenEffect->plays(), 1);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// Mended: an item let go of before the plate used to stay hidden and unplaceable,
// and the plate never filled.
TEST_F(HairSalon, AnItemLetGoBeforeThePlateGoesBackAndCanBePickedAgain) {
    level1& m = salon();
    const Ref<SceneObject> item = m.hairTool.at(0);
    pressTool(pointer, m.pickerTool);
    carryTo(pointer, at(item), tipOffset());
    ASSERT_FALSE(item->shownSelf());
    ASSERT_EQ(m.dragged->childAt(0)->tag(), "done");
    pointer.release();
    w.seconds(0.5);
    EXPECT_TRUE(item->shownSelf());
    EXPECT_TRUE(item->find<HitBox>()->enabled());
    EXPECT_TRUE(m.dragged->childAt(0)->find<PictureView>()->picture.empty());
    EXPECT_EQ(m.counter, 0);

    pickAllItems(w, pointer);
    EXPECT_TRUE(near(m.plate->position(), kPlateAway));
    EXPECT_TRUE(armed(m.shampooTool));
}

// Placements quicker than the sea horse's pop still fill the count: the level goes on.
TEST_F(HairSalon, PlacementsInQuickSuccessionStillSendThePlateAway) {
    level1& m = salon();
    pressTool(pointer, m.pickerTool);
    const Vec2 tip = tipOffset();
    for (const Ref<SceneObject>& item : m.hairTool) {
        carryTo(pointer, at(item), tip);
        carryTo(pointer, at(m.plate), tip);
    }
    pointer.release();
    w.seconds(1.0 + kPlateGone);
    EXPECT_TRUE(near(m.plate->position(), kPlateAway));
    EXPECT_TRUE(armed(m.shampooTool));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// ---- the washing chain --------------------------------------------------------------

struct Pass {
    const char* name;
    Ref<SceneObject> level1::*tool;
    Ref<SceneObject> level1::*pieces;
    int shortBy;  // the pass ends this many pieces before all of them
    float share;  // of the bar over all pieces
    bool byTip;
    Ref<SceneObject> level1::*next;  // armed after it
    int loop;                        // the looping sound its touches start
};

const Pass kPasses[] = {
    {"shampoo", &level1::shampooTool, &level1::shampoodrops, 0, 1.0f, false, &level1::spongeTool, -1},
    {"sponge", &level1::spongeTool, &level1::soapParent, 1, 0.9f, false, &level1::showerTool, 5},
    {"shower", &level1::showerTool, &level1::soapParent, 0, 0.9f, false, &level1::towelTool, 4},
    {"towel", &level1::towelTool, &level1::waterParent, 0, 0.9f, false, &level1::brushTool, 5},
    {"brush", &level1::brushTool, &level1::soapParent, 1, 0.9f, true, &level1::showerTool, 5},
    {"second shower", &level1::showerTool, &level1::soapParent, 0, 0.9f, false, &level1::towelTool, 4},
    {"second towel", &level1::towelTool, &level1::waterParent, 0, 0.9f, false, &level1::dryerTool, 5},
};

TEST_F(HairSalon, EachWashingPassCountsItsPiecesToItsEnd) {
    pickAllItems(w, pointer);
    level1& m = salon();
    for (const Pass& pass : kPasses) {
        SCOPED_TRACE(pass.name);
        const Ref<SceneObject> tool = m.*pass.tool;
        const Ref<SceneObject> pieces = m.*pass.pieces;
        ASSERT_TRUE(armed(tool));
        const int n = pieces->childTotal();
        const int end = n - pass.shortBy;
        pressTool(pointer, tool);
        const Vec2 offset = pass.byTip ? tipOffset() : Vec2(0.0f);
        const std::vector<Vec2> spots = piecesOf(pieces);
        for (int k = 1; k <= end; ++k) {
            carryTo(pointer, spots.at(static_cast<std::size_t>(k - 1)), offset);
            EXPECT_TRUE(loopsFollowTheirObjects()) << "touch " << k;
            if (k == end) break;
            EXPECT_EQ(m.counter, k);
            EXPECT_NEAR(m.StatusSlider->value(), pass.share * static_cast<float>(k) / static_cast<float>(n), kNear);
            EXPECT_TRUE(m.StatusSlider->object().shown());
            if (pass.loop >= 0) {
                EXPECT_TRUE(loopShown(pass.loop));
            }
            EXPECT_TRUE(tool->find<HitBox>()->enabled());  // its hint is off while it is held
        }
        // The pass is over: bar empty and hidden, tool disarmed, proxy retired.
        EXPECT_EQ(m.counter, 0);
        EXPECT_FLOAT_EQ(m.StatusSlider->value(), 0.0f);
        EXPECT_FALSE(m.StatusSlider->object().shown());
        EXPECT_FALSE(tool->find<HitBox>()->enabled());
        EXPECT_FALSE(tool->find<ScaleHelper2>()->active());
        EXPECT_EQ(m.dragged->tag(), "done");
        EXPECT_FALSE(m.dragged->find<PictureView>()->visible());
        if (pass.loop >= 0) {
            EXPECT_FALSE(loopShown(pass.loop));
        }
        // Sliding on over a piece left counts nothing until the next press.
        if (end < n) {
            carryTo(pointer, spots.back(), offset);
            EXPECT_EQ(m.counter, 0);
        }
        pointer.release();
        w.seconds(kBlinkOver);
        EXPECT_TRUE(armed(m.*pass.next));
        EXPECT_TRUE(loopsFollowTheirObjects());
    }
    // The brush pass raised the towel's turn: the second towel led to the dryer.
    EXPECT_EQ(m.towelturn, 1);
    EXPECT_TRUE(m.headCollider->find<HitBox>()->enabled());
    EXPECT_FALSE(m.soapParent->shownSelf());
    for (const Ref<SceneObject>& tool : {m.shampooTool, m.spongeTool, m.showerTool, m.towelTool, m.brushTool})
        EXPECT_FALSE(armed(tool)) << tool->name();
    // The plate's exit and each of the seven passes sound the completion once.
    const std::vector<std::string> played = soundsPlayed(w.game());
    EXPECT_EQ(std::count(played.begin(), played.end(), "GirlSalonComplete"), 8);
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// What each pass leaves on the hair for the next one.
TEST_F(HairSalon, ThePassesHandTheHairOnFromSoapToMaskToDry) {
    pickAllItems(w, pointer);
    level1& m = salon();
    rubPass(w, pointer, m.shampooTool, m.shampoodrops);
    for (int i = 0; i < m.shampoodrops->childTotal(); ++i)
        EXPECT_TRUE(m.shampoodrops->childAt(i)->find<PictureView>()->visible());
    EXPECT_TRUE(m.soapParent->shown());
    EXPECT_TRUE(m.soapPaste->shown());

    rubPass(w, pointer, m.spongeTool, m.soapParent);
    EXPECT_FALSE(m.dust->shown());
    EXPECT_FALSE(m.shampoodrops->shown());
    EXPECT_TRUE(m.waterdrops->shown());
    for (int i = 0; i < m.soapParent->childTotal(); ++i) EXPECT_EQ(m.soapParent->childAt(i)->tag(), "spot");
    // One soap piece the sponge left untouched: the shower still needs it.
    int masked = 0;
    for (int i = 0; i < m.soapParent->childTotal(); ++i)
        masked += m.soapParent->childAt(i)->find<RevealMask>()->enabled() ? 1 : 0;
    EXPECT_EQ(masked, m.soapParent->childTotal() - 1);

    rubPass(w, pointer, m.showerTool, m.soapParent);
    EXPECT_FALSE(m.soapPaste->shownSelf());
    EXPECT_TRUE(m.waterParent->shown());

    rubPass(w, pointer, m.towelTool, m.waterParent);
    EXPECT_FALSE(m.waterParent->shownSelf());
    EXPECT_FALSE(m.waterdrops->shownSelf());
    EXPECT_EQ(m.soapPaste->find<PictureView>()->picture, m.maskFront);
    EXPECT_EQ(m.dragged->childAt(0)->tag(), "done");  // the towel's tip brushes nothing
    w.seconds(kBlinkOver);
    EXPECT_TRUE(m.soapPaste->shown());
    for (int i = 0; i < m.soapParent->childTotal(); ++i) {
        const Ref<SceneObject> piece = m.soapParent->childAt(i);
        EXPECT_EQ(piece->tag(), "1");
        EXPECT_TRUE(piece->shownSelf());
        EXPECT_FALSE(piece->find<RevealMask>()->enabled());
    }

    rubPass(w, pointer, m.brushTool, m.soapParent, true);
    EXPECT_EQ(m.towelturn, 1);
    EXPECT_TRUE(m.waterdrops->shown());
    for (int i = 0; i < m.waterParent->childTotal(); ++i)
        EXPECT_FALSE(m.waterParent->childAt(i)->find<RevealMask>()->enabled());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// A release stops the pass's loop; pressing again goes on with the count.
TEST_F(HairSalon, ReleasingMidPassSilencesItsLoopAndTheCountCarriesOn) {
    pickAllItems(w, pointer);
    level1& m = salon();
    rubPass(w, pointer, m.shampooTool, m.shampoodrops);
    const std::vector<Vec2> spots = piecesOf(m.soapParent);
    pressTool(pointer, m.spongeTool);
    carryTo(pointer, spots.at(0));
    carryTo(pointer, spots.at(1));
    EXPECT_TRUE(loopShown(5));
    EXPECT_TRUE(m.sound->childAt(5)->find<SoundSource>()->playing());
    pointer.release();
    EXPECT_FALSE(loopShown(5));
    EXPECT_FALSE(m.sound->childAt(5)->find<SoundSource>()->playing());
    EXPECT_EQ(m.counter, 2);
    w.seconds(0.5);

    pressTool(pointer, m.spongeTool);
    for (std::size_t i = 0; i < spots.size(); ++i) carryTo(pointer, spots.at(i));
    pointer.release();
    w.seconds(kBlinkOver);
    EXPECT_TRUE(armed(m.showerTool));
    EXPECT_FALSE(m.sound->childAt(5)->find<SoundSource>()->playing());
    const std::vector<std::string> played = soundsPlayed(w.game());
    EXPECT_NE(std::find(played.begin(), played.end(), "GirlSalonRubLoop"), played.end());
}

}  // namespace
