/*
 * Compares two ways of asking which pixels of a row a mask mode lets show: as runs of pixels and
 * one pixel at a time. Each setup places its masks in a fresh world, a snapshot is taken of them,
 * and both answers are painted into strings that must be equal. The per-pixel answer serves as the
 * reference for the runs. A last test covers a request that goes past the given columns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/RevealMask.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

struct MaskSetup {
    const char* name;
    std::function<void(Game&)> add;
};
void PrintTo(const MaskSetup& s, std::ostream* os) { *os << s.name; }

// Puts one mask on its own object, with the turn in degrees about z. The reference it returns lets
// a setup change what has no parameter here, such as the offset or the draw orders.
RevealMask& mask(Game& g, MaskShape shape, Vec2 at, Vec2 size, float turn = 0.0f, Vec2 scale = Vec2(1.0f)) {
    auto o = g.create("Mask");
    o->setPosition(Vec3(at.x, at.y, 0.0f));
    o->setLocalRotation(Vec3(0.0f, 0.0f, turn));
    o->setLocalScale(Vec3(scale.x, scale.y, 1.0f));
    auto& m = o->add<RevealMask>();
    m.shape = shape;
    m.size = size;
    return m;
}

const MaskSetup kMaskSetups[] = {
    {"Box", [](Game& g) { mask(g, MaskShape::box, {0.1f, 0.0f}, {1.0f, 1.0f}); }},
    {"TurnedStretchedBox", [](Game& g) { mask(g, MaskShape::box, {-0.2f, 0.3f}, {1.5f, 0.4f}, 30.0f, {1.3f, 0.7f}); }},
    {"Ellipse", [](Game& g) { mask(g, MaskShape::ellipse, {0.3f, -0.2f}, {1.2f, 0.8f}); }},
    {"EllipseTurnedSteeply", [](Game& g) { mask(g, MaskShape::ellipse, {-0.74f, 0.594f}, {0.526f, 0.46f}, -84.106f); }},
    {"EllipseTurnedHalfWay", [](Game& g) { mask(g, MaskShape::ellipse, {0.22f, 0.5f}, {0.594f, 0.46f}, 180.0f); }},
    {"MirroredWithOffset",
     [](Game& g) { mask(g, MaskShape::ellipse, {0.0f, 0.0f}, {0.9f, 0.6f}, 12.0f, {-1.0f, 1.0f}).offset = {0.4f, 0.1f}; }},
    {"Overlapping",
     [](Game& g) {
         mask(g, MaskShape::ellipse, {-0.5f, 0.0f}, {1.0f, 1.0f});
         mask(g, MaskShape::ellipse, {0.1f, 0.1f}, {1.0f, 0.7f}, 40.0f);
         mask(g, MaskShape::box, {1.2f, -0.4f}, {0.6f, 0.6f}, 10.0f);
     }},
    {"Flattened", [](Game& g) { mask(g, MaskShape::box, {0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, {0.0f, 1.0f}); }},
    {"ShapeWithNoArea", [](Game& g) { mask(g, MaskShape::ellipse, {0.0f, 0.0f}, {0.0f, 1.0f}); }},
    {"OtherDrawOrdersOnly",
     [](Game& g) {
         auto& m = mask(g, MaskShape::box, {0.0f, 0.0f}, {2.0f, 2.0f});
         // The test asks for draw order 3, so a mask for order 5 alone must have no effect,
         // although it covers a good part of the rows.
         m.fromDrawOrder = 5;
         m.toDrawOrder = 5;
     }},
};

class MaskRuns : public ::testing::TestWithParam<MaskSetup> {};

// Along every row, the runs agree pixel for pixel with asking each pixel,
// in both modes, for whole rows and for runs that start and end inside them.
TEST_P(MaskRuns, AgreeWithAskingEachPixel) {
    TestWorld world;
    GetParam().add(world.game());
    const MaskSnapshot masks(world.game());
    constexpr int kWidth = 240, kHeight = 120;
    constexpr float kUnitsPerPixel = 1.0f / 48.0f;
    std::vector<float> worldX(kWidth);
    // Samples lie at pixel centres: 240 pixels of 1/48 make 5 units, from -2.5 to 2.5, and the
    // first centre is at about -2.49.
    for (int x = 0; x < kWidth; ++x) worldX[x] = -2.5f + (static_cast<float>(x) + 0.5f - 0.0f) * kUnitsPerPixel;
    // A whole row, a part of one and a single pixel; the ends are exclusive.
    const std::pair<int, int> asked[] = {{0, kWidth}, {37, 181}, {100, 101}};
    // One vector serves all the calls, so shownRuns has to replace what the last call left in it;
    // old runs would show up as out of order or as wrongly marked pixels.
    std::vector<std::pair<int, int>> runs;
    for (const MaskMode mode : {MaskMode::insideMasks, MaskMode::outsideMasks, MaskMode::none})
        for (int y = 0; y < kHeight; ++y) {
            // Row 0 is the top one: y falls from just under 1.25 to just above -1.25.
            const float worldY = 1.25f - (static_cast<float>(y) + 0.5f) * kUnitsPerPixel;
            for (const auto& [first, end] : asked) {
                masks.shownRuns(mode, 3, worldX, worldY, first, end, runs);
                std::string byRuns(static_cast<std::size_t>(end - first), '.'), byPixel = byRuns;
                int last = first;
                for (const auto& [from, to] : runs) {
                    // Runs are half open, not empty, in rising order and within the asked range.
                    // This must be an ASSERT, since a run outside the range would make the loop
                    // below write past the string.
                    ASSERT_TRUE(from >= last && from < to && to <= end) << "runs out of order in row " << y;
                    last = to;
                    for (int x = from; x < to; ++x) byRuns[static_cast<std::size_t>(x - first)] = '#';
                }
                for (int x = first; x < end; ++x)
                    if (masks.allows(mode, 3, Vec2(worldX[x], worldY))) byPixel[static_cast<std::size_t>(x - first)] = '#';
                ASSERT_EQ(byRuns, byPixel) << "row " << y << ", mode " << static_cast<int>(mode);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskRuns, ::testing::ValuesIn(kMaskSetups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaskRunsRow, RefusesPixelsBeyondItsWorldColumns) {
    TestWorld world;
    const MaskSnapshot masks(world.game());
    const std::vector<float> worldX(10, 0.0f);
    std::vector<std::pair<int, int>> runs;
    // Ten columns end at index 9, so an end of 11 asks for pixel 10 as well. The range is checked
    // even though the world has no masks.
    EXPECT_THROW(masks.shownRuns(MaskMode::insideMasks, 0, worldX, 0.0f, 4, 11, runs), std::out_of_range);
}

}  // namespace
