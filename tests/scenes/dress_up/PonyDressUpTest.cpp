/*
 * Drives the dress-up scenes with a simulated pointer and checks how an icon dragged from a
 * category list dresses the pony. The shared fixture opens a scene, taps a category open, presses
 * an icon and holds it through the pony's zoom, then carries the proxy "DragDummy" onto a part of
 * the pony. That order matters: the manager exists once a scene is open, and the parts move while
 * the pony zooms. Expected results are read from the manager, the pony's parts, the stored
 * settings and the log, where a line with "ScriptFault" fails the test. Cases without a manager,
 * or in the make-up scene, build their own world instead of using the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/media/PictureView.h"
#include "platform/input/ViewCamera.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidgets.h"
#include "platform/ui/UiScrollView.h"
#include "scenes/dress_up/Drag3.h"
#include "scenes/dress_up/MakeUpManager.h"
#include "scenes/dress_up/PonyDressUpManager.h"
#include "tests/scenes/dress_up/DressUpScenes.h"

using namespace careday;
using namespace careday::test;

namespace {

// Three frames last 0.05 s, enough for two physics steps of 0.02 s, so the contact is seen
// wherever the steps fall between frames.
constexpr int kFramesOnAPart = 3;  // a frame of 1/60 s may run no physics step

// The accessory scenes, opened and settled.
class PonyAccessories : public ::testing::Test {
protected:
    // May be called again on the same world, as the looping tests do. ASSERT_TRUE returns from
    // this function alone, which must therefore be void.
    void open(const char* scene) {
        useGameScenes(w, {"selection", "MakeUp3"});
        w.open(scene);
        w.seconds(1.1);
        ASSERT_TRUE(PonyDressUpManager::instance);
    }
    // Looks the instance up on every call, so it follows a scene that has been opened again. A
    // reference kept from before the reopening would not.
    PonyDressUpManager& manager() { return PonyDressUpManager::instance.get(); }
    SceneObject& canvas() { return w.get("Canvas"); }
    // The list that holds the icons lies two levels below the panel, and its name is also the name
    // of the pony part it dresses. Category 4, for instance, gives "Glasses". A number outside
    // decogrids makes at() throw.
    const std::string& category(int n) {
        return manager().decogrids.at(static_cast<std::size_t>(n))->childAt(0)->childAt(0)->name();
    }
    // The buttons are named by number, so category 4 is "ButtonGrid/4". The wait lets the panels
    // come to rest, because the icons are pressed afterwards at their positions.
    void openCategory(int n) {
        tapWidget(pointer, childByPath(canvas(), "ButtonGrid/" + std::to_string(n)));
        w.seconds(0.6);
    }
    Ref<SceneObject> item(int n, int index) {
        return manager().decogrids.at(static_cast<std::size_t>(n))->childAt(0)->childAt(0)->childAt(index);
    }
    // Searches the pony chosen now, so a part must be fetched again after another pony or scene
    // has been opened.
    Ref<SceneObject> part(const std::string& name) { return childByPath(manager().CurrentPony.get(), "Rig/" + name); }
    // Presses the item and holds it until the zoom has ended.
    void pickUp(int n, int index) {
        pointer.press(Vec2(item(n, index)->position()));
        pointer.hold(kSecond + 5);
    }
    // Reads the target's position at the call. Use it after pickUp(), because a position taken
    // before the zoom would no longer be where the part is.
    void carryTo(const Ref<SceneObject>& target) {
        pointer.moveTo(Vec2(target->position()));
        pointer.hold(kFramesOnAPart);
    }

    // Must stay declared before the pointer, which is built on it: members are constructed in this
    // order and destroyed in the reverse one.
    TestWorld w;
    PointerDriver pointer{w};
};

TEST_F(PonyAccessories, AnItemDressesOnlyThePartOfItsListsName) {
    open("PrincessDressUp");
    PonyDressUpManager& m = manager();
    openCategory(4);
    ASSERT_EQ(category(4), "Glasses");
    EXPECT_EQ(m.gridNumber, 4);
    ASSERT_TRUE(m.CurrentGrid);
    // Fetched before the press, because the press renames the object after the item's list and
    // "DragDummy" would no longer be its name.
    SceneObject& proxy = w.get("DragDummy");
    pickUp(4, 1);
    EXPECT_EQ(proxy.name(), "Glasses");  // the name of the item's list
    EXPECT_TRUE(proxy.find<HitBox>()->enabled());
    EXPECT_FALSE(m.CurrentGrid->scrollVertical);
    EXPECT_EQ(m.ItemNumber, 1);
    Ref<SceneObject> glasses = part("Glasses");
    Ref<SceneObject> dress = part("Dress");
    EXPECT_TRUE(glasses->childAt(0)->shown());  // the hint hand
    EXPECT_FALSE(dress->childAt(0)->shown());

    // The wrong part comes first, while the proxy still carries the item. After a successful drop
    // the proxy is hidden, and a refusal would prove nothing.
    carryTo(dress);
    EXPECT_FALSE(dress->find<PictureView>()->visible());
    EXPECT_TRUE(proxy.find<PictureView>()->visible());
    carryTo(glasses);
    EXPECT_TRUE(glasses->find<PictureView>()->visible());
    // The icon's index selects the sprite: icon 1 of the list gives GlassesSprites.at(1).
    EXPECT_EQ(glasses->find<PictureView>()->picture, m.GlassesSprites.at(1));
    EXPECT_FALSE(proxy.find<PictureView>()->visible());
    EXPECT_TRUE(proxy.find<HitBox>()->enabled());  // until the release

    pointer.release();
    EXPECT_FALSE(proxy.find<HitBox>()->enabled());
    EXPECT_FALSE(glasses->childAt(0)->shown());
    EXPECT_TRUE(m.CurrentGrid->scrollVertical);
    // The release sends the pony back to its resting pose, so the wait has to cover the whole way
    // before the position is compared.
    w.seconds(1.1);
    EXPECT_TRUE(near(m.CurrentPony->position(), Vec3(-0.54f, -0.19f, 0.0f)));
    EXPECT_TRUE(near(m.CurrentPony->localScale(), Vec3(0.318f)));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// The drop sound's block swallows any failure, not only a script's: the press goes on.
TEST_F(PonyAccessories, AFailingDropSoundLeavesThePressGoingOn) {
    open("PonyAccessories");
    openCategory(4);
    breakDropSound(w.game());
    SceneObject& proxy = w.get("DragDummy");
    pickUp(4, 1);
    EXPECT_EQ(proxy.name(), "Glasses");
    EXPECT_TRUE(proxy.find<HitBox>()->enabled());
    // The picture comes from the icon's first child, not from the icon itself. With the name, the
    // hit box and the zoom it shows that the press did its work despite the failing sound.
    EXPECT_EQ(proxy.find<PictureView>()->picture, item(4, 1)->childAt(0)->find<UiPicture>()->picture);
    EXPECT_TRUE(near(manager().CurrentPony->localPosition(), Vec3(1.0f, -1.55f, 0.0f)));  // the zoom ran
    pointer.release();
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// "PrincessDressUp" without its manager (or with one left from an earlier
// scene): the items still carry the proxy, and nothing zooms.
TEST(PrincessWithoutManager, AnItemIsCarriedAndNothingReachesTheManager) {
    // The fixture cannot serve here, since its open() asserts that a manager exists.
    TestWorld w;
    PointerDriver pointer(w);
    w.codeScenes().add("PrincessDressUp", [](Game& g) {
        g.create("Main Camera")->add<ViewCamera>().zoom = 5.4f;
        Ref<SceneObject> proxy = g.create("DragDummy");
        proxy->setTag("dummy");
        // The proxy starts unseen and with its hit box off, so the visible picture after the press
        // and the disabled box after the release are both the drag script's doing.
        proxy->add<PictureView>().setVisible(false);
        proxy->add<HitBox>().setEnabled(false);
        proxy->add<Drag3>();
        // The parent's name is what the proxy takes over at the press, so this object stands in
        // for a whole category list.
        Ref<SceneObject> list = g.create("Cap");
        Ref<SceneObject> icon = g.create("0", list);
        icon->setTag("tool");
        icon->setPosition(Vec3(-3.0f, 0.0f, 0.0f));
        icon->add<HitBox>();
        g.create("Icon", icon)->add<UiPicture>().picture = g.system<PictureLibrary>().get("Star");
        icon->add<Drag3>().dragged = proxy;
    });
    w.open("PrincessDressUp");
    w.step();
    ASSERT_FALSE(PonyDressUpManager::instance);
    SceneObject& proxy = w.get("DragDummy");
    pointer.press(Vec2(-3.0f, 0.0f));
    EXPECT_EQ(proxy.name(), "Cap");
    EXPECT_TRUE(proxy.find<PictureView>()->visible());
    pointer.moveTo(Vec2(1.0f, 1.0f));
    pointer.release();
    EXPECT_FALSE(proxy.find<HitBox>()->enabled());
    w.seconds(1.0);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// Categories past the fourteen lists zoom by their own row, dress from the
// dresses and show no hand (their panel is missing, which the hand step swallows).
TEST_F(PonyAccessories, ACategoryPastTheListsDressesFromTheDresses) {
    open("PrincessDressUp");
    PonyDressUpManager& m = manager();
    openCategory(1);
    // The lists are numbered 0 to 13, so 14 is the first number past them. It has to be set after
    // the tap, which writes the tapped category's own number, here 1.
    m.gridNumber = 14;
    pickUp(1, 2);
    EXPECT_TRUE(near(m.CurrentPony->localPosition(), Vec3(0.47f, -0.34f, 0.0f)));
    EXPECT_TRUE(near(m.CurrentPony->localScale(), Vec3(1.0f)));
    Ref<SceneObject> dress = part("Dress");
    EXPECT_FALSE(dress->childAt(0)->shown());
    carryTo(dress);
    // The index still counts although the category has no list: icon 2 gives DressSprites.at(2).
    EXPECT_EQ(dress->find<PictureView>()->picture, m.DressSprites.at(2));
    pointer.release();
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

TEST_F(PonyAccessories, OpeningASecondCategoryParksTheFirstBesideIt) {
    open("PrincessDressUp");
    PonyDressUpManager& m = manager();
    openCategory(2);
    // An open category leaves the button grid 1500 units below its marker, so it must come back
    // before another button can be tapped.
    pointer.tapObject("CategoriesButton");
    w.seconds(0.6);
    openCategory(9);
    const Vec3 right = m.RightPos->localPosition();
    EXPECT_TRUE(m.decogrids.at(2)->shown());
    // The first panel stays shown and is merely moved 500 units left of the marker where the
    // second one now stands.
    EXPECT_TRUE(near(m.decogrids.at(2)->localPosition(), right + Vec3(-500.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(near(m.decogrids.at(9)->localPosition(), right));
    EXPECT_TRUE(near(m.buttonGrid->localPosition(), m.Leftpos->localPosition() + Vec3(0.0f, -1500.0f, 0.0f)));
}

// Where the pony stands while an item of the open category is held.
struct ZoomCase {
    const char* scene;
    int category;
    Vec3 position;  // parent-relative
    float scale;
};
// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class AccessoryZoom : public PonyAccessories, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(AccessoryZoom, TheOpenCategoryChoosesThePose) {
    const ZoomCase c = GetParam();
    // Written before the scene opens, because the pony is chosen at the opening.
    w.settings().writeInt("currentPony", 2);
    open(c.scene);
    openCategory(c.category);
    pickUp(c.category, 0);
    SceneObject& pony = manager().CurrentPony.get();
    EXPECT_TRUE(near(pony.localPosition(), c.position)) << pony.localPosition().x << " " << pony.localPosition().y;
    EXPECT_TRUE(near(pony.localScale(), Vec3(c.scale)));
    pointer.release();
}
// The pose depends on scene and category together. Category 0 zooms to 0.576 in "PrincessDressUp"
// but to 1.0 in "PonyAccessories". Categories 6 and 7 of the first scene share a scale, yet y goes
// from -1.78 to 3.16.
INSTANTIATE_TEST_SUITE_P(
    Scenes, AccessoryZoom,
    ::testing::Values(ZoomCase{"PrincessDressUp", 0, {-0.54f, -1.78f, 0.0f}, 0.576f},
                      ZoomCase{"PrincessDressUp", 6, {-0.54f, -1.78f, 0.0f}, 0.576f},
                      ZoomCase{"PrincessDressUp", 7, {-0.54f, 3.16f, 0.0f}, 0.576f},
                      ZoomCase{"PrincessDressUp", 11, {0.51f, 0.0f, 0.0f}, 1.0f},
                      ZoomCase{"PrincessDressUp", 13, {1.0f, -1.55f, 0.0f}, 1.0f},
                      ZoomCase{"PonyAccessories", 0, {1.63f, -1.94f, 0.0f}, 1.0f},
                      ZoomCase{"PonyAccessories", 1, {0.47f, -0.34f, 0.0f}, 1.0f},
                      ZoomCase{"PonyAccessories", 7, {0.51f, 0.0f, 0.0f}, 1.0f},
                      ZoomCase{"PonyAccessories", 12, {1.0f, -1.55f, 0.0f}, 1.0f}));

TEST_F(PonyAccessories, TheSecondSceneShowsTheChosenPonyAndGoesHomeWithoutAnAd) {
    w.settings().writeInt("currentPony", 3);
    open("PonyAccessories");
    PonyDressUpManager& m = manager();
    // Checks the whole list, so a second pony left visible beside number 3 fails as well.
    for (std::size_t i = 0; i < m.Ponies.size(); ++i) EXPECT_EQ(m.Ponies.at(i)->shown(), i == 3) << i;
    EXPECT_EQ(m.CurrentPony, m.Ponies.at(3));
    EXPECT_TRUE(near(m.CurrentPony->position(), Vec3(0.27f, -0.74f, 0.0f)));
    EXPECT_TRUE(near(m.CurrentPony->localScale(), Vec3(0.8f)));
    pointer.tapObject("HomeButton");
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
    EXPECT_EQ(w.settings().readInt("addd"), 0);
}

// The colours an image picture fills with, less the kit's ink and white.
std::set<std::string> fills(Game& game, const Picture& picture) {
    std::ifstream file(game.options().dataDir + "/" + picture.look().imagePath);
    std::stringstream text;
    text << file.rdbuf();
    const std::string svg = text.str();
    std::set<std::string> out;
    // Matches six-digit hex values alone: fill="none" or a three-digit colour is passed over.
    // Being static, the expression is compiled once for all calls.
    static const std::regex fill(R"re(fill="(#[0-9A-Fa-f]{6})")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator(); ++it) {
        std::string colour = (*it)[1];
        // Upper case makes "#4b3550" and "#4B3550" the same colour. The unsigned char parameter
        // keeps toupper away from negative values, for which it is undefined.
        std::transform(colour.begin(), colour.end(), colour.begin(), [](unsigned char c) { return std::toupper(c); });
        if (colour != "#4B3550" && colour != "#FFFFFF") out.insert(colour);
    }
    return out;
}

// "My pony" is the pony of the chooser's card: its coat and hair drawn in the
// colours the chooser's pictures of that pony are drawn in.
TEST_F(PonyAccessories, MyPonyIsThePonyOfTheChoosersCard) {
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        w.settings().writeInt("currentPony", k);
        open("PonyAccessories");
        EXPECT_EQ(manager().CurrentPony, manager().Ponies.at(static_cast<std::size_t>(k)));
        PictureLibrary& pictures = w.game().system<PictureLibrary>();
        const std::string n = std::to_string(k);
        // Pairs a rig part with its card picture, whose name ends in the pony's number. For k = 2,
        // "Body" is compared with "PonyBody2".
        const struct {
            const char* part;
            std::string card;
        } looks[] = {{"Body", "PonyBody" + n}, {"Mane", "PonyMane" + n}, {"PonyTail", "PonyTail" + n}};
        for (const auto& look : looks) {
            const std::set<std::string> rig = fills(w.game(), part(look.part)->find<PictureView>()->picture);
            const std::set<std::string> card = fills(w.game(), pictures.get(look.card));
            // An empty set is contained in any other, so without this check a picture with no
            // colours found would pass the comparison below.
            EXPECT_FALSE(rig.empty()) << look.part;
            // The rig's colours must be a subset of the card's, and the card may use more.
            // std::includes needs sorted ranges, which std::set provides.
            EXPECT_TRUE(std::includes(card.begin(), card.end(), rig.begin(), rig.end()))
                << look.part << " is not in the colours of " << look.card;
        }
    }
}

// A stored number the chooser never wrote (an older version, a hand edit)
// shows the first pony, with one line, and the scene plays on.
TEST_F(PonyAccessories, AStoredPonyOutsideTheListShowsTheFirst) {
    // Six ponies make 0 to 5 valid, so -1 and 6 lie just outside either end, and the last value is
    // the largest 32-bit int.
    for (const int stored : {-1, 6, 2147483647}) {
        SCOPED_TRACE(stored);
        w.settings().writeInt("currentPony", stored);
        // Cleared before the opening, since the whole log is compared with a single expected line
        // and earlier rounds have left theirs.
        w.log().clear();
        open("PonyAccessories");
        EXPECT_EQ(manager().CurrentPony, manager().Ponies.at(0));
        EXPECT_TRUE(manager().CurrentPony->shown());
        EXPECT_EQ(w.log().lines(), std::vector<std::string>{"PonyDressUpManager: stored pony " +
                                                             std::to_string(stored) +
                                                             " is not among the ponies; showing pony 0"});
        openCategory(0);
        pickUp(0, 1);
        carryTo(part(category(0)));
        EXPECT_TRUE(part(category(0))->find<PictureView>()->visible());
        pointer.release();
    }
}

TEST_F(PonyAccessories, HomeFromThePrincessAsksForAnAd) {
    open("PrincessDressUp");
    pointer.tapObject("HomeButton");
    // Read before the next step, so the request is known to be stored at the tap and not by the
    // scene change that follows.
    EXPECT_EQ(w.settings().readInt("addd"), 1);
    w.step();
    EXPECT_EQ(w.sceneName(), "selection");
}

// Every list names its icons "0", "1", "2": a carried cap icon passing over
// the glasses icon of its number is not a drop, only the proxy on the part is.
TEST(MakeUp3Accessories, ACapCarriedAcrossTheGlassesIconFaultsNothing) {
    TestWorld w;
    useGameScenes(w, {"selection", "PrincessDressUp"});
    PointerDriver pointer(w);
    w.open("MakeUp3");
    w.seconds(2.1);
    MakeUpManager& m = MakeUpManager::instance.get();
    Ref<SceneObject> icon = childByPath(w.get("Canvas"), "Accessories/Cap/0");
    Ref<SceneObject> glassesIcon = childByPath(w.get("Canvas"), "Accessories/Glasses/0");
    const Ref<SceneObject> cap = m.CurrentPony->findChild("Cap");
    pointer.press(Vec2(icon->position()));
    pointer.dragAlong({Vec2(glassesIcon->position())}, kFramesOnAPart);
    // Proves that the two icons really overlap here. If the layout kept them apart, the test would
    // pass without trying the case it is meant for.
    ASSERT_TRUE(icon->find<HitBox>()->worldBounds().overlaps(glassesIcon->find<HitBox>()->worldBounds()));
    // Lets the zoom finish before the cap's position is read for the last stretch of the drag.
    pointer.hold(kSecond + 5);
    pointer.dragAlong({Vec2(cap->position())}, kFramesOnAPart);
    EXPECT_TRUE(cap->find<PictureView>()->visible());
    EXPECT_EQ(cap->find<PictureView>()->picture, icon->childAt(0)->find<UiPicture>()->picture);
    pointer.release();
    w.seconds(2.0);
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// Opening one category after another parks each panel where the next one
// opens, icon on icon of the same number: none of that dresses anything.
TEST_F(PonyAccessories, PanelsParkedIconOnIconFaultNothing) {
    for (const char* scene : {"PrincessDressUp", "PonyAccessories"}) {
        SCOPED_TRACE(scene);
        open(scene);
        // The second 0 reopens a panel that has already been parked, which a list of distinct
        // numbers would not try.
        for (const int n : {0, 4, 9, 0}) {
            openCategory(n);
            pointer.tapObject("CategoriesButton");
            w.seconds(0.6);
        }
        // A real drop at the end shows that dressing still works after all the parking, beyond the
        // log staying free of faults.
        openCategory(0);
        pickUp(0, 1);
        carryTo(part(category(0)));
        EXPECT_TRUE(part(category(0))->find<PictureView>()->visible());
        pointer.release();
        w.seconds(1.1);
        EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
    }
}

// In "MakeUp3" the make-up manager's pony zooms and takes the drop.
TEST(MakeUp3Accessories, ACapDroppedOnTheHeadDressesIt) {
    TestWorld w;
    useGameScenes(w, {"selection", "PrincessDressUp"});
    PointerDriver pointer(w);
    w.open("MakeUp3");
    w.seconds(2.1);
    MakeUpManager& m = MakeUpManager::instance.get();
    SceneObject& pony = m.CurrentPony.get();
    Ref<SceneObject> icon = childByPath(w.get("Canvas"), "Accessories/Cap/2");
    pointer.press(Vec2(icon->position()));
    pointer.hold(kSecond + 5);
    EXPECT_TRUE(near(pony.localPosition(), Vec3(0.24f, -3.33f, 0.0f)));
    // The zoom changes x and y and leaves z at 0.576, the depth also found in the resting scale
    // after the release.
    EXPECT_TRUE(near(pony.localScale(), Vec3(0.93f, 0.93f, 0.576f)));
    Ref<SceneObject> glasses = pony.findChild("Glasses");
    Ref<SceneObject> cap = pony.findChild("Cap");
    // The glasses are tried first, while the proxy still carries the cap, to show that a part with
    // another name refuses it.
    pointer.moveTo(Vec2(glasses->position()));
    pointer.hold(kFramesOnAPart);
    EXPECT_FALSE(glasses->find<PictureView>()->visible());
    pointer.moveTo(Vec2(cap->position()));
    pointer.hold(kFramesOnAPart);
    EXPECT_TRUE(cap->find<PictureView>()->visible());
    EXPECT_EQ(cap->find<PictureView>()->picture, icon->childAt(0)->find<UiPicture>()->picture);
    pointer.release();
    w.seconds(1.1);
    EXPECT_TRUE(near(pony.localPosition(), Vec3(0.0f)));
    EXPECT_TRUE(near(pony.localScale(), Vec3(0.334f, 0.334f, 0.576f)));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
