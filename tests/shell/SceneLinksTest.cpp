/*
 * Keeps one table of the ways between scenes and checks it from two sides. The parameterised test
 * opens the start scene of each row without a walkthrough, taps the named object and waits for the
 * target scene. The other test opens no scene: it compares the names in the table with the scene
 * index and searches the table from MainMenu for scenes that no chain of ways reaches. A new scene
 * in the index therefore fails here until kWays has a row leading to it from a scene already
 * reached.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/data/SceneLoader.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiWidget.h"
#include "tests/shell/PonyScenes.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Used where a scene loads itself again, as a limit in frames: 3.0 seconds at 1/60 each is about
// 180 steps.
constexpr double kLongestWait = 3.0;  // seconds any button takes to change scene

// One way between two scenes: in `from`, after `settle` seconds, a tap on the
// object at `press` (a path of names from a top-level object) opens `to`.
// A row with `walkthrough` set is a way that opens only at the end of a
// scene's play; the named walkthrough test plays it, so it is not played here.
struct Way {
    const char* from;
    // May be null only in a row with a walkthrough, because the played test turns it into a string
    // to search for.
    const char* press;
    const char* to;
    // Seconds the scene runs before the tap. The pony card in selection asks for 2.0 instead of
    // the default.
    double settle = 0.5;
    // Rows are filled by position, so a row naming a walkthrough must also spell out settle; the
    // 0.0 there is never used, as such rows are not played.
    const char* walkthrough = nullptr;
};

// Scene names are compared letter for letter, and several differ only in case: selection and
// Selection, level3 and Level3, level4 and Level4 are separate scenes with their own rows. A slip
// in case can still name an indexed scene, so the index check alone would not catch it.
const Way kWays[] = {
    {"MainMenu", "Canvas/ButtonParent/PlayButton", "selection"},
    {"MainMenu", "Canvas/ButtonParent/GirlSalonButton", "MainPage"},
    {"MainMenu", "Canvas/ButtonParent/PlaygroundButton", "PlayGround"},
    {"MainMenu", "Canvas/ButtonParent/HorseHouseButton", "Level4"},
    {"MainMenu", "Canvas/ButtonParent/StableButton", "Level5"},
    {"selection", "Canvas/Scroll View/Content/PonyCard1/1", "Level1", 2.0},
    {"selection", "Canvas/HomeButton", "MainMenu"},
    {"MainPage", "Canvas/PlayButton", "selectionGirl"},
    {"selectionGirl", "Canvas/HomeButton", "MainPage"},
    {"selectionGirl", "Canvas/PageButton", "selectionPage"},
    {"selectionPage", "Canvas/HairStyleButton", "HairStyle"},
    {"selectionPage", "Canvas/SpaButton", "level3"},
    {"selectionPage", "Canvas/NailSpaButton", "Level3"},
    {"selectionPage", "Canvas/TailorButton", "level4"},
    {"selectionPage", "Canvas/HomeButton", "MainPage"},
    {"selectionPage", "Canvas/BackButton", "selectionGirl"},
    {"MainMenu", "Canvas/AdChoicesButton", "ConsentScene"},
    {"ConsentScene", "Canvas/Back", "MainMenu"},
    {"Level1", "Canvas/Navigation/HomeButton", "selection"},
    {"Level1", "Canvas/Navigation/StyleOnlyButton", "Level1"},
    {"Level1", "Canvas/Navigation/NextButton", "DressUp"},
    {"Level1B", "Canvas/Navigation/HomeButton", "selection"},
    {"Level1B", "Canvas/Navigation/NextButton", "DressUp"},
    {"Level1", nullptr, "Level1B", 0.0, "StylingWalkthroughTest.FromTheSalonThroughStylingToTheDressUp"},
    {"Level1", nullptr, "Level2", 0.0,
     "HoofWalkthrough.FromTheSalonsHoofButtonThroughWashMaskAndHoofCareBackToTheSalon"},
    {"Level2", "Canvas/SalonButton", "Level1"},
    {"Level2C", "Canvas/Navigation/HomeButton", "selection"},
    {"Level2C", "Canvas/Navigation/AgainButton", "Level2C"},
    {"level4", "Canvas/DecoPanel/DecoRow/SpaButton", "Level2C", 0.0,
     "TailoringWalkthroughTest.FromTheFirstSceneTheDressIsSewnDecoratedAndTheSpaButtonOpensTheHandSpa"},
    {"PlayGround", "Canvas/NextButton", "EatingLevel", 0.0,
     "PlaygroundWalkthroughTest.FromTheHomeScreenThroughFourThrowsToTheNextButton"},
    {"PlayGround", "Canvas/HomeButton", "MainMenu"},
    {"PlayGround", nullptr, "Riding", 0.0, "PlaygroundWalkthroughTest.TheRidingButtonsStoreTheirBackground"},
    {"Riding", "Main Camera/Canvas/HomeButton", "selection"},
    {"EatingLevel", "Canvas/HomeButton", "MainMenu"},
    {"EatingLevel", "Canvas/BackButton", "PlayGround"},
    {"EatingLevel", "Canvas/NextButton", "WashroomSpa"},
    {"EatingLevel", "TableCanvas/HomeButton", "Selection", 0.0,
     "FeedingWalkthrough.TheMilkIsMadeByHandAndTheTableLayoutLeadsOnToThePonyChooser"},
    {"Selection", "Canvas/PonyButton", "selection"},
    {"Selection", "Canvas/HomeButton", "MainMenu"},
    {"WashroomSpa", "Main Camera/Canvas/HomeButton", "MainMenu"},
    {"Level1", "Canvas/Navigation/TeethButton", "BrushLevel"},
    {"BrushLevel", "Canvas/HomeButton", "MainMenu"},
    {"BrushLevel", "Canvas/BackButton", "Level1"},
    {"BrushLevel", nullptr, "comotLevel", 0.0,
     "CareDay.FromThePlaygroundThroughFeedingBathAndBrushingToTheToilet"},
    {"comotLevel", "Canvas/HomeButton", "MainMenu"},
    {"comotLevel", "Canvas/BackButton", "WashroomSpa"},
    {"DressUp", "Canvas/HomeButton", "MainMenu"},
    {"DressUp", "Canvas/NextButton", "MakeUp"},
    {"DressUp", "Canvas/ChooserButton", "MakeUpChooser"},
    {"MakeUpChooser", "Canvas/PonyMakeUpButton", "MakeUp"},
    {"MakeUpChooser", "Canvas/GirlMakeUpButton", "MakeUp2"},
    {"MakeUp", "Canvas/HomeButton", "selection"},
    {"MakeUp", "Canvas/NextButton", "PrincessDressUp"},
    {"MakeUp", "Canvas/BackButton", "DressUp"},
    {"MakeUp2", "Canvas/BackButton", "MakeUpChooser"},
    {"MakeUp3", "Canvas/BackButton", "MakeUp"},
    {"PrincessDressUp", "Canvas/MyPonyButton", "PonyAccessories"},
    {"PrincessDressUp", "Canvas/NextButton", "MakeUp3"},
    {"PonyAccessories", "Canvas/HomeButton", "selection"},
    {"level1", "Canvas/LevelUp/HomeButton", "MainPage", 0.0,
     "HairSalonWalkthroughTest.FromTheFirstSceneThroughTheWholeSalonToItsLevelUpPanel"},
    {"selectionGirl", nullptr, "level1", 0.0, "GirlWalkthroughTest.FromTheFirstSceneIntoTheHairSalon"},
    {"HairStyle", "Canvas/HomeButton", "MainPage"},
    {"HairStyle", "Canvas/BoardButton", "selectionPage"},
    {"Level4", nullptr, "Level4B", 0.0,
     "HouseWalkthrough.FromTheHomeScreenTheHouseIsBuiltPaintedAndDecoratedThenTheShedAndTheHorse"},
    {"Level4", "Canvas/LowerButton", "selection"},
    {"Level4B", "Canvas/HomeButton", "selection"},
    {"Level4B", "Canvas/ReplayButton", "Level4"},
    {"Level5", "Canvas/HomeButton", "MainMenu"},
    {"level3", "Canvas/HomeButton", "MainPage"},
    {"level3", "Canvas/NextButton", "level4"},
    {"Level3", "Canvas/HomeButton", "MainPage"},
    {"level3", nullptr, "leve3B", 0.0,
     "SpaWalkthroughTest.FiveNailSpaThroughTheFacePassesAndTheStripsToTheClosingScene"},
    {"leve3B", "Canvas/HomeButton", "MainPage"},
    {"leve3B", "Canvas/NextButton", "level4"},
    {"level4", "Canvas/CornerHomeButton", "MainPage"},
    {"level4", "Canvas/LevelUp/Panel/HomeButton", "MainPage", 0.0,
     "TailoringWalkthroughTest.FromTheFirstSceneToTheLevelUpPanelThenRetryAndTheHomePage"},
    {"selectionPage", "Canvas/MakeUpButton", "level5"},
    {"level5", "Canvas/HomeButton", "MainPage"},
    {"level5", "Canvas/BoardButton", "selectionPage"},
    {"level5", "Canvas/LevelUp/LevelUpHome", "MainPage", 0.0,
     "MakeUpWalkthroughTest.FromTheFirstSceneEveryCategoryRubbedInLensesAStoneAndTheLevelUpPanel"},
};

// Climbs from the object to its top-level parent, putting each name in front: a HomeButton under
// Navigation under Canvas gives "Canvas/Navigation/HomeButton".
std::string pathOf(const SceneObject& o) {
    std::string path = o.name();
    for (Ref<SceneObject> p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The object at the path in the scene now open (the kept objects of the first
// scene come first in scene order, so a plain name could find one of theirs).
SceneObject* objectAt(Game& game, const std::string& path) {
    // The last name is compared first, so the full path is built only for objects that could
    // match. For a path without a slash, find_last_of gives npos, and npos + 1 wraps to 0, which
    // leaves the whole path as the name. If two objects share a path, the first in scene order is
    // returned.
    for (SceneObject* o : game.sceneOrder())
        if (o->name() == path.substr(path.find_last_of('/') + 1) && pathOf(*o) == path) return o;
    return nullptr;
}

// Where a tap on the object lands, as PointerDriver::whereIs finds it.
Vec2 tapPoint(SceneObject& o) {
    // The order decides for an object that has both: the hit box wins over the widget, and the
    // bare position is the last resort.
    if (auto box = o.find<HitBox>()) return box->worldBounds().centre();
    if (auto widget = o.find<UiWidget>()) return widget->worldCentre();
    return Vec2(o.position());
}

// The scene names of the game's scene index.
std::vector<std::string> indexedScenes(TestWorld& w) {
    // Reads the index with a loader of its own, so the world needs no scene provider for this.
    SceneLoader loader(w.game().options().dataDir);
    return loader.sceneNames();
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Way; failures
// then show the row in words instead of raw bytes. The null check matters because streaming a null
// char pointer is undefined.
void PrintTo(const Way& way, std::ostream* os) { *os << way.from << " -> " << (way.press ? way.press : "(play)") << " -> " << way.to; }

// The rows played here: those that need no walkthrough.
std::vector<Way> playedWays() {
    // Leaving out the walkthrough rows also keeps null press paths away from the played test.
    std::vector<Way> out;
    for (const Way& way : kWays)
        if (!way.walkthrough) out.push_back(way);
    return out;
}

class SceneLinks : public ::testing::TestWithParam<Way> {};

TEST_P(SceneLinks, TheButtonLeadsWhereItSays) {
    const Way& way = GetParam();
    TestWorld w;
    useGameScenes(w);
    PointerDriver pointer(w, kFrame);
    w.open(way.from);
    // Confirms the start scene really opened, so a later failure speaks of the button and not of a
    // missing scene.
    ASSERT_EQ(w.sceneName(), way.from);
    w.seconds(way.settle, kFrame);
    SceneObject* button = objectAt(w.game(), way.press);
    ASSERT_NE(button, nullptr) << "no " << way.press;
    // A tap goes to a point, not to an object, so a hidden button is reported here rather than as
    // a way that does not open.
    ASSERT_TRUE(button->shown()) << way.press << " is hidden";
    pointer.tap(tapPoint(*button));
    // Level1's StyleOnlyButton and Level2C's AgainButton lead back to their own scene. The scene
    // name is the same before and after, so it cannot prove the load; the old button disappearing
    // does.
    if (std::string(way.to) == way.from) {
        // Again loads the scene anew: its objects are new ones. A new one
        // may take the old one's memory, so the old one's handle tells.
        const Ref<SceneObject> pressed = button->ref();
        for (int f = 0; f < static_cast<int>(kLongestWait / kFrame) && pressed.present(); ++f) w.step(1, kFrame);
        EXPECT_FALSE(pressed.present()) << "the scene was not loaded again";
        // The path is looked up afresh, because the earlier pointer belongs to the scene that was
        // unloaded.
        EXPECT_NE(objectAt(w.game(), way.press), nullptr) << "no " << way.press << " after loading again";
    }
    EXPECT_TRUE(reaches(w, way.to));
    EXPECT_FALSE(w.log().containsPart("ScriptFault")) << ::testing::PrintToString(w.log().lines());
}

// Parameter names must be unique and may hold only letters, digits and underscores. The index
// gives the first, the replacement below the second: the first row becomes
// "0_MainMenu_to_selection". The index counts played rows only, so a row inserted in the table
// renumbers the tests after it.
std::string wayName(const ::testing::TestParamInfo<Way>& info) {
    std::string name = std::to_string(info.index) + "_" + info.param.from + "_to_" + info.param.to;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, SceneLinks, ::testing::ValuesIn(playedWays()), wayName);

TEST(SceneLinksTest, EverySceneIsReachedFromTheFirstSceneAndEveryRowNamesIndexedScenes) {
    TestWorld w;
    const std::vector<std::string> scenes = indexedScenes(w);
    const std::set<std::string> indexed(scenes.begin(), scenes.end());
    ASSERT_TRUE(indexed.count("MainMenu"));
    // Both ends of each row are checked, walkthrough rows included, so a misspelt scene is caught
    // even where no tap is played.
    for (const Way& way : kWays) {
        EXPECT_TRUE(indexed.count(way.from)) << way.from;
        EXPECT_TRUE(indexed.count(way.to)) << way.to;
    }
    // Breadth-first search over the table. A name enters the queue only when insert reports it as
    // new, so circles such as MainMenu to selection and back come to an end.
    std::set<std::string> reached{"MainMenu"};
    std::deque<std::string> open{"MainMenu"};
    while (!open.empty()) {
        // Copied, not referenced, since pop_front destroys the element.
        const std::string at = open.front();
        open.pop_front();
        // Walkthrough rows count as ways here too; level1, for one, is entered only by such a row.
        for (const Way& way : kWays)
            if (at == way.from && reached.insert(way.to).second) open.push_back(way.to);
    }
    // Rows out of a scene that is itself never reached do not help: the chain has to start at
    // MainMenu.
    for (const std::string& name : scenes)
        EXPECT_TRUE(reached.count(name)) << "no way leads to \"" << name << "\": add its ways in and out to kWays";
}

}  // namespace
