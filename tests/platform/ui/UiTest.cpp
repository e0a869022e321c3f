/*
 * Drives the UI widgets with a simulated pointer and checks clicks, the pressed widget, slider
 * values and scrolling. Button handlers and pointer hooks write into the shared notes list, which
 * each test that reads it clears first. The click and scroll tables each run through a
 * parameterised test that builds its world anew, presses, drags, releases and compares the
 * outcome. The last test lets a hit box and a scroll view see the same press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/input/PressTrigger.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSelection.h"
#include "platform/ui/UiWidgets.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::PointerDriver;
using careday::test::TestWorld;

namespace {

// Shared by the scripts and the tests because handlers are bound by name and get only a label. It
// outlives the test worlds, so lines of an earlier test stay until it is cleared.
std::vector<std::string> notes;

// The handlers bound to the buttons: each writes what it is told and the
// pressed widget as UiSelection names it at that moment.
class UiCounter : public ObjectScript {
public:
    static void describe(ClassBuilder<UiCounter>& c) { c.method("Note", &UiCounter::Note); }
    void Note(std::string label) {
        auto pressed = game().system<UiSelection>().pressed;
        notes.push_back(label + ":" + (pressed ? pressed->name() : std::string("-")));
    }
};
CAREDAY_REGISTER(UiCounter);

// Writes its pointer hooks; may lock the list's vertical scrolling at the
// press, as a tool icon's drag script does.
class IconEar : public ObjectScript {
public:
    // When left empty, onPress does not touch any list and the drag scrolls as usual.
    Ref<UiScrollView> lockOnPress;
    static void describe(ClassBuilder<IconEar>&) {}
    void onPress() override {
        notes.push_back("icon press");
        if (auto list = lockOnPress) list->scrollVertical = false;
    }
    void onHold() override { notes.push_back("icon hold"); }
    void onRelease() override { notes.push_back("icon release"); }
};
CAREDAY_REGISTER(IconEar);

// The position is set in world space after the parent is known. An icon placed at (0, 0) under
// content at (4, -4) therefore gets the local position (-4, 4).
Ref<SceneObject> pictureAt(Game& g, const std::string& name, Vec2 at, Vec2 size, Ref<SceneObject> parent = {}) {
    auto o = g.create(name, parent);
    o->setPosition(Vec3(at, 0.0f));
    o->add<UiPicture>().size = size;
    return o;
}

// Binds by script type and method name, so the counter object must carry a UiCounter and
// describe() must list Note.
BoundCall note(Ref<SceneObject> counter, const std::string& label) {
    return BoundCall{counter, "UiCounter", "Note", CallArg(label)};
}

// ---- clicks -------------------------------------------------------------------

struct ClickCase {
    const char* name;
    std::function<void(Game&)> build;  // after "counter", "btn" and "other" exist
    std::vector<Vec2> path;            // where the pointer goes while held
    Vec2 releaseAt;
    int clicks;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

// Returns the button so that a case can go on to set its press area.
UiButton& buttonOn(SceneObject& o, Ref<SceneObject> counter) {
    auto& b = o.add<UiButton>();
    b.onClick.calls.push_back(note(counter, "click"));
    return b;
}

const Vec2 kOnButton{0, 0};
const Vec2 kOnOther{4, 0};
const Vec2 kOnNothing{0, 3};

std::vector<ClickCase> clickCases() {
    auto plain = [](Game&) {};
    // The inner lambda captures the flag by value, because it runs after viaCard has returned.
    auto viaCard = [](bool target) {
        return [target](Game& g) {
            // The card's picture is the press area of its child button.
            g.findByName("btn")->find<UiButton>()->setEnabled(false);
            auto card = pictureAt(g, "card", kOnButton, {2, 1});
            card->find<UiPicture>()->pointerTarget = target;
            // The child has no picture of its own, and the button under the card is switched off,
            // so a click can come only through the card's press area.
            auto zero = g.create("0", card);
            buttonOn(zero.get(), g.findByName("counter")).pressArea = card;
        };
    };
    // The cover carries no button. If it takes the press there is nothing to click, and with
    // pointerTarget off the press goes on to the button below.
    auto overlay = [](bool target) {
        return [target](Game& g) {
            auto cover = pictureAt(g, "cover", kOnButton, {1, 1});  // later, so drawn on top
            cover->find<UiPicture>()->pointerTarget = target;
        };
    };
    return {
        {"released over the same button", plain, {}, kOnButton, 1},
        {"dragged away and back", plain, {kOnNothing, kOnButton}, kOnButton, 1},
        {"released off every button", plain, {}, kOnNothing, 0},
        {"released over another button", plain, {}, kOnOther, 0},
        {"not clickable", [](Game& g) { g.findByName("btn")->find<UiButton>()->clickable = false; }, {}, kOnButton, 0},
        {"through its press area", viaCard(true), {}, kOnButton, 1},
        {"press area's pointerTarget off", viaCard(false), {}, kOnButton, 0},
        {"a picture drawn over it takes the press", overlay(true), {}, kOnButton, 0},
        {"a picture over it with pointerTarget off lets it through", overlay(false), {}, kOnButton, 1},
    };
}

class ButtonClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonClick, ClicksOnlyOnAReleaseOverTheSameButton) {
    const ClickCase& c = GetParam();
    notes.clear();
    TestWorld w;
    Game& g = w.game();
    auto counter = g.create("counter");
    counter->add<UiCounter>();
    buttonOn(pictureAt(g, "btn", kOnButton, {2, 1}).get(), counter);
    buttonOn(pictureAt(g, "other", kOnOther, {2, 1}).get(), counter);
    // The case is applied after both standard buttons exist, since it looks them up by name and
    // the cover must be made later than the button it hides.
    c.build(g);
    PointerDriver pointer(w);
    pointer.press(kOnButton);
    pointer.dragAlong(c.path);
    pointer.release(c.releaseAt);
    // Both buttons write to the same list, so a count of 0 also shows that the button under the
    // release did not click.
    EXPECT_EQ(static_cast<int>(notes.size()), c.clicks) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ui, ButtonClick, ::testing::ValuesIn(clickCases()),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// ---- the pressed widget -----------------------------------------------------------

TEST(UiSelection, NamesThePressedButtonBeforeItsHandlersAndKeepsIt) {
    notes.clear();
    TestWorld w;
    Game& g = w.game();
    auto counter = g.create("counter");
    counter->add<UiCounter>();
    for (auto [name, at] : {std::pair{"A", kOnButton}, std::pair{"B", kOnOther}}) {
        auto o = pictureAt(g, name, at, {2, 1});
        // The press handler already writes "press:A", so the pressed widget is set before press
        // handlers run, not just before the click.
        o->add<PressTrigger>().onPress.calls.push_back(note(counter, "press"));
        auto& b = o->add<UiButton>();
        b.onClick.calls = {note(counter, "first"), note(counter, "second")};
    }
    PointerDriver pointer(w);
    auto pressedName = [&] {
        auto p = g.system<UiSelection>().pressed;
        return p ? p->name() : std::string("-");
    };

    pointer.tap(kOnButton);
    EXPECT_EQ(notes, (std::vector<std::string>{"press:A", "first:A", "second:A"}));
    // The name stays after the release and through further frames, until another widget is
    // pressed.
    pointer.hold(3);
    EXPECT_EQ(pressedName(), "A");
    pointer.tap(kOnOther);
    EXPECT_EQ(notes, (std::vector<std::string>{"press:A", "first:A", "second:A", "press:B", "first:B", "second:B"}));
    pointer.tap(kOnNothing);  // no widget there: not a UI press
    EXPECT_EQ(pressedName(), "B");
}

// ---- slider -----------------------------------------------------------------------

TEST(UiSlider, FillsInSinglePrecisionAndClampsWhenSet) {
    struct Fill {
        int ticks;
        bool reaches95;
    };
    constexpr float kTick = 0.01f;
    constexpr float kDone = 0.95f;
    // Adding 0.01f 95 times in float ends just below 0.95f, so the 96th tick is the one that
    // reaches it. Counting in exact decimals would expect it at 95.
    for (const Fill f : {Fill{95, false}, Fill{96, true}}) {
        UiSlider s;
        for (int i = 0; i < f.ticks; ++i) s.setValue(s.value() + kTick);
        EXPECT_EQ(s.value() >= kDone, f.reaches95) << f.ticks << " ticks give " << s.value();
    }
    struct Set {
        float given, kept;
    };
    for (const Set v : {Set{1.5f, 1.0f}, Set{-0.25f, 0.0f}, Set{0.19f, 0.19f}}) {
        UiSlider s;
        s.setValue(v.given);
        EXPECT_EQ(s.value(), v.kept) << v.given;
    }
}

// ---- scroll view --------------------------------------------------------------

// A 4 x 4 view onto 12 x 12 content: 8 units of travel each way. Its vertical
// position lives in a scrollbar, starting at 1 (top); horizontal starts at 0.
struct ScrollRig {
    TestWorld w;
    Ref<SceneObject> list, content, bar;

    ScrollRig() {
        Game& g = w.game();
        list = g.create("list");
        content = g.create("content", list);
        bar = g.create("bar");
        auto& scrollbar = bar->add<UiScrollbar>();
        // Set before the first step, which places the content from the bar's value.
        scrollbar.setValue(1.0f);
        auto& view = list->add<UiScrollView>();
        view.size = Vec2(4, 4);
        view.contentSize = Vec2(12, 12);
        view.content = content;
        view.verticalScrollbar = scrollbar.refAs<UiScrollbar>();
        w.step();  // places the content: top-left corner showing
    }
    UiScrollView& view() { return list->find<UiScrollView>().get(); }
    // Vertical position as the bar holds it. The content's y follows as 4 - 8 * value: 1 gives -4,
    // 0.75 gives -2 and 0 gives 4.
    float barValue() { return bar->find<UiScrollbar>()->value(); }
};

struct ScrollCase {
    const char* name;
    bool vertical, horizontal;
    Vec2 dragBy;
    float barValue;  // vertical position afterwards
    Vec2 contentAt;  // content's local position afterwards
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class ScrollDrag : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollDrag, MovesTheContentAlongTheAllowedDirections) {
    const ScrollCase& c = GetParam();
    ScrollRig rig;
    // Guards the starting point: the centre of 12-wide content lies (12 - 4) / 2 = 4 to the right
    // of the view's centre and 4 below it when the top-left corner shows.
    ASSERT_EQ(rig.content->localPosition(), Vec3(4, -4, 0));
    rig.view().scrollVertical = c.vertical;
    rig.view().scrollHorizontal = c.horizontal;
    PointerDriver pointer(rig.w);
    pointer.press({0, 0});
    // Points are pointer positions, not steps, and the press was at (0, 0). Dragging up by 2 of 8
    // units takes the bar from 1 to 0.75; dragging up by 20 would give -1.5 and stops at 0.
    pointer.dragAlong({c.dragBy * 0.5f, c.dragBy});
    pointer.release();
    EXPECT_FLOAT_EQ(rig.barValue(), c.barValue) << c.name;
    EXPECT_FLOAT_EQ(rig.content->localPosition().x, c.contentAt.x) << c.name;
    EXPECT_FLOAT_EQ(rig.content->localPosition().y, c.contentAt.y) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ui, ScrollDrag,
    ::testing::Values(ScrollCase{"up by 2 of 8", true, true, {0, 2}, 0.75f, {4, -2}},
                      ScrollCase{"up with scrollVertical off", false, true, {0, 2}, 1.0f, {4, -4}},
                      ScrollCase{"left by 2 of 8", true, true, {-2, 0}, 1.0f, {2, -4}},
                      ScrollCase{"left with scrollHorizontal off", true, false, {-2, 0}, 1.0f, {4, -4}},
                      ScrollCase{"past the end stops at the bottom", true, true, {0, 20}, 0.0f, {4, 4}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return "case" + std::to_string(info.index); });

TEST(ScrollDrag, ContentFollowsItsScrollbarSetByCode) {
    ScrollRig rig;
    rig.bar->find<UiScrollbar>()->setValue(0.5f);
    // The content takes up the new bar value in a frame, so the position is read after a step.
    rig.w.step();
    EXPECT_FLOAT_EQ(rig.content->localPosition().y, 0.0f);
}

// A list parked just below the screen, its top edge showing: a tap in the
// window's letterbox bar under the screen does not scroll it; a drag from its
// visible edge does.
TEST(ScrollDrag, APressBelowTheScreenDoesNotScrollAListParkedThere) {
    ScrollRig rig;
    rig.list->setPosition({0.0f, -6.5f, 0.0f});  // spans y -8.5 to -4.5; the screen ends at -5
    rig.w.step();
    PointerDriver pointer(rig.w);
    // Inside the list's area but below the screen's edge. The drag is 2 units long, so a list that
    // accepted it would end at 0.75.
    pointer.press({0.0f, -5.5f});
    pointer.dragAlong({{0.0f, -4.5f}, {0.0f, -3.5f}});
    pointer.release();
    EXPECT_FLOAT_EQ(rig.barValue(), 1.0f);
    EXPECT_FALSE(rig.w.game().system<UiSelection>().pressed);

    // Between the screen's end at -5 and the list's top at -4.5. The same 2 units now scroll the
    // list.
    pointer.press({0.0f, -4.8f});
    pointer.dragAlong({{0.0f, -3.8f}, {0.0f, -2.8f}});
    pointer.release();
    EXPECT_FLOAT_EQ(rig.barValue(), 0.75f);
}

// ---- one press, two channels ----------------------------------------------------

class IconInList : public ::testing::TestWithParam<bool> {};

TEST_P(IconInList, HitBoxAndScrollViewBothSeeOnePress) {
    const bool lockOnPress = GetParam();
    notes.clear();
    ScrollRig rig;
    // At world (0, 0), inside the view.
    auto icon = pictureAt(rig.w.game(), "icon", {0, 0}, {1, 1}, rig.content);
    icon->add<HitBox>();
    auto& ear = icon->add<IconEar>();
    if (lockOnPress) ear.lockOnPress = rig.view().refAs<UiScrollView>();
    PointerDriver pointer(rig.w);
    pointer.press({0, 0});
    pointer.dragAlong({{0, 1}, {0, 2}});
    pointer.release();
    // One hold comes from each drag point. In the locked run the icon stays put while the pointer
    // moves 2 units away, and the holds and the release still reach it.
    EXPECT_EQ(notes, (std::vector<std::string>{"icon press", "icon hold", "icon hold", "icon release"}));
    EXPECT_EQ(rig.w.game().system<UiSelection>().pressed, icon);
    // The lock set in onPress must take effect on the drag of that same press, so the bar stays at
    // 1.
    EXPECT_FLOAT_EQ(rig.barValue(), lockOnPress ? 1.0f : 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Ui, IconInList, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "LockedAtPress" : "FreeList";
                         });

}  // namespace
