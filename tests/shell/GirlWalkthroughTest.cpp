/*
 * Taps from the home screen through the girl page and chooser into level1, checking the scene
 * after each move and the log for script faults.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/GirlScenes.h"
#include "tests/shell/ShellScene.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"

using namespace careday;
using namespace careday::test;

namespace {

// Only lines containing "ScriptFault" count, so other log lines do not fail the walkthrough.
bool anyFault(const DebugLog& log) { return log.containsPart("ScriptFault"); }

TEST(GirlWalkthroughTest, FromTheFirstSceneIntoTheHairSalon) {
    TestWorld w;
    useGirlScenes(w, {"level1"});
    PointerDriver pointer(w, kFrame);
    w.game().start();
    w.step(1, kFrame);
    ASSERT_EQ(w.sceneName(), "MainMenu") << ::testing::PrintToString(w.log().lines());

    // The pony home screen's girl button leads into the girl flow.
    pointer.tapObject("GirlSalonButton");
    ASSERT_TRUE(reaches(w, "MainPage"));
    pointer.tapObject("PlayButton");
    ASSERT_TRUE(reaches(w, "selectionGirl"));
    // Next does nothing until a girl is chosen.
    pointer.tapObject("NextButton");
    // A step passes before the check, so a load wrongly started by the tap has a frame to show.
    w.step(1, kFrame);
    EXPECT_EQ(w.sceneName(), "selectionGirl");
    pointer.tapObject("3");
    pointer.tapObject("NextButton");
    EXPECT_TRUE(reaches(w, "level1"));
    EXPECT_FALSE(anyFault(w.log())) << ::testing::PrintToString(w.log().lines());
}

}  // namespace
