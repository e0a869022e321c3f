/*
 * Compares two ways of asking which pixels a quad covers: runs computed for a row at once, and a
 * test of each pixel centre. Each quad is tried over 64 rows, and any difference in a single pixel
 * fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/FramePainter.h"

using namespace careday;

namespace {

struct QuadCase {
    const char* name;
    ShapeCorners corners;
};
void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.name; }

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// EdgesOnPixelCentres puts its sides exactly on the sampled points, where both ways must break
// ties alike. MirroredView goes round in the opposite sense to it. FlatLine has no area, and a NaN
// corner makes ordered comparisons with it false.
const QuadCase kQuads[] = {
    {"TurnedView", rotatedBoxCorners({41.3f, 30.7f}, {50.0f, 26.0f}, 23.0f)},
    {"MirroredView", {{{70.0f, 50.0f}, {12.0f, 44.0f}, {18.5f, 8.0f}, {76.5f, 14.0f}}}},
    {"SteepSliver", rotatedBoxCorners({40.0f, 30.0f}, {70.0f, 1.5f}, 87.0f)},
    {"EdgesOnPixelCentres", {{{10.5f, 40.5f}, {60.5f, 40.5f}, {60.5f, 10.5f}, {10.5f, 10.5f}}}},
    {"OffTheRow", rotatedBoxCorners({-30.0f, 30.0f}, {20.0f, 20.0f}, 45.0f)},
    {"FlatLine", {{{5.0f, 5.0f}, {70.0f, 55.0f}, {70.0f, 55.0f}, {5.0f, 5.0f}}}},
    {"NoNumberCorner", {{{kNan, 5.0f}, {70.0f, 5.0f}, {70.0f, 55.0f}, {5.0f, 55.0f}}}},
};

class QuadRuns : public ::testing::TestWithParam<QuadCase> {};

// Row by row the runs hold exactly the pixels whose centres the quad holds
// when each is asked, for whole rows and for runs that start inside them.
TEST_P(QuadRuns, AgreeWithAskingEachPixel) {
    const ShapeCorners& q = GetParam().corners;
    // Reused for every row, so insideQuadRuns has to replace the old contents and not add to them.
    std::vector<PixelRun> runs;
    for (int y = 0; y < 64; ++y)
        for (const auto& [first, end] : {PixelRun{0, 80}, PixelRun{23, 57}}) {
            insideQuadRuns(q, y, first, end, runs);
            std::string byRuns(static_cast<std::size_t>(end - first), '.'), byPixel = byRuns;
            int last = first;
            for (const auto& [from, to] : runs) {
                // Runs may touch but not overlap, and none may be empty. This is asserted before
                // marking, because a run outside the range would index past the string.
                ASSERT_TRUE(from >= last && from < to && to <= end) << "runs out of order in row " << y;
                last = to;
                for (int x = from; x < to; ++x) byRuns[static_cast<std::size_t>(x - first)] = '#';
            }
            for (int x = first; x < end; ++x)
                if (insideQuad(q, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                    byPixel[static_cast<std::size_t>(x - first)] = '#';
            ASSERT_EQ(byRuns, byPixel) << "row " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Views, QuadRuns, ::testing::ValuesIn(kQuads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
