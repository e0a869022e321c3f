// The spa's first part on both scene files: the bowl and the jug fly in, the
// jug and the drop tool pour where they hang over the bowl, five petals go in,
// the hand comes and the steamer is held; its release rule; home, next, music.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Game.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/SoundSource.h"
#include "platform/services/AppServices.h"
#include "platform/ui/UiWidgets.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/girl_salon/SpaPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlspa;

namespace {

constexpr float kNear = 2e-3f;

bool near(const Vec3& a, const Vec3& b) { return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear; }

struct Variant {
    const char* scene;
    int nails;
    float jugHeight;
    Vec3 steamPlace;
    float steamScale;
    bool girlLeans;
};

const Variant kVariants[] = {
    {"level3", 5, 1.1f, Vec3(0.16f, -4.0f, 0.0f), 1.0f, true},
    {"Level3", 10, 1.8f, Vec3(0.0f, -0.32f, 0.0f), 0.827f, false},
};

class SpaFirstPart : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override { openSpa(w, GetParam().scene); }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_P(SpaFirstPart, PoursPetalsAndTheHandRunAsTheVariantSays) {
    const Variant& v = GetParam();
    level3Manager& m = spa();
    EXPECT_EQ(m.numberOfNails(), v.nails);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_FALSE(m.part2->shownSelf());
    EXPECT_FALSE(m.DoneButton->shownSelf());
    EXPECT_EQ(m.bg->picture, m.FitstPartBg);

    w.seconds(kJugIn);
    EXPECT_TRUE(near(m.Bowl->position(), Vec3(-1.58f, -4.0f, 0.0f)));
    EXPECT_TRUE(near(m.WaterJug->position(), Vec3(2.0f, -3.55f, 0.0f)));

    // Touched, the jug hangs over the bowl at the variant's height, tilted, and pours.
    tapBox(w, pointer, m.WaterJug);
    EXPECT_FALSE(m.pingpongHand->shownSelf());
    EXPECT_EQ(m.WaterJug->tag(), "done");
    EXPECT_TRUE(m.WaterJug->find<Drag>()->isStop);
    w.seconds(0.6);
    EXPECT_TRUE(near(m.WaterJug->position(), m.Bowl->position() + Vec3(3.0f, v.jugHeight, 0.0f)));
    EXPECT_NEAR(m.WaterJug->rotation().z, 45.0f, 0.5f);
    EXPECT_TRUE(m.WaterJug->childAt(0)->shownSelf());  // the stream
    w.seconds(4.2);
    EXPECT_TRUE(m.steam->shownSelf());
    EXPECT_FALSE(m.WaterJug->childAt(0)->shownSelf());
    w.seconds(kPourDone - 4.8);
    EXPECT_FALSE(m.WaterJug->shownSelf());
    EXPECT_TRUE(near(m.DropTool->position(), Vec3(2.0f, -4.0f, 0.0f)));
    EXPECT_TRUE(armed(m.DropTool) || m.DropTool->find<ScaleHelper2>()->active());

    tapBox(w, pointer, m.DropTool);
    EXPECT_TRUE(SoundsManagerr::instance->DropSound->playing());
    w.seconds(0.6);
    EXPECT_TRUE(near(m.DropTool->position(), m.Bowl->position() + Vec3(3.0f, 1.1f, 0.0f)));
    w.seconds(kPourDone + 1.0 - 0.6);
    EXPECT_FALSE(SoundsManagerr::instance->DropSound->playing());
    EXPECT_TRUE(near(m.FlowerPlate->position(), Vec3(2.0f, -4.0f, 0.0f)));
    EXPECT_TRUE(m.PetalHand->shown());

    // Five petals touched quickly: each takes the place free when its wait ends.
    for (int i = 0; i < 5; ++i) tapBox(w, pointer, m.FlowerPlate->childAt(i));
    EXPECT_EQ(m.counter, 0);
    w.seconds(1.05);
    EXPECT_EQ(m.counter, 0);  // the fifth ended the step and cleared the count
    EXPECT_TRUE(m.HandButton->shownSelf());
    w.seconds(1.1);
    EXPECT_TRUE(near(m.Bowl->position(), v.steamPlace));
    EXPECT_NEAR(m.Bowl->localScale().x, v.steamScale, kNear);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Ref<SceneObject> place = m.patelpos.at(static_cast<std::size_t>(i));
        ASSERT_EQ(place->childTotal(), 1);
        EXPECT_TRUE(near(place->childAt(0)->position(), place->position()));  // in its place, the bowl moved too
    }
    EXPECT_GT(m.FlowerPlate->position().x, 10.0f);

    // The hand comes; in "level3" the girl leans in and the hand indication is the steamer.
    tapUi(w, pointer, m.HandButton);
    EXPECT_FALSE(m.HandButton->shownSelf());
    w.seconds(kHandCome);
    EXPECT_TRUE(m.FrontHand->shownSelf());
    EXPECT_FALSE(m.leftelbow->shownSelf());
    EXPECT_FALSE(m.rightelbow->shownSelf());
    EXPECT_EQ(m.handIndication->shownSelf(), v.girlLeans);
    EXPECT_EQ(m.SteamerButon->shownSelf(), !v.girlLeans);
    if (v.girlLeans) {
        EXPECT_TRUE(near(m.Girl->position(), Vec3(-1.0f, 2.0f, 0.0f)));
        EXPECT_NEAR(m.Girl->localScale().x, 1.3f, kNear);
    }

    // Held to the end: the second part replaces the first a second after the completion.
    pointer.press(uiCentre(steamerOf(m, w)));
    while (m.StatusSlider->value() < 0.95f) pointer.hold(1);
    pointer.release();
    w.seconds(0.2);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_TRUE(m.FullScreenEffect->playing());
    EXPECT_TRUE(m.FullScreenEffect2->playing());
    EXPECT_FALSE(m.FrontHand->shownSelf());
    EXPECT_FALSE(m.part2->shownSelf());
    w.seconds(1.0);
    EXPECT_TRUE(m.part2->shownSelf());
    EXPECT_FALSE(m.part1->shownSelf());
    EXPECT_FALSE(m.Girl->shownSelf());
    EXPECT_TRUE(m.secTable->shownSelf());
    EXPECT_FALSE(m.FrontTable->object().shownSelf());
    EXPECT_EQ(m.bg->picture == m.secondPartBg, v.girlLeans);
    EXPECT_EQ(m.secondpartupperImage->shownSelf(), v.girlLeans);
    EXPECT_TRUE(armed(m.SoapTool));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(BothSpas, SpaFirstPart, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& info) { return std::string(info.param.scene); });

// The steamer of "Level3": ticks every 0.1 s while held; after the release the
// tick whose wait is running still counts, then the bar is judged.
class Steamer : public ::testing::Test {
protected:
    void SetUp() override {
        openSpa(w, "Level3");
        pourAndPetals(w, pointer);
        tapUi(w, pointer, spa().HandButton);
        w.seconds(kHandCome);
        ASSERT_TRUE(spa().SteamerButon->shownSelf());
    }
    // Held until the bar shows `ticks` ticks, then let go and left to settle.
    void holdFor(int ticks) {
        const UiSlider& bar = spa().StatusSlider.get();
        const float start = bar.value();
        pointer.press(uiCentre(spa().SteamerButon));
        while (std::lround((bar.value() - start) * 100.0f) < ticks) pointer.hold(1);
        pointer.release();
        w.seconds(0.15);
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(Steamer, EightyNinePlusTheReleaseTickIsShortAndOneMoreCompletes) {
    level3Manager& m = spa();
    const int vibrationsBefore = static_cast<int>(w.app().vibrations());
    holdFor(89);
    // Ninety ticks of 0.01 stay just below 0.9 in single precision.
    EXPECT_LT(m.StatusSlider->value(), 0.9f);
    EXPECT_NEAR(m.StatusSlider->value(), 0.9f, 1e-4f);
    EXPECT_EQ(static_cast<int>(w.app().vibrations()) - vibrationsBefore, 90);
    EXPECT_TRUE(m.StatusSlider->object().shownSelf());
    EXPECT_TRUE(m.SteamerButon->shownSelf());
    EXPECT_TRUE(m.SteamerButon->childAt(0)->shownSelf());  // the press hint is back
    EXPECT_FALSE(SoundsManagerr::instance->SteamerSound->playing());
    EXPECT_FALSE(m.steamerHeld());

    // A press let go at once: its own tick still counts, and that one completes.
    pointer.press(uiCentre(m.SteamerButon));
    EXPECT_TRUE(SoundsManagerr::instance->SteamerSound->playing());
    EXPECT_FALSE(m.SteamerButon->childAt(0)->shownSelf());
    pointer.release();
    w.seconds(0.15);
    EXPECT_FALSE(m.SteamerButon->shownSelf());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_EQ(m.StatusSlider->value(), 0.0f);
    EXPECT_TRUE(m.FullScreenEffect->playing());
    w.seconds(1.0);
    EXPECT_TRUE(m.part2->shownSelf());
}

TEST_F(Steamer, AShortHoldKeepsItsValueAndTheNextHoldGoesOnFromThere) {
    level3Manager& m = spa();
    holdFor(79);
    EXPECT_NEAR(m.StatusSlider->value(), 0.80f, 1e-4f);
    holdFor(9);
    EXPECT_NEAR(m.StatusSlider->value(), 0.90f, 1e-4f);
    EXPECT_TRUE(m.SteamerButon->shownSelf());
    EXPECT_FALSE(m.part2->shownSelf());
}

TEST_F(Steamer, AQuickRePressRunsOneTickerAndNothingTicksAfterTheCompletion) {
    level3Manager& m = spa();
    const Vec2 button = uiCentre(m.SteamerButon);
    pointer.press(button);
    pointer.hold(1);
    pointer.release();  // the first wait is still running...
    pointer.press(button);  // ...when the child presses again
    for (int i = 0; i < 60; ++i) pointer.hold(1);  // one second held
    // One ticker: ten ticks a second, not twenty.
    EXPECT_NEAR(m.StatusSlider->value(), 0.10f, 0.0151f);

    while (m.StatusSlider->value() < 0.95f) pointer.hold(1);
    pointer.release();
    w.seconds(0.15);
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    w.seconds(0.5);
    EXPECT_EQ(m.StatusSlider->value(), 0.0f);  // no leftover tick
    w.seconds(1.0);
    EXPECT_TRUE(m.part2->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(Steamer, HeldPastFullItStaysFullUntilTheRelease) {
    level3Manager& m = spa();
    pointer.press(uiCentre(m.SteamerButon));
    for (int i = 0; i < 60 * 12; ++i) pointer.hold(1);
    EXPECT_EQ(m.StatusSlider->value(), 1.0f);
    EXPECT_TRUE(m.SteamerButon->shownSelf());
    EXPECT_TRUE(m.steamerHeld());
    pointer.release();
    w.seconds(0.15);
    EXPECT_FALSE(m.SteamerButon->shownSelf());
}

TEST(SpaButtons, HomeNextAndTheMusicSwitch) {
    for (const char* scene : {"level3", "Level3"}) {
        SCOPED_TRACE(scene);
        {
            TestWorld w;
            PointerDriver pointer(w, kFrame);
            openSpa(w, scene);
            level3Manager& m = spa();
            const Ref<SceneObject> music = w.object("MusicButton");
            EXPECT_TRUE(m.bgSound->playing());
            tapUi(w, pointer, music);
            EXPECT_FALSE(m.bgSound->playing());
            EXPECT_EQ(music->find<UiPicture>()->picture, m.SoundOff);
            tapUi(w, pointer, music);
            EXPECT_TRUE(m.bgSound->playing());
            EXPECT_EQ(music->find<UiPicture>()->picture, m.SoundOn);
            // "level4" is another family's level: until it is built the button says so and stays.
            const std::size_t lines = w.log().lines().size();
            tapUi(w, pointer, w.object("NextButton"));
            w.step(1, kFrame);
            if (w.sceneName() == scene) {
                EXPECT_EQ(w.log().lines().size(), lines + 1);
                EXPECT_TRUE(w.log().containsPart("\"level4\""));
            } else {
                EXPECT_EQ(w.sceneName(), "level4");
            }
        }
        TestWorld w;
        PointerDriver pointer(w, kFrame);
        openSpa(w, scene);
        tapUi(w, pointer, w.object("HomeButton"));
        w.step(1, kFrame);
        EXPECT_EQ(w.sceneName(), "MainPage");
    }
}

}  // namespace
