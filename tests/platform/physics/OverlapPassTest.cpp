/*
 * Steps a world with hit boxes in it and checks which begin, stay and end hooks the scripts on
 * those objects hear. The first part is a table of short timelines whose hooks must match word for
 * word and in order, gathered in one shared list that is emptied before each step. The two crowd
 * tests leave order aside and compare what each script gathered with a plain check of every box
 * against every other. Each frame is as long as one physics step, so one call of world.step gives
 * one round of hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/OverlapPass.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

// Shared by all the ears of a test, so the entries stand in the order the hooks ran across
// objects. It outlives a test and has to be cleared by the next one.
std::vector<std::string> heard;

// Writes "own hook other" for every overlap hook; may act on the other object
// at its begin, as a drag script's handler does.
class OverlapEar : public ObjectScript {
public:
    enum class Act { None, SwitchOffOther, DestroyOther };
    Act onBegin = Act::None;
    // Counts only when onBegin is not None. It keeps an icon that also touches a tool from acting
    // on the tool instead of the piece.
    std::string actOn;  // the other object's name it acts on

    static void describe(ClassBuilder<OverlapEar>&) {}
    void note(const char* hook, const Ref<SceneObject>& other) {
        heard.push_back(object().name() + " " + hook + " " + (other ? other->name() : std::string("(gone)")));
    }
    void onOverlapBegin(Ref<SceneObject> other) override {
        note("begin", other);
        // The reference is tested before its name is read, as a removed object arrives as an empty
        // one, which note writes as "(gone)".
        if (!other || other->name() != actOn) return;
        // Switches off the box and not the script, so the other ear could still hear hooks; that
        // it hears none is what the cases check.
        if (onBegin == Act::SwitchOffOther) other->find<HitBox>()->setEnabled(false);
        if (onBegin == Act::DestroyOther) game().destroy(other);
    }
    void onOverlapStay(Ref<SceneObject> other) override { note("stay", other); }
    void onOverlapEnd(Ref<SceneObject> other) override { note("end", other); }
};
CAREDAY_REGISTER(OverlapEar);

constexpr double kOnePhysicsStep = 0.02;

// One object of a case. The cases fill it by position, so a new field belongs at the end, or the
// values behind it shift.
struct Thing {
    std::string name;
    Vec2 at;
    bool ear = true;
    OverlapEar::Act onBegin = OverlapEar::Act::None;
    std::string actOn = "piece";
    float turn = 0.0f;  // degrees about z
};

// Finds a case's objects by the names the table uses. A name that was never created throws from
// at().
struct Rig {
    TestWorld world;
    std::map<std::string, Ref<SceneObject>> objects;

    SceneObject& get(const std::string& name) { return objects.at(name).get(); }
    HitBox& box(const std::string& name) { return get(name).find<HitBox>().get(); }
    void moveTo(const std::string& name, Vec2 at) { get(name).setPosition(Vec3(at, 0.0f)); }
};

using Action = std::function<void(Rig&)>;

// expected is the full list for the step: an extra, missing or swapped hook fails, and an empty
// list means silence.
struct Step {
    Action before;  // runs in the frame before this physics step
    std::vector<std::string> expected;
};

struct Timeline {
    const char* name;
    std::vector<Thing> things;
    std::vector<std::string> boxOrder;  // empty: the order of things
    std::vector<Step> steps;
};
// GoogleTest looks this up beside the type to print a parameter; without it a failing case would
// show as raw bytes.
void PrintTo(const Timeline& c, std::ostream* os) { *os << c.name; }

const Vec2 kAway{5.0f, 0.0f};
// Half a box width from a piece at the origin, so the two unit boxes overlap by 0.5, while kAway
// leaves a gap of 4.
const Vec2 kOver{0.5f, 0.0f};

void nothing(Rig&) {}

// Within a step the ends come first, then the begins, then the stays, and for each pair the side
// with the older box is told first. Expected lists for new cases have to follow that order.
std::vector<Timeline> timelines() {
    return {
        {"begin, stay per step, end on leaving",
         {{"tool", kAway}, {"piece", {0, 0}}},
         {},
         {{[](Rig& r) { r.moveTo("tool", kOver); },
           {"tool begin piece", "piece begin tool", "tool stay piece", "piece stay tool"}},
          {nothing, {"tool stay piece", "piece stay tool"}},
          {[](Rig& r) { r.moveTo("tool", kAway); }, {"tool end piece", "piece end tool"}},
          {nothing, {}}}},
        {"switch-off ends the pair for the other side",
         {{"tool", kOver}, {"piece", {0, 0}}},
         {},
         {{nothing, {"tool begin piece", "piece begin tool", "tool stay piece", "piece stay tool"}},
          {[](Rig& r) { r.box("piece").setEnabled(false); }, {"tool end piece"}},
          {nothing, {}}}},
        {"hiding ends the pair for the other side",
         {{"tool", kOver}, {"piece", {0, 0}}},
         {},
         {{nothing, {"tool begin piece", "piece begin tool", "tool stay piece", "piece stay tool"}},
          {[](Rig& r) { r.get("piece").setShown(false); }, {"tool end piece"}},
          {nothing, {}}}},
        {"a box switched off inside a callback hears nothing more and ends next step",
         {{"tool", kOver, true, OverlapEar::Act::SwitchOffOther}, {"piece", {0, 0}}},
         {},
         {{nothing, {"tool begin piece"}}, {nothing, {"tool end piece"}}, {nothing, {}}}},
        {"re-armed while over a box: begin at the next step",
         {{"tool", kOver}, {"piece", {0, 0}}},
         {},
         {{nothing, {"tool begin piece", "piece begin tool", "tool stay piece", "piece stay tool"}},
          {[](Rig& r) { r.box("piece").setEnabled(false); }, {"tool end piece"}},
          {[](Rig& r) { r.box("piece").setEnabled(true); },
           {"tool begin piece", "piece begin tool", "tool stay piece", "piece stay tool"}}}},
        {"switched off and on between two steps: the old pair ends, a new one begins",
         {{"tool", kOver}, {"piece", {0, 0}}},
         {},
         {{nothing, {"tool begin piece", "piece begin tool", "tool stay piece", "piece stay tool"}},
          {[](Rig& r) {
               // Off and on again before a step has run. The box is on when the step comes, so
               // both sides hear the old pair end and a new one begin, whereas a box that stays
               // off hears no end itself.
               r.box("piece").setEnabled(false);
               r.box("piece").setEnabled(true);
           },
           {"tool end piece", "piece end tool", "tool begin piece", "piece begin tool", "tool stay piece",
            "piece stay tool"}}}},
        {"removed inside a callback: nothing more, the survivor hears the end",
         {{"tool", kOver, true, OverlapEar::Act::DestroyOther}, {"piece", {0, 0}}},
         {},
         {{nothing, {"tool begin piece"}}, {nothing, {"tool end (gone)"}}, {nothing, {}}}},
        {"a tool and its icon touching one piece in one step count it once",
         {{"icon", kOver, true, OverlapEar::Act::SwitchOffOther},
          {"tool", kOver, true, OverlapEar::Act::SwitchOffOther},
          {"piece", {0, 0}}},
         {},
         // The icon's box is older, so it meets the piece first and switches
         // the piece off: the tool never hears of it.
         {{nothing,
           {"icon begin tool", "tool begin icon", "icon begin piece", "icon stay tool", "tool stay icon"}},
          {nothing, {"icon stay tool", "tool stay icon", "icon end piece"}}}},
        {"a turned box meets by the bounds of its turned corners",
         {{"tool", {1.15f, 0}, true, OverlapEar::Act::None, "", 45.0f}, {"piece", {0, 0}, false}},
         {},
         {{nothing, {"tool begin piece", "tool stay piece"}}}},
        {"three pieces in one step are told in the boxes' creation order",
         {{"a", {0, 0}, false}, {"b", {0.2f, 0}, false}, {"c", {0.4f, 0}, false}, {"tool", kAway}},
         {"c", "a", "b", "tool"},
         {{[](Rig& r) { r.moveTo("tool", {0.2f, 0.0f}); },
           {"tool begin c", "tool begin a", "tool begin b", "tool stay c", "tool stay a", "tool stay b"}}}},
    };
}

class OverlapTimeline : public ::testing::TestWithParam<Timeline> {};

TEST_P(OverlapTimeline, ReportsEachStep) {
    const Timeline& t = GetParam();
    heard.clear();
    Rig rig;
    Game& g = rig.world.game();
    for (const Thing& th : t.things) {
        auto o = g.create(th.name);
        o->setPosition(Vec3(th.at, 0.0f));
        // The turned-box case depends on this: a unit box at 45 degrees has bounds reaching 0.707
        // from its centre, so from x = 1.15 it comes to 0.443, inside the piece's edge at 0.5.
        // Unturned it would stop at 0.65 and miss.
        o->setLocalRotation(Vec3(0.0f, 0.0f, th.turn));
        if (th.ear) {
            auto& ear = o->add<OverlapEar>();
            ear.onBegin = th.onBegin;
            ear.actOn = th.actOn;
        }
        rig.objects[th.name] = o;
    }
    std::vector<std::string> order = t.boxOrder;
    if (order.empty())
        for (const Thing& th : t.things) order.push_back(th.name);
    // Boxes are added in a second pass, once all objects exist, so that a case can give them
    // another age than their objects. The last case makes c's box the oldest and expects c to be
    // told first.
    for (const auto& name : order) rig.get(name).add<HitBox>();

    for (std::size_t i = 0; i < t.steps.size(); ++i) {
        t.steps[i].before(rig);
        // Emptied after the action, so only hooks from the step itself count. The end of a pair
        // whose box was just switched off is therefore expected from the step and not from the
        // switch-off.
        heard.clear();
        rig.world.step(1, kOnePhysicsStep);
        EXPECT_EQ(heard, t.steps[i].expected) << t.name << ", step " << i + 1;
    }
    // Switching off or removing an object in the middle of a callback must not leave a line in the
    // log either.
    EXPECT_EQ(rig.world.log().lines().size(), 0u) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Overlaps, OverlapTimeline, ::testing::ValuesIn(timelines()),
                         [](const ::testing::TestParamInfo<Timeline>& info) {
                             // Test names may not hold the spaces and commas of the case titles,
                             // so the index is used; the title still shows in the failure text.
                             return "case" + std::to_string(info.index);
                         });

}  // namespace

namespace {

// Counts the overlaps it begins with, by the other object's name.
class BeginTally : public ObjectScript {
public:
    // Counts instead of just noting names, so a pair that begins twice fails as well as one that
    // never begins.
    std::map<std::string, int> begun;
    static void describe(ClassBuilder<BeginTally>&) {}
    void onOverlapBegin(Ref<SceneObject> other) override { ++begun[other->name()]; }
};
CAREDAY_REGISTER(BeginTally);

}  // namespace

// A crowd taller than wide (swept upwards): boxes of mixed sizes in columns,
// a long thin one across them, one far away, edges that only touch. Every
// overlapping pair begins once on both sides, and no other pair does.
TEST(OverlapPassMany, EveryOverlappingPairBeginsOnceOnBothSides) {
    TestWorld world;
    struct Box {
        std::string name;
        Vec2 at, size;
    };
    std::vector<Box> boxes;
    // Four columns 0.9 apart and fifteen rows 0.45 apart. Boxes 0.5 high overlap the rows next to
    // them by 0.05; across columns two narrow boxes miss, but a 1.6 wide one reaches its
    // neighbour, as 0.8 + 0.25 is more than 0.9.
    for (int i = 0; i < 60; ++i)
        boxes.push_back({"b" + std::to_string(i), Vec2(0.9f * static_cast<float>(i % 4), 0.45f * static_cast<float>(i / 4)),
                         Vec2(i % 3 == 0 ? 1.6f : 0.5f, 0.5f)});
    // Spans y 2.9 to 3.1 and all four columns, so it cuts the rows at 2.7 and 3.15.
    boxes.push_back({"beam", Vec2(1.5f, 3.0f), Vec2(40.0f, 0.2f)});
    boxes.push_back({"far", Vec2(5000.0f, -3000.0f), Vec2(1.0f, 1.0f)});
    // Its right edge and touchR's left edge both lie at x = -9.5 exactly.
    boxes.push_back({"touchL", Vec2(-10.0f, 0.0f), Vec2(1.0f, 1.0f)});
    boxes.push_back({"touchR", Vec2(-9.0f, 0.0f), Vec2(1.0f, 1.0f)});
    // Kept in step with boxes: the check below uses one index for both.
    std::vector<Ref<BeginTally>> tallies;
    for (const Box& b : boxes) {
        Ref<SceneObject> o = world.game().create(b.name);
        o->setPosition(Vec3(b.at.x, b.at.y, 0.0f));
        o->add<HitBox>().size = b.size;
        tallies.push_back(o->add<BeginTally>().refAs<BeginTally>());
    }
    world.step(1, kOnePhysicsStep);

    // Works the bounds out from the table's own numbers, so the expectation doesn't lean on what
    // HitBox reports.
    auto bounds = [](const Box& b) {
        Bounds2 r;
        r.min = b.at - b.size * 0.5f;
        r.max = b.at + b.size * 0.5f;
        return r;
    };
    // Counts each overlap from both sides, so more than 100 here means more than 50 pairs.
    int pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            if (i == j) continue;
            const int expected = bounds(boxes[i]).overlaps(bounds(boxes[j])) ? 1 : 0;
            pairs += expected;
            const auto& begun = tallies[i]->begun;
            const auto found = begun.find(boxes[j].name);
            EXPECT_EQ(found == begun.end() ? 0 : found->second, expected) << boxes[i].name << " with " << boxes[j].name;
        }
    }
    EXPECT_GT(pairs, 100);  // a real crowd
}

namespace {

// The names of the objects it stayed with in the last step.
class StayList : public ObjectScript {
public:
    // A set, so this tells who was met and not how often; it has to be emptied before each step.
    std::set<std::string> with;
    static void describe(ClassBuilder<StayList>&) {}
    void onOverlapStay(Ref<SceneObject> other) override { with.insert(other->name()); }
};
CAREDAY_REGISTER(StayList);

}  // namespace

// Boxes that jump about between steps (all of them shuffled, or only a few
// moved, some switched off, one removed, one added) stay in each step with
// exactly the boxes they overlap then.
TEST(OverlapPassMany, BoxesMovedBetweenStepsStayWithExactlyThoseTheyOverlap) {
    TestWorld world;
    // A fixed seed, so a failing step comes up again in the next run.
    RandomSource random(11);
    constexpr int kBoxes = 48;
    constexpr float kField = 6.0f;  // unit boxes in a 6 x 6 field: a dense crowd
    std::vector<Ref<SceneObject>> objects;
    auto addBox = [&](const std::string& name) {
        Ref<SceneObject> o = world.game().create(name);
        o->add<HitBox>();
        o->add<StayList>();
        objects.push_back(o);
    };
    auto scatter = [&](SceneObject& o) {
        // A tall field on odd draws, a wide one on even: the sweep changes axis.
        const bool tall = random.rangeInt(0, 2) == 1;
        o.setPosition(Vec3(random.rangeFloat(0.0f, tall ? kField : 4.0f * kField),
                           random.rangeFloat(0.0f, tall ? 4.0f * kField : kField), 0.0f));
    };
    for (int i = 0; i < kBoxes; ++i) addBox("b" + std::to_string(i));
    for (auto& o : objects) scatter(o.get());

    for (int step = 0; step < 8; ++step) {
        // Even steps scatter everything, odd ones move three at most, since a pick may repeat or
        // hit the removed object. The pass thus meets both a wholly new order and one that has
        // hardly changed.
        if (step % 2 == 0) {
            for (auto& o : objects)
                if (o) scatter(o.get());
        } else {
            for (int k = 0; k < 3; ++k)
                if (auto& o = objects[static_cast<std::size_t>(random.rangeInt(0, kBoxes))]) scatter(o.get());
        }
        // Box 5 is out for steps 3 and 4 and back from step 5, while its object keeps being
        // scattered, so it can return among other neighbours.
        if (step == 3) objects[5]->find<HitBox>()->setEnabled(false);
        if (step == 5) objects[5]->find<HitBox>()->setEnabled(true);
        // The slot stays in the list as an empty reference, so the other indices hold; the loops
        // test each reference before using it.
        if (step == 4) world.game().destroy(objects[7]);
        if (step == 4) {
            addBox("late");
            scatter(objects.back().get());
        }
        for (auto& o : objects)
            if (o) o->find<StayList>()->with.clear();
        world.step(1, kOnePhysicsStep);

        // Tests the reference first, so a removed object is never asked for its box. Boxes out of
        // play are left out both as the one checked and as a possible neighbour.
        auto inPlay = [](const Ref<SceneObject>& o) { return o && o->find<HitBox>()->takesPart(); };
        for (const auto& o : objects) {
            if (!inPlay(o)) continue;
            std::set<std::string> expected;
            // Read after the step, which is sound because the scripts here only take notes:
            // nothing has moved since the pass looked.
            const Bounds2 mine = o->find<HitBox>()->worldBounds();
            for (const auto& other : objects)
                if (other != o && inPlay(other) && mine.overlaps(other->find<HitBox>()->worldBounds()))
                    expected.insert(other->name());
            EXPECT_EQ(o->find<StayList>()->with, expected) << o->name() << " in step " << step;
        }
    }
}
