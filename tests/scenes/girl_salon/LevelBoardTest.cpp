// The girl level board "selectionPage": each picture card leads to its level;
// a level the data does not have yet writes one debug line and the board stays.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiWidgets.h"
#include "tests/support/DataScenes.h"
#include "tests/support/PointerDriver.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Card {
    const char* button;
    const char* scene;
};

// Every girl level no other button leads to, and not "level1".
const Card kCards[] = {
    {"HairStyleButton", "HairStyle"}, {"SpaButton", "level3"},       {"NailSpaButton", "Level3"},
    {"TailorButton", "level4"},       {"MakeUpButton", "level5"},    {"HomeButton", "MainPage"},
    {"BackButton", "selectionGirl"},
};

TEST(LevelBoardTest, EachCardLeadsToItsLevelOrSaysItIsNotThereYet) {
    for (const Card& card : kCards) {
        SCOPED_TRACE(card.button);
        TestWorld w;
        auto data = useDataScenes(w);
        PointerDriver pointer(w, kFrame);
        w.open("selectionPage");
        ASSERT_EQ(w.sceneName(), "selectionPage");
        // Pictures only: nothing on the board is text a child must read.
        for (SceneObject* root : w.game().roots())
            root->walk([](SceneObject& o) { EXPECT_FALSE(o.find<UiLabel>()) << o.name(); });
        const std::size_t linesBefore = w.log().lines().size();
        pointer.tapObject(card.button);
        w.step(1, kFrame);
        if (data->has(card.scene)) {
            EXPECT_EQ(w.sceneName(), card.scene);
        } else {
            EXPECT_EQ(w.sceneName(), "selectionPage");
            ASSERT_EQ(w.log().lines().size(), linesBefore + 1);
            EXPECT_TRUE(w.log().containsPart(std::string("\"") + card.scene + "\""));
        }
    }
}

}  // namespace
