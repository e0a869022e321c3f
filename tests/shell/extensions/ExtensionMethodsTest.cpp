/*
 * Checks the ExtensionMethods helpers group by group: number mapping and random order, tween
 * wrappers, UI groups and pictures, and helpers that work on named objects and children. Number
 * helpers mostly run from tables of cases, while the tween tests use a small world stepped a
 * quarter of a second per frame, so a one-second tween ends on the fourth step. Tween results are
 * read in two ways: from the state of the moved object, and from a listener script whose methods
 * the wrappers call by name. The nesting rules of UI groups are checked through uiGroupEffect.
 */
#include "shell/extensions/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/input/PointerInput.h"
#include "platform/input/ViewCamera.h"
#include "platform/media/EffectEmitter.h"
#include "platform/media/Picture.h"
#include "platform/services/RandomSource.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiWidgets.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;
using EM = careday::ExtensionMethods;
using json = nlohmann::json;

namespace {

// Hears the ends and values of the wrappers' tweens.
class ExtensionEar : public ObjectScript {
public:
    std::vector<std::string> heard;
    std::vector<float> values;

    // The tests hand these strings to the wrappers as end and value callbacks, so a method renamed
    // here must be renamed in those calls too.
    static void describe(ClassBuilder<ExtensionEar>& c) {
        c.method("Arrived", &ExtensionEar::Arrived)
            .method("ArrivedWith", &ExtensionEar::ArrivedWith)
            .method("Take", &ExtensionEar::Take);
    }
    void Arrived() { heard.push_back("arrived"); }
    // Writes the number into the text, so one comparison of the list checks which arguments came
    // and in what order.
    void ArrivedWith(int n) { heard.push_back("arrived " + std::to_string(n)); }
    void Take(float v) { values.push_back(v); }
};
CAREDAY_REGISTER(ExtensionEar);

constexpr double kStep = 0.25;  // exact in binary, so linear tweens land on exact values
constexpr float kTime = 1.0f;   // four steps
// The three places are chosen so that the midpoints differ: (3, 0) between start and end, (-1, 1)
// between start and home, (1, -1) between end and home. A tween running between the wrong pair
// cannot pass a half-way check.
const Vec3 kStartAt(1.0f, 2.0f, 0.0f);
const Vec3 kEndAt(5.0f, -2.0f, 0.0f);
const Vec3 kHomeAt(-3.0f, 0.0f, 0.0f);

// "Mover" (hidden, at home), markers "Start" and "End", the "Ear" that hears
// the ends, and a small UI: "Panel" > "Card" with a picture and rectangle.
class ToolWorld {
public:
    ToolWorld() {
        // The builder captures this and fills the members while open() runs below, so they are set
        // by the time the constructor returns.
        world.codeScenes().add("Tools", [this](Game& g) {
            mover = g.create("Mover");
            mover->setPosition(kHomeAt);
            // Hidden at first, so a test can tell the wrappers that show the object from those
            // that leave it alone.
            mover->setShown(false);
            start = g.create("Start");
            start->setPosition(kStartAt);
            start->setRotation(Vec3(0.0f, 0.0f, 30.0f));
            end = g.create("End");
            end->setPosition(kEndAt);
            end->setRotation(Vec3(0.0f, 0.0f, 120.0f));
            earObject = g.create("Ear");
            ear = &earObject->add<ExtensionEar>();
            panel = g.create("Panel");
            card = g.create("Card", panel);
            card->add<UiPicture>();
            card->add<UiRect>();
        });
        world.open("Tools");
    }
    Game& game() { return world.game(); }
    // Passes the fixed frame length on; step(4) is exactly one second.
    void step(int frames = 1) { world.step(frames, kStep); }

    // Declared first and therefore destroyed last, after the references into it.
    TestWorld world;
    Ref<SceneObject> mover, start, end, earObject, panel, card;
    ExtensionEar* ear = nullptr;
};

// ---- numbers ---------------------------------------------------------------------

struct RangeCase {
    const char* name;
    // A call, not stored arguments, because the rows use both the four-argument form, which maps
    // onto 0..1, and the six-argument form with a target range.
    std::function<float()> map;
    float expected;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class SetRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SetRangeTest, MapsTheValue) { EXPECT_FLOAT_EQ(GetParam().map(), GetParam().expected); }

// The falling range works out as (2 - 10) / (0 - 10) = 0.8, and the value below the range as -5 /
// 10 = -0.5. With a target range the fraction is scaled and shifted: 100 + 0.5 * 100 = 150.
INSTANTIATE_TEST_SUITE_P(
    ExtensionMethods, SetRangeTest,
    ::testing::Values(RangeCase{"5 in 0..10 is half way", [] { return EM::SetRange({}, 5, 0, 10); }, 0.5f},
                      RangeCase{"5 in 0..10 onto 100..200", [] { return EM::SetRange({}, 5, 0, 10, 100, 200); },
                                150.0f},
                      RangeCase{"outside the range is not clamped", [] { return EM::SetRange({}, -5, 0, 10); },
                                -0.5f},
                      RangeCase{"a falling range", [] { return EM::SetRange({}, 2, 10, 0, 0, 1); }, 0.8f},
                      // Equal limits would divide by zero: the range's start stands in.
                      RangeCase{"equal limits give 0", [] { return EM::SetRange({}, 7, 3, 3); }, 0.0f},
                      RangeCase{"equal limits give the new start",
                                [] { return EM::SetRange({}, 7, 3, 3, 100, 200); }, 100.0f}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores, so "a falling range" becomes
        // "a_falling_range". Two names that differ in punctuation alone would collide. The cast
        // matters because isalnum is undefined for negative char values.
        std::string n = info.param.name;
        std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
                        '_');
        return n;
    });

TEST(ExtensionMethodsTest, CheckLevelsSetsOneFlagPerCharacterAndLeavesTheRest) {
    // Six flags for four characters: the last two, true and false, must come through unchanged.
    std::vector<bool> flags{false, true, false, true, true, false};
    std::vector<bool>& out = EM::CheckLevels(flags, "1010");
    // The result is the caller's own vector, not a copy.
    EXPECT_EQ(&out, &flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true, false}));
    // Anything but '0' counts as reached.
    EM::CheckLevels(flags, "0x9");
    // 'x' and '9' both set their flags, giving false, true, true; the flags from index 3 on keep
    // what the first call left.
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false, true, false}));

    // Both flags start true while the text would write false, so a write made before the length
    // check would show.
    std::vector<bool> tooShort{true, true};
    EXPECT_THROW(EM::CheckLevels(tooShort, "000"), ScriptFault);
    EXPECT_EQ(tooShort, (std::vector<bool>{true, true})) << "nothing is written before the fault";
}

struct RandCase {
    const char* name;
    // 0 stands for the whole length of the array, and a negative value draws nothing.
    int maxN;
    // The rows that draw start from 9s, a value outside 0..4, so a slot left unfilled cannot pass
    // for a drawn one.
    std::vector<int> before;
    int drawnCount;  // the first drawnCount elements are 0..drawnCount-1 in some order; -1: a fault
};
void PrintTo(const RandCase& c, std::ostream* os) { *os << c.name; }

class GenerateRandArrayTest : public ::testing::TestWithParam<RandCase> {};

TEST_P(GenerateRandArrayTest, FillsThePrefixWithAPermutation) {
    const RandCase& c = GetParam();
    RandomSource random(7);
    std::vector<int> numbers = c.before;
    // Must return before the prefix is split off below, since a count of -1 would put the iterator
    // ahead of begin().
    if (c.drawnCount < 0) {
        EXPECT_THROW(EM::GenerateRandArray(numbers, c.maxN, random), ScriptFault);
        EXPECT_EQ(numbers, c.before);
        return;
    }
    std::vector<int>& out = EM::GenerateRandArray(numbers, c.maxN, random);
    EXPECT_EQ(&out, &numbers);
    const auto split = numbers.begin() + c.drawnCount;
    std::vector<int> drawn(numbers.begin(), split);
    // Sorting takes the seed's order out of the comparison: 2, 0, 1 and 1, 2, 0 both become 0, 1,
    // 2.
    std::sort(drawn.begin(), drawn.end());
    std::vector<int> each(static_cast<std::size_t>(c.drawnCount));
    std::iota(each.begin(), each.end(), 0);
    EXPECT_EQ(drawn, each) << "each number once";
    EXPECT_TRUE(std::equal(split, numbers.end(), c.before.begin() + c.drawnCount)) << "the rest is left alone";
}

INSTANTIATE_TEST_SUITE_P(ExtensionMethods, GenerateRandArrayTest,
                         ::testing::Values(RandCase{"maxN0TakesTheLength", 0, {9, 9, 9, 9, 9}, 5},
                                           RandCase{"maxN3FillsThree", 3, {9, 9, 9, 9, 9}, 3},
                                           RandCase{"negativeLeavesItAlone", -1, {4, 4, 4}, 0},
                                           RandCase{"tooShortFaults", 6, {9, 9, 9, 9, 9}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtensionMethodsTest, RandomOrderDrawsEachFromThoseNotYetDrawn) {
    RandomSource random(3);
    // The same seed gives the same sequence, so this second source replays the draws. That ties
    // the helper to one rangeInt call per element, with the count of numbers still left as the
    // upper limit; an extra or reordered draw breaks the match.
    RandomSource mirror(3);
    std::vector<int> numbers(5, -1);
    EM::GenerateRandArray(numbers, 0, random);
    std::vector<int> pool{0, 1, 2, 3, 4};
    for (int n : numbers) {
        const int index = mirror.rangeInt(0, static_cast<int>(pool.size()));
        EXPECT_EQ(n, pool.at(static_cast<std::size_t>(index)));
        // Erasing keeps the remaining numbers in order, which the replay depends on: filling the
        // gap with the last number would change what later indexes mean.
        pool.erase(pool.begin() + index);
    }

    std::vector<int> cards{10, 20, 30, 40};
    EM::ShuffleArray(cards, random);
    std::vector<int> sorted = cards;
    // Checks that no card is lost or doubled; the order itself is not checked, so an unchanged
    // array would pass too.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{10, 20, 30, 40}));
}

struct HitCase {
    const char* name;
    // Measured against the other object at (1, 1, 0), with limits of 2 in x and 1 in y.
    Vec3 other;
    bool hit;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class CheckHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(CheckHitTest, IsStrictlyInsideBothLimits) {
    TestWorld w;
    auto a = w.game().create("A");
    a->setPosition(Vec3(1.0f, 1.0f, 0.0f));
    auto b = w.game().create("B");
    b->setPosition(GetParam().other);
    EXPECT_EQ(EM::CheckHit(a, b, 2.0f, 1.0f), GetParam().hit);
}

// For "inside" the differences are 1.5 and 0.5, under both limits. The two "EqualTo" rows put one
// difference exactly on its limit, 3 - 1 = 2 and 2 - 1 = 1, and must miss. "onTheOtherSide" has
// differences of -1.5 and -0.5, so the sign must not count.
INSTANTIATE_TEST_SUITE_P(ExtensionMethods, CheckHitTest,
                         ::testing::Values(HitCase{"inside", {2.5f, 1.5f, 0}, true},
                                           HitCase{"xDifferenceEqualToMaxX", {3.0f, 1.0f, 0}, false},
                                           HitCase{"yDifferenceEqualToMaxY", {1.0f, 2.0f, 0}, false},
                                           HitCase{"onTheOtherSide", {-0.5f, 0.5f, 0}, true},
                                           HitCase{"zIsIgnored", {1.0f, 1.0f, 50}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtensionMethodsTest, NameCheckAcceptsWholeNumbersOnly) {
    TestWorld w;
    // A leading zero or a minus sign is accepted, while an empty name, trailing letters and a
    // decimal point are not.
    for (const auto& [name, number] : std::vector<std::pair<std::string, bool>>{
             {"0", true}, {"07", true}, {"-3", true}, {"", false}, {"3a", false}, {"Button", false}, {"1.5", false}}) {
        EXPECT_EQ(EM::NameCheck(w.game().create(name)), number) << '"' << name << '"';
    }
}

// ---- tween wrappers ----------------------------------------------------------------

TEST(ExtensionMethodsTest, MoveToShowsPlacesAndMovesThenCallsTheEndWithItsNumber) {
    ToolWorld t;
    EM::moveTo(t.mover, t.start, t.end, kTime, t.earObject, "ArrivedWith", 4);
    EXPECT_TRUE(t.mover->shown());
    EXPECT_EQ(t.mover->position(), kStartAt) << "on the start at once";
    // Two steps are half the time, so a linear move stands at (3, 0, 0) and the end has not been
    // called yet.
    t.step(2);
    EXPECT_EQ(t.mover->position(), (kStartAt + kEndAt) * 0.5f) << "linear";
    EXPECT_TRUE(t.ear->heard.empty());
    t.step(2);
    EXPECT_EQ(t.mover->position(), kEndAt);
    EXPECT_EQ(t.ear->heard, (std::vector<std::string>{"arrived 4"}));
}

TEST(ExtensionMethodsTest, MoveToAPositionLeavesTheObjectHidden) {
    ToolWorld t;
    EM::moveTo(t.mover, t.start, Vec3(0.0f, 9.0f, 0.0f), kTime, t.earObject, "Arrived");
    EXPECT_FALSE(t.mover->shownSelf());
    EXPECT_EQ(t.mover->position(), kStartAt);
    // A hidden object's tweens stand still; shown, it goes on.
    t.step(4);
    EXPECT_EQ(t.mover->position(), kStartAt);
    t.mover->setShown(true);
    t.step(4);
    EXPECT_EQ(t.mover->position(), Vec3(0.0f, 9.0f, 0.0f));
    EXPECT_EQ(t.ear->heard, (std::vector<std::string>{"arrived"}));

    // The add form goes to the start plus the offsets, at z 0.
    t.start->setPosition(Vec3(1.0f, 2.0f, 3.0f));
    // Expected is (1 + 2, 2 - 1, 0) = (3, 1, 0). The marker was given a z of 3 just before, so a
    // depth carried over from it would show.
    EM::moveTo(t.mover, t.start, 2.0f, -1.0f, kTime);
    t.step(4);
    EXPECT_EQ(t.mover->position(), Vec3(3.0f, 1.0f, 0.0f));
}

TEST(ExtensionMethodsTest, LoopingMovesComeBackOrRestart) {
    ToolWorld t;
    EM::moveToLoop(t.mover, t.start, t.end, kTime);
    // The mover was built hidden, and a hidden object's tweens stand still, so arriving here also
    // means that the wrapper showed it.
    t.step(4);
    EXPECT_EQ(t.mover->position(), kEndAt);
    t.step(4);
    EXPECT_EQ(t.mover->position(), kStartAt) << "ping-pong runs back";

    // A fresh world, so the endless loop started above does not act on this mover.
    ToolWorld u;
    EM::arrowhandAnim(u.mover, u.start, u.end, kTime);
    // Four steps finish the first pass and the fifth is a quarter into the second: (2, 1, 0). A
    // ping-pong would stand at (4, -1, 0) instead.
    u.step(5);
    // A loop restarts from the start: a quarter of the way again, not three quarters back.
    EXPECT_EQ(u.mover->position(), kStartAt + (kEndAt - kStartAt) * 0.25f);
}

TEST(ExtensionMethodsTest, MoveFromBringsTheObjectHomeFromTheGivenMarker) {
    ToolWorld t;
    // The goal is the place where the mover stands when the call is made. The second wrapper can
    // thus be checked against the same home only after this tween has finished.
    EM::moveFromEffect(t.mover, t.start, EaseKind::linear, kTime, t.earObject, "ArrivedWith", 2);
    EXPECT_TRUE(t.mover->shown());
    t.step(2);
    EXPECT_EQ(t.mover->position(), (kStartAt + kHomeAt) * 0.5f);
    t.step(2);
    EXPECT_EQ(t.mover->position(), kHomeAt);

    // The home form comes from the end marker; its start is not used.
    EM::moveToEffectHome(t.mover, t.start, t.end, EaseKind::linear, kTime, t.earObject, "ArrivedWith", 3);
    t.step(2);
    EXPECT_EQ(t.mover->position(), (kEndAt + kHomeAt) * 0.5f);
    t.step(2);
    EXPECT_EQ(t.mover->position(), kHomeAt);
    EXPECT_EQ(t.ear->heard, (std::vector<std::string>{"arrived 2", "arrived 3"}));
}

TEST(ExtensionMethodsTest, RotationsStartFromTheStartMarker) {
    ToolWorld t;
    t.mover->setShown(true);
    EM::RotateTo(t.mover, t.start, t.end, kTime, t.earObject, "Arrived");
    EXPECT_FLOAT_EQ(t.mover->rotation().z, 30.0f);
    t.step(1);
    // The default ease (easeOutExpo) is well past a linear quarter.
    EXPECT_GT(t.mover->rotation().z, 30.0f + 0.25f * 90.0f + 10.0f);
    t.step(3);
    EXPECT_FLOAT_EQ(t.mover->rotation().z, 120.0f);
    EXPECT_EQ(t.ear->heard, (std::vector<std::string>{"arrived"}));

    // The mover stands at 120 degrees now; the drop back to 30 shows that the angle is taken from
    // the marker, not from the object.
    EM::RotateToZ(t.mover, t.start, 75.0f, kTime);
    EXPECT_FLOAT_EQ(t.mover->rotation().z, 30.0f);
    t.step(4);
    EXPECT_FLOAT_EQ(t.mover->rotation().z, 75.0f);
}

TEST(ExtensionMethodsTest, PopUpSpringsPastItsEndAndSettlesOnIt) {
    ToolWorld t;
    EM::popUp(t.mover, 0.2f, 1.0f, kTime, t.earObject, "Arrived");
    EXPECT_TRUE(t.mover->shown());
    EXPECT_EQ(t.mover->localScale(), Vec3(0.2f));
    // Growing evenly from 0.2 to 1 would give 0.6 here, so a value above 1 can come only from the
    // spring.
    t.step(2);
    EXPECT_GT(t.mover->localScale().x, 1.0f) << "the spring overshoots half way";
    t.step(2);
    EXPECT_EQ(t.mover->localScale(), Vec3(1.0f));
    EXPECT_EQ(t.ear->heard, (std::vector<std::string>{"arrived"}));
}

TEST(ExtensionMethodsTest, DreamShowGrowsBackToItsScaleAndDreamHideStaysShownAtZero) {
    ToolWorld t;
    // Three different factors, so growing back to a plain scale of 1 or to one shared factor would
    // be noticed.
    t.mover->setLocalScale(Vec3(2.0f, 3.0f, 1.0f));
    EM::DreamShow(t.mover);
    EXPECT_TRUE(t.mover->shown());
    EXPECT_EQ(t.mover->localScale(), Vec3(0.0f));
    // No time is passed to DreamShow, so its own duration has to fit into this one second.
    t.step(4);
    EXPECT_EQ(t.mover->localScale(), Vec3(2.0f, 3.0f, 1.0f));

    EM::DreamHide(t.mover);
    t.step(4);
    EXPECT_EQ(t.mover->localScale(), Vec3(0.0f));
    EXPECT_TRUE(t.mover->shown());
}

TEST(ExtensionMethodsTest, ValueUpdateFeedsEveryValueAndTheEnd) {
    ToolWorld t;
    EM::ValueUpdate(t.mover, 0.0f, 8.0f, kTime, t.earObject, "Take", "Arrived");
    // The tween belongs to the mover, which is still hidden, so without this line no value would
    // arrive.
    t.mover->setShown(true);
    // Four steps give the four values, 2 apart and without the starting 0. The fifth checks that
    // neither a value nor the end is sent again.
    t.step(5);
    EXPECT_EQ(t.ear->values, (std::vector<float>{2.0f, 4.0f, 6.0f, 8.0f}));
    EXPECT_EQ(t.ear->heard, (std::vector<std::string>{"arrived"}));
}

TEST(ExtensionMethodsTest, HideHandStopsTheLoopAndHides) {
    ToolWorld t;
    EM::scaleToLoop(t.mover, 2.0f, 2.0f, 2.0f, kTime);
    t.mover->setShown(true);
    t.step(2);
    // The scale started at 1, so half way to 2 it is 1.5.
    EXPECT_EQ(t.mover->localScale(), Vec3(1.5f));
    EM::HideHand(t.mover);
    EXPECT_FALSE(t.mover->shownSelf());
    EXPECT_EQ(t.game().system<Tweener>().tweenCount(t.mover), 0);
    // Showing it again is what tells stopped from paused: hiding alone would hold the tween still,
    // and it would go on from here.
    t.mover->setShown(true);
    t.step(4);
    EXPECT_EQ(t.mover->localScale(), Vec3(1.5f)) << "stopped where it stood";
}

TEST(ExtensionMethodsTest, AnAbsentObjectFaults) {
    ToolWorld t;
    // A second reference, kept while the object itself is destroyed. The calls below use it both
    // as the object acted on and as the start marker, and both must fault.
    Ref<SceneObject> gone = t.mover;
    t.game().destroy(t.mover);
    EXPECT_THROW(EM::moveTo(gone, t.start, t.end, kTime), ScriptFault);
    EXPECT_THROW(EM::SetScale(gone, 2.0f), ScriptFault);
    EXPECT_THROW(EM::moveTo(t.start, gone, t.end, kTime), ScriptFault);
}

// ---- UI group, rectangle and picture ----------------------------------------------

TEST(ExtensionMethodsTest, EnableDragAndVisibleObjGiveTheObjectOneGroup) {
    ToolWorld t;
    EXPECT_FALSE(t.card->find<UiGroup>());
    EM::EnableDrag(t.card, false);
    ASSERT_TRUE(t.card->find<UiGroup>());
    EM::VisibleObj(t.card, false);
    // The second helper has to reuse the group that the first one added.
    EXPECT_EQ(t.card->findAll<UiGroup>().size(), 1u);
    // Refers to the group itself, so the checks further down see what later calls change without
    // looking it up again.
    const UiGroup& g = t.card->find<UiGroup>().get();
    EXPECT_EQ(g.alpha, 0.0f);
    EXPECT_FALSE(g.interactable);
    EXPECT_FALSE(g.catchesPresses);
    EXPECT_FALSE(g.ignoresEnclosingGroups);

    EM::VisibleObj(t.card, true);
    EXPECT_EQ(g.alpha, 1.0f);
    EXPECT_TRUE(g.interactable && g.catchesPresses);
    EXPECT_TRUE(g.ignoresEnclosingGroups) << "the single form sets it";
    // The flag is on from the call before, so an array form that cleared it while hiding would be
    // caught.
    EM::VisibleObj(EM::Objects{t.card}, false);
    EXPECT_EQ(g.alpha, 0.0f);
    EXPECT_TRUE(g.ignoresEnclosingGroups) << "the array form leaves it";

    EM::setAlpha(EM::Objects{t.card}, 0.25f);
    EM::VisibleObj(t.panel, true);
    // The array form adds the alphas up: 0.25 for the card and 1 for the panel, whose group
    // VisibleObj has just set to visible.
    EXPECT_FLOAT_EQ(EM::getAlpha(EM::Objects{t.card, t.panel}), 1.25f);
    // getAlpha reads a group; it adds none.
    EXPECT_THROW(EM::getAlpha(t.start), ScriptFault);
}

struct GroupCase {
    const char* name;
    std::function<void(ToolWorld&)> arrange;  // groups on "Panel" and "Card"
    UiGroupEffect expected;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class UiGroupNesting : public ::testing::TestWithParam<GroupCase> {};

TEST_P(UiGroupNesting, AWidgetObeysTheGroupsAboveIt) {
    ToolWorld t;
    GetParam().arrange(t);
    // Always asked for the card, the inner object, so the rows show what reaches it from its own
    // group and from the panel's.
    const UiGroupEffect e = uiGroupEffect(t.card.get());
    EXPECT_FLOAT_EQ(e.alpha, GetParam().expected.alpha);
    EXPECT_EQ(e.interactable, GetParam().expected.interactable);
    EXPECT_EQ(e.catchesPresses, GetParam().expected.catchesPresses);
}

// The defaults let a row change the alpha alone. The returned reference is for rows that set one
// more property or switch the group off.
UiGroup& groupOn(const Ref<SceneObject>& o, float alpha, bool interactable = true, bool catches = true) {
    UiGroup& g = o->add<UiGroup>();
    g.alpha = alpha;
    g.interactable = interactable;
    g.catchesPresses = catches;
    return g;
}

// Expected values are listed as alpha, interactable, catchesPresses. With both groups counting,
// 0.5 * 0.5 = 0.25, and one group that is not interactable is enough to block the card. Where the
// panel's group is ignored or switched off, the card's own 0.8 stands, not 0.4, and the panel's
// two false flags have no effect.
INSTANTIATE_TEST_SUITE_P(
    ExtensionMethods, UiGroupNesting,
    ::testing::Values(
        GroupCase{"noGroups", [](ToolWorld&) {}, {1.0f, true, true}},
        GroupCase{"alphasMultiply",
                  [](ToolWorld& t) {
                      groupOn(t.panel, 0.5f, false);
                      groupOn(t.card, 0.5f);
                  },
                  {0.25f, false, true}},
        GroupCase{"ignoringTheEnclosingGroups",
                  [](ToolWorld& t) {
                      groupOn(t.panel, 0.5f, false, false);
                      groupOn(t.card, 0.8f).ignoresEnclosingGroups = true;
                  },
                  {0.8f, true, true}},
        GroupCase{"aSwitchedOffGroupCountsForNothing",
                  [](ToolWorld& t) {
                      groupOn(t.panel, 0.5f, false, false).setEnabled(false);
                      groupOn(t.card, 0.8f);
                  },
                  {0.8f, true, true}},
        GroupCase{"anOuterGroupStopsPresses", [](ToolWorld& t) { groupOn(t.panel, 1.0f, true, false); },
                  {1.0f, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtensionMethodsTest, SetSpriteSizesTheRectangleByThePicture) {
    ToolWorld t;
    careday::test::addCatalog(t.game(), json::parse(R"({"pictures": {"ExtStar": {"size": [2, 1]}}})"));
    const Picture star = t.game().system<PictureLibrary>().get("ExtStar");
    // The scale of 0.5 turns the picture's 2 by 1 into 1 by 0.5. The last argument decides whether
    // the object is shown, and false hides the card here.
    Ref<SceneObject> same = EM::SetSprite(t.card, star, 0.5f, false);
    EXPECT_EQ(same, t.card);
    EXPECT_EQ(EM::GetSprite(t.card), star);
    EXPECT_EQ(t.card->find<UiRect>()->size(), Vec2(1.0f, 0.5f));
    EXPECT_EQ(t.card->find<UiPicture>()->rectSize(), Vec2(1.0f, 0.5f)) << "the widget is the rectangle";
    EXPECT_FALSE(t.card->shownSelf());

    EM::ChangSprite(t.card, star);
    // No scale is passed, and the rectangle becomes 100 times the catalog size: 2 by 1 gives 200
    // by 100.
    EXPECT_EQ(t.card->find<UiRect>()->size(), Vec2(200.0f, 100.0f));
    EXPECT_FALSE(t.card->shownSelf()) << "visibility left alone";

    EM::HAdHideAndSetDefaultPos(t.card);
    EXPECT_EQ(t.card->find<UiRect>()->anchoredPosition(), EM::kHiddenAdPosition);
    // Written out as numbers next to the check against the constant, so a change to the constant
    // alone fails here.
    EXPECT_EQ(t.card->localPosition(), Vec3(-370.0f, -180.0f, 0.0f));
}

TEST(ExtensionMethodsTest, FadeToCountsRealSecondsAndEndsOnItsValue) {
    ToolWorld t;
    t.card->setShown(false);
    // At a quarter of normal speed, game time after two steps would be 0.125 s and the alpha
    // 0.125; real time gives 0.5.
    t.game().time().speedFactor = 0.25f;
    EM::FadeTo(t.card, 0.0f, 1.0f, kTime);
    EXPECT_TRUE(t.card->shownSelf());
    const UiPicture& picture = t.card->find<UiPicture>().get();
    EXPECT_EQ(picture.renderAlpha, 0.0f);
    t.step(2);
    EXPECT_FLOAT_EQ(picture.renderAlpha, 0.5f) << "half of the real second, not an eighth";
    // A new fade replaces the running one, from its own start.
    EM::FadeTo(t.card, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(picture.renderAlpha, 1.0f);
    t.step(2);
    EXPECT_EQ(picture.renderAlpha, 0.0f);
    // Runs past the moment when the first fade would have ended on 1, so a fade left running
    // beside the new one would show.
    t.step(4);
    EXPECT_EQ(picture.renderAlpha, 0.0f);
    EXPECT_EQ(picture.colour.a, 1.0f) << "the colour is not the drawn alpha";
}

// ---- the scene's named objects ------------------------------------------------------

TEST(ExtensionMethodsTest, GetMousePositionPutsTheObjectAHundredInFrontOfTheMainCamera) {
    TestWorld w;
    Ref<SceneObject> thing;
    w.codeScenes().add("Mouse", [&](Game& g) {
        auto camera = g.create("Main Camera");
        camera->setPosition(Vec3(2.0f, 1.0f, -10.0f));
        camera->add<ViewCamera>().zoom = 5.0f;
        thing = g.create("Thing");
    });
    w.open("Mouse");
    // Pointer positions are in pixels with y growing downwards, while world y grows upwards.
    w.game().system<PointerInput>().feedMove(Vec2(1280.0f, 720.0f));  // the lower right corner
    w.step();
    EM::getMousePosition(thing);
    // The zoom is half the visible height, so the half width is 5 * 1280 / 720, about 8.89. The
    // corner lies that far right of the camera's x of 2, and at y = 1 - 5 = -4. The depth is -10 +
    // 100 = 90.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    EXPECT_NEAR(thing->position().x, 2.0f + halfWidth, 1e-4f);
    EXPECT_NEAR(thing->position().y, -4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(thing->position().z, 90.0f);

    w.get("Main Camera").setShown(false);
    EXPECT_THROW(EM::getMousePosition(thing), ScriptFault) << "only a shown camera object counts";
}

TEST(ExtensionMethodsTest, PlayRewardParticleMovesTheEffectOntoTheObjectAndPlaysIt) {
    TestWorld w;
    careday::test::addCatalog(w.game(), json::parse(R"({"effects": {"ExtBurst": {"duration": 1}}})"));
    Ref<SceneObject> coin;
    w.codeScenes().add("Reward", [&](Game& g) {
        coin = g.create("Coin");
        coin->setPosition(Vec3(4.0f, -1.0f, 0.0f));
        // The hidden object is created first under the same name, so a lookup that took the first
        // match regardless of visibility would move the wrong one.
        auto hidden = g.create("Reward Particle");
        hidden->setShown(false);
        careday::test::addLoaded<EffectEmitter>(g, hidden, json::parse(R"({"effect": "ExtBurst"})"));
        auto shown = g.create("Reward Particle");
        careday::test::addLoaded<EffectEmitter>(g, shown, json::parse(R"({"effect": "ExtBurst"})"));
    });
    w.open("Reward");
    EM::PlayRewardParticle(coin);
    const SceneObject& particle = w.game().findByName("Reward Particle").get();
    EXPECT_TRUE(particle.shown()) << "the shown one";
    EXPECT_EQ(particle.position(), Vec3(4.0f, -1.0f, 0.0f));
    EXPECT_TRUE(particle.find<EffectEmitter>()->playing());
}

TEST(ExtensionMethodsTest, ChildrenFillTheArrayAndActiveSkipsAbsentElements) {
    ToolWorld t;
    auto a = t.game().create("a", t.panel);
    // One slot more than the panel has children, in child order: the card first, then "a". The
    // empty third slot also serves the Active call below, which must pass over it.
    EM::Objects slots(3);
    EM::getObjectsFromGroup(slots, t.panel);
    EXPECT_EQ(slots.at(0), t.card);
    EXPECT_EQ(slots.at(1), a);
    EXPECT_FALSE(slots.at(2)) << "a spare slot stays empty";
    EXPECT_EQ(EM::Length(t.panel), 2);
    EM::Objects one(1);
    // One slot for two children is a fault; the children are not cut off to fit. This overload
    // takes the group first and the array second.
    EXPECT_THROW(EM::getObjectsFromGroup(t.panel, one), ScriptFault);

    EM::Active(slots, false);
    EXPECT_FALSE(t.card->shownSelf());
    EXPECT_FALSE(a->shownSelf());
}

}  // namespace
