#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/media/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/services/MathUtil.h"
#include "platform/ui/UiScrollView.h"
#include "shell/sound/SoundsManagerr.h"
#include "tests/scenes/care_day/FeedingPlay.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr float kNear = 1e-4f;
constexpr float kListGlideSpeed = 7.0f;  // world units a second: 700 in the canvas's units

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, kNear);
    EXPECT_NEAR(a.y, b.y, kNear);
}

// What a row's handler leaves behind, and what an untouched overlap does not.
struct Look {
    std::size_t sounds = 0;
    bool zoomShown = false;
    bool isStop = false;
    bool isDone = false;
    Ref<SceneObject> parent;
    Vec3 position{0.0f};
    bool hitBox = false;
    bool operator==(const Look&) const = default;
};

class Dispatch : public FeedingScene {
protected:
    Look look(const Ref<SceneObject>& item) {
        EatingDrag& d = drag(item);
        return Look{soundsPlayed(w.game()).size(), milk().Zoom1->shownSelf(), d.isStop, d.isDone,
                    item->parent(), item->localPosition(), hitBoxOn(item)};
    }
    // An object the scene does not have, by the name a row tests.
    Ref<SceneObject> stranger(const std::string& name) {
        Ref<SceneObject> o = w.game().create(name);
        o->setPosition(Vec3(-30.0f, 0.0f, 0.0f));
        o->add<HitBox>();
        return o;
    }
    Ref<SceneObject> byName(const std::string& name) {
        if (name == "milk" || name == "shake") return food(name);
        if (name == "MilkBottle") return bottle();
        if (name == "Spoon") return spoon();
        if (name == "Feeder") return milk().MakingFeeder;
        if (name == "Machine") return milk().FeederMachine;
        if (name == "MouthCollider") return mouth();
        return stranger(name);
    }
};

struct Row {
    const char* item;
    const char* other;
    const char* handler;  // empty: the overlap changes nothing
};

// Each pair as the drag script sees it, through its overlap hook.
TEST_F(Dispatch, EachPairOfNamesReachesItsHandlerAndNoOther) {
    const std::vector<Row> rows = {
        {"milk", "MouthCollider", "MilkTouch"},
        {"MilkBottle", "Feeder", "MilkBottleTouch"},
        {"Spoon", "Feeder", "SpoonTouch"},
        {"Feeder", "Machine", "MachineTouch"},
        {"shake", "Black Strip", "freeze"},
        {"Spoon", "Black Strip", "freeze"},
        {"milk", "Feeder", ""},
        {"milk", "Machine", ""},
        {"MilkBottle", "MouthCollider", ""},
        {"MilkBottle", "Machine", ""},
        {"Spoon", "Machine", ""},
        {"Feeder", "Feeder", ""},
        {"shake", "cake", ""},
        {"shake", "Black strip", ""},  // names compare exactly
    };
    // One world for every row, undone after each: each handler leaves its own mark.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " on " + row.other);
        const Ref<SceneObject> item = byName(row.item);
        const Ref<SceneObject> other = byName(row.other);
        drag(item).startPos = item->localPosition() + Vec3(0.25f, 0.0f, 0.0f);
        const Look before = look(item);
        drag(item).onOverlapBegin(other);
        const Look after = look(item);
        const std::string handler = row.handler;
        if (handler.empty()) {
            EXPECT_EQ(after, before);
        } else if (handler == "MilkTouch") {
            EXPECT_TRUE(after.zoomShown);
            EXPECT_TRUE(milk().FeederTick->shownSelf());
        } else if (handler == "MilkBottleTouch") {
            EXPECT_TRUE(after.isStop);
            EXPECT_TRUE(SoundsManagerr::instance->ShampoSound->playing());
        } else if (handler == "SpoonTouch") {
            EXPECT_TRUE(after.isStop);
            EXPECT_TRUE(SoundsManagerr::instance->SteamerSound->playing());
        } else if (handler == "MachineTouch") {
            EXPECT_EQ(after.parent, milk().FeederMachine);
            EXPECT_TRUE(after.isStop);
        } else if (handler == "freeze") {
            EXPECT_TRUE(after.isStop);
            EXPECT_FALSE(after.isDone);
            expectNear(after.position, drag(item).startPos);
            EXPECT_EQ(after.sounds, before.sounds);
        }
        // Undo what a handler did, so the next row starts from the scene's state.
        drag(item).isStop = false;
        SoundsManagerr::instance->ShampoSound->stop();
        SoundsManagerr::instance->SteamerSound->stop();
        milk().Zoom1->setShown(false);
        if (item->parent() != before.parent) item->setParent(before.parent, true);
        item->setLocalPosition(before.position);
    }
}

// A food let go anywhere but on a target glides home through the canvas.
TEST_F(Dispatch, AListFoodLetGoGlidesHomeAndOneCaughtOnTheWayTakesThatSpotAsHome) {
    const Ref<SceneObject> shake = food("shake");
    const Vec3 home = shake->position();
    const Vec2 away(2.0f, -0.5f);
    dragOnto(pointer, shake, away);
    EXPECT_TRUE(drag(shake).isDone);
    const float start = glm::length(Vec2(shake->position()) - Vec2(home));
    w.step(6);  // 0.1 s
    const float after = glm::length(Vec2(shake->position()) - Vec2(home));
    EXPECT_NEAR(start - after, kListGlideSpeed * 0.1f, 0.05f);
    w.seconds(0.3);
    // Caught on its way: the spot it is caught at is its new home.
    const Vec3 caught = shake->position();
    pointer.press(centreOf(shake));
    pointer.release();
    w.seconds(2.0);
    expectNear(shake->position(), caught);
    EXPECT_FALSE(drag(shake).isDone);
}

TEST_F(Dispatch, TheCandyAndCakeIconsShowTheirDishWhileHeldUnlessUsed) {
    struct Case {
        const char* icon;
        std::function<Ref<SceneObject>()> dish;
    };
    const std::vector<Case> cases = {
        {"GridCandy", [&] { return feeding().tableCandy; }},
        {"GridCake", [&] { return feeding().EatingCake; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        const Ref<SceneObject> icon = food(c.icon);
        // The list is scrolled to the icon so that it can be pressed.
        feeding().ToolScroller->setVerticalPosition(0.0f);
        w.step();
        ASSERT_FALSE(c.dish()->shownSelf());
        pointer.press(centreOf(icon));
        EXPECT_TRUE(c.dish()->shownSelf());
        EXPECT_FALSE(feeding().ToolScroller->scrollVertical);
        pointer.dragAlong(pathFrom(centreOf(icon), Vec2(3.5f, -0.5f)), 2);
        pointer.release();
        EXPECT_FALSE(c.dish()->shownSelf());
        EXPECT_TRUE(feeding().ToolScroller->scrollVertical);
        w.seconds(1.0);

        // Once used ("done"), the icon still brings the dish out, and leaves it
        // out, and no longer touches the list's scrolling.
        icon->setTag("done");
        feeding().ToolScroller->scrollVertical = true;
        pointer.press(centreOf(icon));
        EXPECT_TRUE(c.dish()->shownSelf());
        EXPECT_TRUE(feeding().ToolScroller->scrollVertical);
        pointer.release();
        EXPECT_TRUE(c.dish()->shownSelf());
        c.dish()->setShown(false);
        w.seconds(1.0);
    }
}

// "EatingLevel" holds no "Black Strip"; one put into it freezes any food.
TEST_F(Dispatch, AFoodTouchingTheBlackStripJumpsHomeAndStaysFrozenUntilTheListOpens) {
    const Ref<SceneObject> strip = w.game().create("Black Strip");
    strip->setPosition(Vec3(3.0f, 3.0f, 0.0f));
    strip->add<HitBox>().size = Vec2(1.0f, 1.0f);
    const Ref<SceneObject> shake = food("shake");
    const Vec3 home = shake->localPosition();
    const Vec3 homeWorld = shake->position();
    pointer.press(centreOf(shake));
    pointer.dragAlong(pathFrom(centreOf(shake), Vec2(3.0f, 3.0f)), 3);
    EXPECT_TRUE(drag(shake).isStop);
    expectNear(shake->localPosition(), home);
    // Further dragging does nothing, and the release starts no glide.
    pointer.dragAlong(pathFrom(Vec2(3.0f, 3.0f), Vec2(0.0f, 0.0f)), 2);
    expectNear(shake->position(), homeWorld);
    pointer.release();
    EXPECT_FALSE(drag(shake).isDone);
    dragOnto(pointer, shake, Vec2(1.0f, 0.0f));
    expectNear(shake->position(), homeWorld);

    feeding().EnableTool();
    EXPECT_FALSE(drag(shake).isStop);
    dragOnto(pointer, shake, Vec2(1.0f, 0.0f));
    EXPECT_TRUE(drag(shake).isDone) << "draggable again";
}

}  // namespace
