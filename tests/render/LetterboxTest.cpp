/*
 * Checks how the game's fixed-shape picture is fitted into a window of another shape, and how a
 * window point is turned back into game pixels.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Letterbox.h"

namespace careday {
void PrintTo(const Letterbox& b, std::ostream* os) {
    *os << b.width << "x" << b.height << " at " << b.x << ", " << b.y;
}
}  // namespace careday

using namespace careday;

namespace {

struct FitRow {
    const char* what;
    int windowWidth, windowHeight;
    Letterbox expected;
};

// The game's screen is 1280 x 720 throughout.
const FitRow kFitRows[] = {
    {"the same size fills the window", 1280, 720, {0, 0, 1280, 720}},
    {"half the size, scaled down", 640, 360, {0, 0, 640, 360}},
    {"a square window: bars above and below", 800, 800, {0, 175, 800, 450}},
    {"a wide window: bars left and right", 2000, 720, {360, 0, 1280, 720}},
    {"a tall phone held upright", 720, 1280, {0, 437, 720, 405}},
    {"larger than the game: scaled up", 2560, 1600, {0, 80, 2560, 1440}},
    {"a window squashed to nothing still shows a pixel", 0, 0, {0, 0, 1, 1}},
};

void PrintTo(const FitRow& row, std::ostream* os) { *os << row.what; }

class LetterboxFit : public ::testing::TestWithParam<FitRow> {};

TEST_P(LetterboxFit, KeepsTheGamesShapeCentred) {
    EXPECT_EQ(Letterbox::fit(GetParam().windowWidth, GetParam().windowHeight, 1280, 720), GetParam().expected)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit, ::testing::ValuesIn(kFitRows));

TEST(Letterbox, MapsWindowPointsToGamePixels) {
    const Letterbox box = Letterbox::fit(800, 800, 1280, 720);
    EXPECT_EQ(box.toGame({0.0f, 175.0f}, 1280, 720), Vec2(0.0f, 0.0f));
    // The bar comes off before scaling: (400 - 175) / 0.625 = 360.
    EXPECT_EQ(box.toGame({400.0f, 400.0f}, 1280, 720), Vec2(640.0f, 360.0f));
    EXPECT_EQ(box.toGame({800.0f, 625.0f}, 1280, 720), Vec2(1280.0f, 720.0f));
    // In a bar: off the game's screen.
    EXPECT_LT(box.toGame({400.0f, 10.0f}, 1280, 720).y, 0.0f);
}

}  // namespace
