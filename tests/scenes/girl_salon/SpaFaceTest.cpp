// The spa's face passes on the scene files, dragged as a child drags: soap,
// shower, towel, face mask with its wait, cotton, the twelve spots, then the
// next road armed. And the routing table as cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/media/EffectEmitter.h"
#include "platform/media/RevealMask.h"
#include "platform/media/SoundSource.h"
#include "scenes/girl_salon/SpaRouting.h"
#include "scenes/pony_salon/Drag.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/girl_salon/SpaPlay.h"

using namespace careday;
using namespace careday::test;
using namespace careday::test::girlspa;

namespace {

// The first part skipped: the steamer's completion as the code runs it.
void startSecondPart(TestWorld& w) {
    // The ASSERT below leaves only this helper, but a fatal failure recorded during SetUp makes
    // gtest skip the test body, so no pass is played on a part that never came up.
    spa().StartSecondPart();
    w.seconds(1.1);
    ASSERT_TRUE(spa().part2->shownSelf());
}

// Counts the play records of one sound object in the sound system's list, leaving out records of
// other kinds. The list also holds plays from earlier passes, so callers note the count first and
// compare against it afterwards.
int plays(TestWorld& w, const std::string& object) {
    const auto& records = w.game().system<SoundSystem>().records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const SoundRecord& r) {
        return r.kind == SoundRecord::Kind::play && r.object == object;
    }));
}

// Compares x and y only, each to within 0.001; a difference in z is ignored.
bool near2(const Vec3& a, const Vec3& b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// Whether the picture is drawn, which is not the same as the object being shown. The object must
// carry a PictureView, as the result of find is used unchecked; mask() below needs a RevealMask in
// the same way.
bool picture(const Ref<SceneObject>& o) { return o->find<PictureView>()->visible(); }
bool mask(const Ref<SceneObject>& o) { return o->find<RevealMask>()->enabled(); }

// Each spot sits inside a holder, so this takes the first child of each of the first count
// holders. The parent needs at least count children, and each of those a child of its own.
std::vector<Ref<SceneObject>> firstSpots(const Ref<SceneObject>& parent, int count) {
    std::vector<Ref<SceneObject>> out;
    for (int i = 0; i < count; ++i) out.push_back(parent->childAt(i)->childAt(0));
    return out;
}

// The parameter is the scene's name. Both spas share these face passes, so one body is played on
// each of them.
class SpaFace : public ::testing::TestWithParam<const char*> {
protected:
    // The scene has to be open before startSecondPart, which reaches the manager through spa().
    void SetUp() override {
        openSpa(w, GetParam());
        startSecondPart(w);
    }
    TestWorld w;
    // Declared after the world because its initialiser uses w, and members are built in the order
    // they are declared.
    PointerDriver pointer{w, kFrame};
};

// One long body on purpose: each pass is armed by the end of the one before and works on what that
// one left behind, so the blocks cannot be reordered or run alone. The counter and the bar are
// shared too, and are expected back at zero before they are used again.
TEST_P(SpaFace, EachPassCountsItsPiecesToItsEndAndArmsTheNext) {
    level3Manager& m = spa();
    UiSlider& bar = m.StatusSlider.get();

    // Soap: every bubble, once each; the second touch of one counts nothing.
    const int bubbles = m.SoapBubbleParent->childTotal();
    // Fatal, because the bar's fraction below is worked out from eight bubbles.
    ASSERT_EQ(bubbles, 8);
    // The same bubble is listed twice, so two touches must give a count of 1 and a bar of 1/8 =
    // 0.125.
    rubOver(w, pointer, m.SoapTool, {m.SoapBubbleParent->childAt(0), m.SoapBubbleParent->childAt(0)});
    EXPECT_EQ(m.counter, 1);
    EXPECT_NEAR(bar.value(), 1.0f / 8.0f, 1e-5f);
    EXPECT_TRUE(picture(m.SoapBubbleParent->childAt(0)));
    EXPECT_TRUE(SoundsManagerr::instance->rubSound->playing());
    // Starts from index 1, the seven bubbles still untouched: 1 + 7 = 8 ends the pass.
    rubOver(w, pointer, m.SoapTool, childrenOf(m.SoapBubbleParent, 1));
    // Zero here means the pass ended and cleared its count; the "done" tag beside it tells this
    // apart from a pass that never counted.
    EXPECT_EQ(m.counter, 0);
    EXPECT_EQ(m.SoapTool->tag(), "done");
    EXPECT_FALSE(boxOn(m.SoapTool));
    EXPECT_FALSE(bar.object().shownSelf());
    EXPECT_EQ(bar.value(), 0.0f);
    EXPECT_TRUE(m.FullScreenEffect->playing());
    EXPECT_TRUE(SoundsManagerr::instance->CompletionSound->playing());
    EXPECT_FALSE(m.DustLaye->shownSelf());
    EXPECT_FALSE(m.dustlayer2->shownSelf());
    EXPECT_TRUE(m.waterDropParent->shownSelf());
    for (const Ref<SceneObject>& bubble : childrenOf(m.SoapBubbleParent)) {
        EXPECT_TRUE(boxOn(bubble));  // on again, the foam still shown
        EXPECT_TRUE(picture(bubble));
    }
    EXPECT_TRUE(armed(m.ShowerTool));

    // Shower: no rubbing sound per drop.
    const int rubsBefore = plays(w, "Rub");
    // Seven drops from index 0 must leave the pass open; the eighth, rubbed alone further down,
    // ends it. This pass is read through secondCounter(), not counter.
    rubOver(w, pointer, m.ShowerTool, childrenOf(m.waterDropParent, 0, 7));
    EXPECT_EQ(m.secondCounter(), 7);
    // Compares the number of plays instead of asking playing(), since the soap pass has already
    // started this sound and it could still be running.
    EXPECT_EQ(plays(w, "Rub"), rubsBefore);
    rubOver(w, pointer, m.ShowerTool, childrenOf(m.waterDropParent, 7, 1));
    EXPECT_EQ(m.secondCounter(), 0);
    EXPECT_FALSE(m.ShowerTool->childAt(0)->shownSelf());
    for (const Ref<SceneObject>& drop : childrenOf(m.waterDropParent)) {
        // The towel works on these same drops, and a route needs the target's box on, so the boxes
        // must be back before the towel's turn.
        EXPECT_TRUE(boxOn(drop));
        EXPECT_TRUE(picture(drop));
        EXPECT_TRUE(drop->find<ScaleHelper2>()->active());
    }
    // The foam outlasts the soap pass and goes only when the shower is done.
    for (const Ref<SceneObject>& bubble : childrenOf(m.SoapBubbleParent)) EXPECT_FALSE(bubble->shownSelf());
    EXPECT_TRUE(armed(m.Towel));

    // Towel: wiped dry, then parked; the mask comes 1.5 s later.
    rubOver(w, pointer, m.Towel, childrenOf(m.waterDropParent));
    EXPECT_FALSE(m.waterDropParent->shownSelf());
    EXPECT_TRUE(m.Towel->find<Drag>()->isStop);
    // Set by hand while the pause is running, so the zero checked below can only come from the
    // pause's end and not from the towel pass.
    m.counter = 5;  // a stale count: the pause clears it
    // The pause is looked at from both sides: after 0.6 s the towel is parked but the mask tool is
    // not yet armed, and after 1.6 s in all it is.
    w.seconds(0.6);
    EXPECT_NEAR(m.Towel->localPosition().x, 8.19f, 1e-3f);
    EXPECT_NEAR(m.Towel->localPosition().y, -9.05f, 1e-3f);
    EXPECT_FALSE(armed(m.MaskTool));
    w.seconds(1.0);
    EXPECT_TRUE(armed(m.MaskTool));
    EXPECT_TRUE(m.maskParent->shownSelf());
    EXPECT_TRUE(m.maskParent2->shownSelf());
    EXPECT_EQ(m.counter, 0);
    // The soap tool's move away is checked later than the arming, 2.6 s after the towel pass, to
    // give it time to arrive.
    w.seconds(1.0);
    EXPECT_NEAR(m.SoapTool->localPosition().x, -201.0f, 1e-2f);

    // Face mask: ends two pieces short; then every piece's mask is off.
    const int pieces = m.maskParent->childTotal();
    ASSERT_EQ(pieces, 10);
    // With ten pieces this rubs seven, indices 0 to 6, and nothing may end yet. The next call rubs
    // index 7, the eighth, and that one closes the pass.
    rubOver(w, pointer, m.MaskTool, childrenOf(m.maskParent, 0, pieces - 3));
    EXPECT_EQ(m.counter, pieces - 3);
    EXPECT_FALSE(m.WaitPanel->shownSelf());
    rubOver(w, pointer, m.MaskTool, childrenOf(m.maskParent, pieces - 3, 1));
    EXPECT_EQ(m.MaskTool->tag(), "done");
    EXPECT_FALSE(boxOn(m.MaskTool));
    EXPECT_FALSE(boxOn(m.MaskTool->childAt(0)));
    // Goes over all ten pieces, including the two at indices 8 and 9 that the tool never rubbed:
    // the end of the pass switches those off as well.
    for (const Ref<SceneObject>& piece : childrenOf(m.maskParent)) {
        EXPECT_FALSE(mask(piece));
        EXPECT_FALSE(boxOn(piece));
    }
    EXPECT_TRUE(m.WaitPanel->shownSelf());
    // Together with the 0.2 s below this brackets the wait: still closed to the cotton at 2.9 s,
    // over by 3.1 s.
    w.seconds(2.9);
    EXPECT_FALSE(armed(m.cottonTool));
    w.seconds(0.2);
    EXPECT_FALSE(m.WaitPanel->shownSelf());
    EXPECT_TRUE(armed(m.cottonTool));
    // The cotton rubs the same pieces as the mask tool did, so their boxes have to be on again
    // before it can reach them.
    for (const Ref<SceneObject>& piece : childrenOf(m.maskParent)) EXPECT_TRUE(boxOn(piece));

    // Cotton: ends one piece short; every mask back on, the spots come.
    rubOver(w, pointer, m.cottonTool, childrenOf(m.maskParent, 0, pieces - 1));
    EXPECT_EQ(m.cottonTool->tag(), "done");
    for (const Ref<SceneObject>& piece : childrenOf(m.maskParent)) EXPECT_TRUE(mask(piece));
    EXPECT_FALSE(m.maskParent->shownSelf());
    EXPECT_FALSE(m.maskParent2->shownSelf());
    EXPECT_TRUE(armed(m.SpotTool));
    for (const Ref<SceneObject>& spot : firstSpots(m.SpotsParent, 12)) EXPECT_TRUE(spot->shownSelf());

    // Spots: a sixth of the bar each, full from the sixth, the pass ends at twelve.
    const int touches = plays(w, "Touch");
    for (int k = 1; k <= 11; ++k) {
        // Aims at the spot inside the holder, because the holder itself routes nowhere, as the
        // table below shows.
        rubOver(w, pointer, m.SpotTool, {m.SpotsParent->childAt(k - 1)->childAt(0)});
        SCOPED_TRACE(k);
        // One spot gives 1/6, about 0.167, and six give 1. From the seventh on the quotient passes
        // 1, so min holds the expected value there: 11/6 becomes 1.
        EXPECT_NEAR(bar.value(), std::min(1.0f, static_cast<float>(k) / 6.0f), 1e-5f);
        EXPECT_FALSE(m.SpotsParent->childAt(k - 1)->childAt(0)->shownSelf());
        EXPECT_EQ(plays(w, "Touch"), touches + k);
    }
    // Index 10 is the eleventh spot, the last one the loop touched: the effect has moved along to
    // it.
    EXPECT_TRUE(near2(m.ApplyEffect->object().position(), m.SpotsParent->childAt(10)->childAt(0)->position()));
    // Checked on both sides of the twelfth spot, so the line is tied to the end of the pass and
    // not to an earlier touch.
    EXPECT_FALSE(w.log().containsPart("IS WORKING"));
    rubOver(w, pointer, m.SpotTool, {m.SpotsParent->childAt(11)->childAt(0)});
    EXPECT_TRUE(w.log().containsPart("IS WORKING"));
    EXPECT_FALSE(m.SpotsParent->shownSelf());
    EXPECT_EQ(m.SpotTool->tag(), "done");
    EXPECT_FALSE(armed(m.SpotTool));
    EXPECT_FALSE(bar.object().shownSelf());
    // Another count planted by hand, to show that the step arming the next tool clears it.
    m.counter = 3;
    w.seconds(1.05);
    EXPECT_EQ(m.counter, 0);
    EXPECT_TRUE(armed(m.waxTool));
    EXPECT_TRUE(m.waxmaskParent->shownSelf());
    EXPECT_TRUE(m.waxmaskLayer2->shownSelf());
    EXPECT_TRUE(noFault(w)) << ::testing::PrintToString(w.log().lines());
}

// The two names differ only in the case of the first letter and are separate scenes.
INSTANTIATE_TEST_SUITE_P(BothSpas, SpaFace, ::testing::Values("level3", "Level3"));

// ---- the routing table ------------------------------------------------------------

using Contact = SpaRouting::Contact;
using Getter = std::function<Ref<SceneObject>(level3Manager&)>;

// One case of the routing table. Tool and target are functions, not objects, because the table is
// built before any scene is open; they are called once the fixture has opened the case's scene.
struct Route {
    const char* scene;
    // Becomes the test's name, so it must be unique in the table and made of letters, digits or
    // underscores.
    const char* what;
    Getter tool;
    Getter target;
    Contact contact;
    const char* handler;  // nullptr: routes nowhere
};

// Nested calls go one level deeper each: first(first(group)) is the first child of the first
// child.
Ref<SceneObject> first(const Ref<SceneObject>& group) { return group->childAt(0); }

// Most handlers sit beside near misses that differ in one thing only, such as the contact, the
// tool's tip against the whole tool, or a spot against its holder, so a row that matches too
// widely is caught as well as one that is missing.
const Route kRoutes[] = {
    {"Level3", "soapOnBubble", [](level3Manager& m) { return m.SoapTool; },
     [](level3Manager& m) { return first(m.SoapBubbleParent); }, Contact::first, "SoapCollider"},
    {"Level3", "soapStaying", [](level3Manager& m) { return m.SoapTool; },
     [](level3Manager& m) { return first(m.SoapBubbleParent); }, Contact::everyStep, nullptr},
    {"Level3", "showerOnDrop", [](level3Manager& m) { return m.ShowerTool; },
     [](level3Manager& m) { return first(m.waterDropParent); }, Contact::first, "ShowerCollider"},
    {"Level3", "towelOnDrop", [](level3Manager& m) { return m.Towel; },
     [](level3Manager& m) { return first(m.waterDropParent); }, Contact::first, "TowelCollider"},
    {"Level3", "showerOnBubble", [](level3Manager& m) { return m.ShowerTool; },
     [](level3Manager& m) { return first(m.SoapBubbleParent); }, Contact::first, nullptr},
    {"Level3", "maskTipOnPiece", [](level3Manager& m) { return first(m.MaskTool); },
     [](level3Manager& m) { return first(m.maskParent); }, Contact::first, "MaskCollider"},
    {"Level3", "maskToolItselfOnPiece", [](level3Manager& m) { return m.MaskTool; },
     [](level3Manager& m) { return first(m.maskParent); }, Contact::first, nullptr},
    {"Level3", "cottonOnPiece", [](level3Manager& m) { return m.cottonTool; },
     [](level3Manager& m) { return first(m.maskParent); }, Contact::first, "MaskCollider2"},
    {"Level3", "cottonOnDrop", [](level3Manager& m) { return m.cottonTool; },
     [](level3Manager& m) { return first(m.waterDropParent); }, Contact::first, nullptr},
    {"Level3", "spotToolOnSpot", [](level3Manager& m) { return m.SpotTool; },
     [](level3Manager& m) { return first(first(m.SpotsParent)); }, Contact::first, "SpotCollider"},
    {"Level3", "spotToolOnHolder", [](level3Manager& m) { return m.SpotTool; },
     [](level3Manager& m) { return first(m.SpotsParent); }, Contact::first, nullptr},
    {"Level3", "soapOnPiece", [](level3Manager& m) { return m.SoapTool; },
     [](level3Manager& m) { return first(m.maskParent); }, Contact::first, nullptr},
    // The wax road of "level3".
    {"level3", "waxTipOnPiece", [](level3Manager& m) { return first(m.waxTool); },
     [](level3Manager& m) { return first(m.waxmaskParent); }, Contact::first, "WaxMaskCollider"},
    {"level3", "waxToolItselfOnPiece", [](level3Manager& m) { return m.waxTool; },
     [](level3Manager& m) { return first(m.waxmaskParent); }, Contact::first, nullptr},
    {"level3", "stripToolOnPlace", [](level3Manager& m) { return m.stripTool; },
     [](level3Manager& m) { return first(m.stParent); }, Contact::first, "StripCollider"},
    {"level3", "stripToolStaying", [](level3Manager& m) { return m.stripTool; },
     [](level3Manager& m) { return first(m.stParent); }, Contact::everyStep, nullptr},
    {"level3", "rubbingToolStaying", [](level3Manager& m) { return m.stripCollider; },
     [](level3Manager& m) { return first(m.stParent); }, Contact::everyStep, "StripColliderr"},
    {"level3", "rubbingToolFirstStep", [](level3Manager& m) { return m.stripCollider; },
     [](level3Manager& m) { return first(m.stParent); }, Contact::first, nullptr},
    {"level3", "stripToolOnWax", [](level3Manager& m) { return m.stripTool; },
     [](level3Manager& m) { return first(m.waxmaskParent); }, Contact::first, nullptr},
    // The nail road of "Level3".
    {"Level3", "removerOnDamagedPiece", [](level3Manager& m) { return m.waxTool; },
     [](level3Manager& m) { return first(m.DamagedNail); }, Contact::first, "RemovingNail"},
    {"Level3", "cutterOnNailPiece", [](level3Manager& m) { return m.NailCutter; },
     [](level3Manager& m) { return first(first(m.NailsParent)); }, Contact::first, "FingerNailCollider"},
    {"Level3", "fileOnNailPiece", [](level3Manager& m) { return m.Nailfiler; },
     [](level3Manager& m) { return first(first(m.NailsParent)); }, Contact::first, "NailFilerCollider"},
    {"Level3", "cutterOnNail", [](level3Manager& m) { return m.NailCutter; },
     [](level3Manager& m) { return first(m.NailsParent); }, Contact::first, nullptr},
    {"Level3", "removerOnNailPiece", [](level3Manager& m) { return m.waxTool; },
     [](level3Manager& m) { return first(first(m.NailsParent)); }, Contact::first, nullptr},
    // Oil and massage, in both.
    {"level3", "oilOnDrop", [](level3Manager& m) { return m.oilTool; },
     [](level3Manager& m) { return first(m.OilDropParent); }, Contact::first, "OilDropCollider"},
    {"Level3", "handOnFirstTarget", [](level3Manager& m) { return m.MassageHand; },
     [](level3Manager& m) { return m.DummyCollider; }, Contact::everyStep, "MassageHandCollider"},
    {"Level3", "handOnSecondTarget", [](level3Manager& m) { return m.MassageHand; },
     [](level3Manager& m) { return m.DummyCollider1; }, Contact::everyStep, "MassageHandCollider"},
    {"Level3", "handFirstStepOnly", [](level3Manager& m) { return m.MassageHand; },
     [](level3Manager& m) { return m.DummyCollider; }, Contact::first, nullptr},
    {"Level3", "oilOnTarget", [](level3Manager& m) { return m.oilTool; },
     [](level3Manager& m) { return m.DummyCollider; }, Contact::everyStep, nullptr},
};

// Only opens the scene. Nothing is dragged here: the router is asked directly which rows fit.
class SpaRoutes : public ::testing::TestWithParam<Route> {
protected:
    void SetUp() override { openSpa(w, GetParam().scene); }
    TestWorld w;
};

// Joins the names of all matching rows with commas and gives an empty string for none. A second
// row that also matched would give "A,B" and fail the comparison with a single name.
std::string routed(level3Manager& m, const Ref<SceneObject>& tool, const Ref<SceneObject>& target, Contact c) {
    std::string names;
    for (const SpaRouting::Row* row : SpaRouting::rowsFor(m, tool.get(), target.get(), c))
        names += (names.empty() ? "" : ",") + std::string(row->name);
    return names;
}

TEST_P(SpaRoutes, ToolTargetAndContactPickTheHandlerOnlyWhileBothBoxesAreOn) {
    const Route& r = GetParam();
    level3Manager& m = spa();
    const Ref<SceneObject> tool = r.tool(m);
    const Ref<SceneObject> target = r.target(m);
    // Both boxes are switched on first, so an empty answer comes from the pairing and not from a
    // box that was off in the scene. The check for a missing box is for cases that route nowhere;
    // a case with a handler needs a box on both objects, as they are used unchecked below.
    if (Ref<HitBox> b = tool->find<HitBox>()) b->setEnabled(true);
    if (Ref<HitBox> b = target->find<HitBox>()) b->setEnabled(true);
    EXPECT_EQ(routed(m, tool, target, r.contact), r.handler ? r.handler : "");
    // A case that expects no handler has nothing left to lose by switching boxes off.
    if (!r.handler) return;
    target->find<HitBox>()->setEnabled(false);
    EXPECT_EQ(routed(m, tool, target, r.contact), "");
    // Back on before the tool's box goes off, so that each box is shown to stop the route by
    // itself.
    target->find<HitBox>()->setEnabled(true);
    tool->find<HitBox>()->setEnabled(false);
    EXPECT_EQ(routed(m, tool, target, r.contact), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SpaRoutes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.what); });

// The names are checked because a tool called like one in the pony salon's rows could be picked up
// by those rows as well.
TEST(SpaRouting, EveryToolCarriesTheRouterAndNoneIsNamedForThePonySalonsRows) {
    for (const char* scene : {"level3", "Level3"}) {
        SCOPED_TRACE(scene);
        TestWorld w;
        // Each scene gets a fresh world, so nothing from the first is left when the second is
        // looked at.
        openSpa(w, scene);
        level3Manager& m = spa();
        for (const Ref<SceneObject>& tool :
             {m.SoapTool, m.ShowerTool, m.Towel, first(m.MaskTool), m.cottonTool, m.SpotTool, m.oilTool,
              m.MassageHand, m.waxTool}) {
            SCOPED_TRACE(tool->name());
            // The router is looked for on the part of the tool that touches, which need not be the
            // tool object itself; for the mask tool the list above already names its first child.
            EXPECT_TRUE(touchingPart(tool)->find<SpaRouting>());
            EXPECT_NE(tool->name(), "MassageHand");
            EXPECT_NE(tool->name(), "comb");
        }
        EXPECT_NE(m.DummyCollider->name(), "DummyCollider");
        EXPECT_NE(m.DummyCollider1->name(), "DummyCollider");
    }
}

}  // namespace
