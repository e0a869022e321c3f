// The ten-nail spa's road on its scene file: the hands come in and the
// cleaning opens, the damaged nail is rubbed clean, every nail is cut at its
// four pieces and filed shorter; the number of nails by the scene's name.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Game.h"
#include "platform/data/SceneLoader.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/RevealMask.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/girl_salon/SpaPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlspa;

namespace {

bool mask(const Ref<SceneObject>& o) { return o->find<RevealMask>()->enabled(); }
MaskMode modeOf(const Ref<SceneObject>& o) { return o->find<PictureView>()->maskMode; }

// The second part's face passes played, up to the hands on their cushion.
void toTheNails(TestWorld& w, PointerDriver& pointer) {
    spa().StartSecondPart();
    w.seconds(1.1);
    playFacePasses(w, pointer);
    ASSERT_TRUE(spa().waxmaskParent->shownSelf());
}

class SpaNails : public ::testing::Test {
protected:
    void SetUp() override {
        openSpa(w, "Level3");
        toTheNails(w, pointer);
    }
    TestWorld w;
    PointerDriver pointer{w, kFrame};
};

TEST_F(SpaNails, CleanedCutAndFiledNailByNailThenTheOilIsArmed) {
    level3Manager& m = spa();
    // hideTool2 armed the remover (the road's first tool) and brought the hands in;
    // half a second later the hands' clip opens the cleaning.
    EXPECT_TRUE(armed(m.waxTool));
    EXPECT_FALSE(m.DamagedNail->childAt(0)->shownSelf());
    w.seconds(0.6);
    const int pieces = m.DamagedNail->childTotal();
    ASSERT_EQ(pieces, 10);
    EXPECT_EQ(modeOf(m.DamagedNail), MaskMode::insideMasks);
    EXPECT_EQ(modeOf(m.DamagedNail->childAt(0)->childAt(1)), MaskMode::insideMasks);
    for (const Ref<SceneObject>& piece : childrenOf(m.DamagedNail)) {
        EXPECT_TRUE(piece->shownSelf());
        EXPECT_TRUE(boxOn(piece));
        EXPECT_TRUE(mask(piece));
        EXPECT_TRUE(piece->childAt(0)->shownSelf());
    }

    // Cleaning: a tenth of the bar a piece, every piece.
    rubOver(w, pointer, m.waxTool, childrenOf(m.DamagedNail, 0, pieces - 1));
    EXPECT_EQ(m.counter, pieces - 1);
    EXPECT_NEAR(m.StatusSlider->value(), 0.9f, 1e-5f);
    EXPECT_FALSE(mask(m.DamagedNail->childAt(0)));
    EXPECT_FALSE(m.DamagedNail->childAt(0)->childAt(0)->shownSelf());
    EXPECT_FALSE(armed(m.NailCutter));
    rubOver(w, pointer, m.waxTool, childrenOf(m.DamagedNail, pieces - 1, 1));
    EXPECT_EQ(m.waxTool->tag(), "done");
    EXPECT_FALSE(boxOn(m.waxTool));
    EXPECT_FALSE(m.DamagedNail->shownSelf());
    EXPECT_FALSE(m.StatusSlider->object().shownSelf());
    EXPECT_TRUE(armed(m.NailCutter));
    for (const Ref<SceneObject>& circle : m.CutterCircles) EXPECT_TRUE(circle->shownSelf());
    for (const Ref<SceneObject>& nail : childrenOf(m.NailsParent)) {
        EXPECT_EQ(modeOf(nail), MaskMode::outsideMasks);
        EXPECT_EQ(nail->name(), "0");
    }

    // Cutting: the cutter over a nail's tip takes its four pieces; its circle goes.
    const std::vector<Vec2> tips = nailTips(m.NailsParent);
    rubOverPoints(w, pointer, m.NailCutter, {tips[3]});
    const Ref<SceneObject> fourth = m.NailsParent->childAt(3);
    EXPECT_EQ(fourth->name(), "4");
    for (const Ref<SceneObject>& piece : childrenOf(fourth)) {
        EXPECT_TRUE(mask(piece));
        EXPECT_FALSE(boxOn(piece));
    }
    EXPECT_FALSE(m.CutterCircles.at(3)->shownSelf());
    EXPECT_TRUE(m.CutterCircles.at(2)->shownSelf());
    EXPECT_EQ(m.NailsParent->childAt(2)->name(), "0");
    EXPECT_EQ(m.nailsFinished(), 1);
    EXPECT_TRUE(m.NailCutter->childAt(1)->find<EffectEmitter>()->playing());
    rubOverPoints(w, pointer, m.NailCutter, tips);
    EXPECT_EQ(m.NailCutter->tag(), "done");
    EXPECT_FALSE(boxOn(m.NailCutter));
    EXPECT_TRUE(armed(m.Nailfiler));
    // The filing opens: circles back, names "0", pieces on again with their masks as cut.
    for (const Ref<SceneObject>& circle : m.CutterCircles) EXPECT_TRUE(circle->shownSelf());
    for (const Ref<SceneObject>& nail : childrenOf(m.NailsParent)) {
        EXPECT_EQ(nail->name(), "0");
        for (const Ref<SceneObject>& piece : childrenOf(nail)) {
            EXPECT_TRUE(boxOn(piece));
            EXPECT_TRUE(mask(piece));
        }
    }

    // Filing: each finished nail a quarter shorter, once.
    rubOverPoints(w, pointer, m.Nailfiler, {tips[0], tips[0]});
    EXPECT_NEAR(m.NailsParent->childAt(0)->localScale().y, 0.75f, 1e-5f);
    EXPECT_NEAR(m.NailsParent->childAt(1)->localScale().y, 1.0f, 1e-5f);
    EXPECT_FALSE(mask(m.NailsParent->childAt(0)->childAt(0)));
    rubOverPoints(w, pointer, m.Nailfiler, tips);
    for (const Ref<SceneObject>& nail : childrenOf(m.NailsParent)) EXPECT_NEAR(nail->localScale().y, 0.75f, 1e-5f);
    EXPECT_EQ(m.Nailfiler->tag(), "done");
    EXPECT_FALSE(boxOn(m.Nailfiler));
    EXPECT_EQ(m.nailsFinished(), 10);  // it stays at the count
    // The massage set-up: oil armed, the hands and the nail tools away.
    EXPECT_TRUE(m.OilDropParent->shownSelf());
    EXPECT_FALSE(m.waxmaskParent->shownSelf());
    EXPECT_FALSE(m.stParent->shownSelf());
    EXPECT_TRUE(armed(m.oilTool));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

TEST_F(SpaNails, EachNailKeepsItsOwnCountWhateverTheOrder) {
    level3Manager& m = spa();
    w.seconds(0.6);
    rubOver(w, pointer, m.waxTool, childrenOf(m.DamagedNail));
    ASSERT_TRUE(armed(m.NailCutter));
    const Ref<SceneObject> a = m.NailsParent->childAt(0);
    const Ref<SceneObject> b = m.NailsParent->childAt(7);
    // Pieces of two nails cut in turn, as a cutter passing over them would.
    m.FingerNailCollider(m.NailCutter, a->childAt(0));
    m.FingerNailCollider(m.NailCutter, b->childAt(2));
    m.FingerNailCollider(m.NailCutter, a->childAt(3));
    m.FingerNailCollider(m.NailCutter, b->childAt(1));
    m.FingerNailCollider(m.NailCutter, a->childAt(1));
    EXPECT_EQ(a->name(), "3");
    EXPECT_EQ(b->name(), "2");
    EXPECT_TRUE(m.CutterCircles.at(0)->shownSelf());
    m.FingerNailCollider(m.NailCutter, a->childAt(2));
    EXPECT_EQ(a->name(), "4");
    EXPECT_FALSE(m.CutterCircles.at(0)->shownSelf());
    EXPECT_TRUE(m.CutterCircles.at(7)->shownSelf());
    EXPECT_EQ(m.nailsFinished(), 1);
}

TEST_F(SpaNails, ANailWhoseNameIsNoNumberStopsTheHandlerBeforeAnythingMoreChanges) {
    level3Manager& m = spa();
    w.seconds(0.6);
    rubOver(w, pointer, m.waxTool, childrenOf(m.DamagedNail));
    const Ref<SceneObject> nail = m.NailsParent->childAt(4);
    nail->setName("nail");
    const std::size_t lines = w.log().lines().size();
    rubOverPoints(w, pointer, m.NailCutter, {tipOf(nail)});
    EXPECT_EQ(nail->name(), "nail");
    EXPECT_EQ(m.nailsFinished(), 0);
    EXPECT_TRUE(m.CutterCircles.at(4)->shownSelf());
    EXPECT_GT(w.log().lines().size(), lines);  // one fault line per touched piece
    EXPECT_TRUE(w.log().containsPart("ScriptFault"));
}

// ---- the number of nails, by the scene's name --------------------------------------

// The ten-nail file opened under another scene name.
class RenamedSpa : public SceneProvider {
public:
    RenamedSpa(std::shared_ptr<SceneLoader> loader, std::string name) : loader_(std::move(loader)), name_(name) {
        std::ifstream in(loader_->dataDir() + "/scenes/girl_salon/Spa10.json");
        std::stringstream text;
        text << in.rdbuf();
        text_ = text.str();
    }
    bool has(const std::string& name) const override { return name == name_ || loader_->has(name); }
    bool build(const std::string& name, Game& game) override {
        if (name != name_) return loader_->build(name, game);
        return loader_->loadText("scenes/girl_salon/Spa10.json", text_, game).ok();
    }

private:
    std::shared_ptr<SceneLoader> loader_;
    std::string name_;
    std::string text_;
};

struct NailCount {
    const char* scene;
    int nails;       // NumbeberOfNail
    int toEndSteps;  // nails finished when the cutting and the filing end
};

class SpaNailCounts : public ::testing::TestWithParam<NailCount> {};

TEST_P(SpaNailCounts, TheCuttingAndTheFilingEndAtTheScenesNumberOfNails) {
    const NailCount& c = GetParam();
    TestWorld w;
    PointerDriver pointer(w, kFrame);
    auto loader = std::make_shared<SceneLoader>(w.game().options().dataDir);
    w.useProvider(std::make_shared<RenamedSpa>(loader, c.scene));
    w.open(c.scene);
    ASSERT_EQ(w.sceneName(), c.scene) << ::testing::PrintToString(w.log().lines());
    level3Manager& m = spa();
    EXPECT_EQ(m.numberOfNails(), c.nails);
    // Straight to the nails: the hands shown, the remover armed, the cleaning opened.
    m.StartSecondPart();
    w.seconds(1.1);
    m.waxmaskParent->setShown(true);
    m.waxTool->find<HitBox>()->setEnabled(true);
    m.NailRemovingWorking();
    rubOver(w, pointer, m.waxTool, childrenOf(m.DamagedNail));
    ASSERT_TRUE(armed(m.NailCutter));

    const std::vector<Vec2> tips = nailTips(m.NailsParent);
    for (int i = 0; i < c.toEndSteps - 1; ++i) rubOverPoints(w, pointer, m.NailCutter, {tips.at(i)});
    EXPECT_EQ(m.nailsFinished(), c.toEndSteps - 1);
    EXPECT_TRUE(boxOn(m.NailCutter));  // its hint went off with the first drag
    rubOverPoints(w, pointer, m.NailCutter, {tips.at(c.toEndSteps - 1)});
    EXPECT_FALSE(boxOn(m.NailCutter));
    EXPECT_TRUE(armed(m.Nailfiler));

    for (int i = 0; i < c.toEndSteps - 1; ++i) rubOverPoints(w, pointer, m.Nailfiler, {tips.at(i)});
    EXPECT_FALSE(m.OilDropParent->shownSelf());
    rubOverPoints(w, pointer, m.Nailfiler, {tips.at(c.toEndSteps - 1)});
    EXPECT_TRUE(m.OilDropParent->shownSelf());
    EXPECT_TRUE(armed(m.oilTool));
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

INSTANTIATE_TEST_SUITE_P(ByName, SpaNailCounts,
                         ::testing::Values(NailCount{"level3", 5, 5}, NailCount{"Level3", 10, 10},
                                           NailCount{"SpaElsewhere", 0, 1}),
                         [](const ::testing::TestParamInfo<NailCount>& info) { return std::string(info.param.scene); });

}  // namespace
