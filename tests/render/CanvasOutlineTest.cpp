/*
 * Checks that an inner outline lies wholly inside its shape, is as thick as asked and leaves out
 * edges made only by the canvas cutting the shape. The table test paints each shape twice, once
 * filled and once outlined, and compares the two canvases pixel by pixel. The other tests look at
 * single pixels around plain boxes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Canvas.h"

namespace careday {
// Shared with the canvas tests, which define it.
void PrintTo(const CanvasColor& c, std::ostream* os);
}  // namespace careday

using namespace careday;

namespace {

constexpr CanvasColor kClear{0, 0, 0, 0};
constexpr CanvasColor kRed{255, 0, 0, 255};

struct OutlineRow {
    const char* what;
    ShapeStyle style;
    ShapeCorners corners;
};

// The star's points are fractions of its box around the centre: 0.5 of 34 puts the tips at 3 and
// 37, within the canvas. Its notches test corners that bend inwards.
const OutlineRow kOutlineRows[] = {
    {"a square", DrawShape::rectangle, rotatedBoxCorners({20, 20}, {24, 24}, 0.0f)},
    {"a turned ellipse", DrawShape::ellipse, rotatedBoxCorners({20, 20}, {30, 14}, 35.0f)},
    {"a rounded box", ShapeStyle(DrawShape::roundedRectangle, 0.4f), rotatedBoxCorners({20, 20}, {30, 20}, 10.0f)},
    {"a hollow star", ShapeStyle::polygonOf({{0, 0.5f}, {0.1f, 0.1f}, {0.5f, 0}, {0.1f, -0.1f}, {0, -0.5f},
                                             {-0.1f, -0.1f}, {-0.5f, 0}, {-0.1f, 0.1f}}),
     rotatedBoxCorners({20, 20}, {34, 34}, 0.0f)},
};

void PrintTo(const OutlineRow& row, std::ostream* os) { *os << row.what; }

class InnerOutline : public ::testing::TestWithParam<OutlineRow> {};

// The line lies on the shape's own pixels, and a band of them at that.
TEST_P(InnerOutline, StaysWithinTheFill) {
    Canvas fill(40, 40), line(40, 40);
    fill.clear(kClear);
    line.clear(kClear);
    fill.fillShape(GetParam().style, GetParam().corners, kRed);
    line.innerOutlineShape(GetParam().style, GetParam().corners, 2.0f, kRed);
    int lined = 0, filled = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (line.pixel(x, y) == kRed) {
                ++lined;
                ASSERT_EQ(fill.pixel(x, y), kRed) << GetParam().what << " at " << x << ", " << y;
            }
            filled += fill.pixel(x, y) == kRed;
        }
    // A missing line would pass the loop above, and so would a solid fill; these two bounds rule
    // out both.
    EXPECT_GT(lined, 0) << GetParam().what;
    EXPECT_LT(lined, filled) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Shapes, InnerOutline, ::testing::ValuesIn(kOutlineRows));

TEST(InnerOutline, IsAsThickAsAsked) {
    Canvas c(40, 40);
    c.clear(kClear);
    // Pixels 10..29 on both axes.
    c.innerOutlineShape(DrawShape::rectangle, rotatedBoxCorners({20, 20}, {20, 20}, 0.0f), 3.0f, kRed);
    // The left band is 10 to 12 and the bottom band 27 to 29, so 13 and 26 are the first clear
    // pixels inside.
    for (int x : {10, 11, 12}) EXPECT_EQ(c.pixel(x, 20), kRed) << x;
    EXPECT_EQ(c.pixel(13, 20), kClear);
    EXPECT_EQ(c.pixel(20, 27), kRed);
    EXPECT_EQ(c.pixel(20, 26), kClear);
    EXPECT_EQ(c.pixel(9, 20), kClear) << "nothing outside the shape";
}

// A shape running off the canvas has no line where the canvas cuts it.
TEST(InnerOutline, NoLineAlongTheCanvasEdge) {
    Canvas c(40, 40);
    c.clear(kClear);
    // The box reaches from 10 to 50 and the canvas ends at 40, so only its left and top edges are
    // in view.
    c.innerOutlineShape(DrawShape::rectangle, rotatedBoxCorners({30, 30}, {40, 40}, 0.0f), 2.0f, kRed);
    EXPECT_EQ(c.pixel(39, 30), kClear);
    EXPECT_EQ(c.pixel(30, 39), kClear);
    EXPECT_EQ(c.pixel(10, 30), kRed) << "its own edge keeps its line";
    EXPECT_EQ(c.pixel(30, 10), kRed);
}

}  // namespace
