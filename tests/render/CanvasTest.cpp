/*
 * Paints small canvases with shapes, labels and images, then compares single pixels, the bounds of
 * what changed or the whole buffer with values worked out by hand or painted a second way. Many
 * tests walk a table of rows and start each row on a freshly cleared canvas, so no row can disturb
 * the next. Points are in pixels with y down, and pixel n has its centre at n + 0.5; whether that
 * centre lies inside a shape decides the expected colour. Tests that measure lettering skip
 * themselves when drawLabel returns false for want of a font.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/ScriptFault.h"
#include "platform/render/Canvas.h"

namespace careday {
// GoogleTest finds this by argument-dependent lookup, so it has to live in the colour's own
// namespace. The channels are widened to int because a stream would print an 8-bit value as a
// character. It has external linkage, so another test source can declare it and link to this
// definition.
void PrintTo(const CanvasColor& c, std::ostream* os) {
    *os << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
}  // namespace careday

using namespace careday;

namespace {

constexpr CanvasColor kClear{0, 0, 0, 0};
constexpr CanvasColor kWhite{255, 255, 255, 255};
constexpr CanvasColor kRed{255, 0, 0, 255};
constexpr CanvasColor kBlue{0, 0, 255, 255};
// Alpha 128 is 128/255, a little over one half, which is why blends with it come out as 127 and
// 128 and not as two equal halves.
constexpr CanvasColor kHalfRed{255, 0, 0, 128};
constexpr CanvasColor kHalfBlue{0, 0, 255, 128};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The bounds of the pixels that differ from the background.
struct Changed {
    int count = 0;
    // The edges start inverted so that the first differing pixel sets all four. If nothing
    // differs, left stays above right and the bounds mean nothing, so check count first.
    int left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    int right = -1, bottom = -1;  // inclusive
};

// Scans every row but only the columns from fromX up to, not including, toX; a negative toX stands
// for the canvas width. On a canvas 100 wide, (0, 50) reads columns 0..49 and a lone 50 reads
// 50..99.
Changed changedPixels(const Canvas& canvas, CanvasColor background, int fromX = 0, int toX = -1) {
    Changed c;
    const int endX = toX < 0 ? canvas.width() : toX;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = fromX; x < endX; ++x)
            if (canvas.pixel(x, y) != background) {
                ++c.count;
                c.left = std::min(c.left, x);
                c.right = std::max(c.right, x);
                c.top = std::min(c.top, y);
                c.bottom = std::max(c.bottom, y);
            }
    return c;
}

// Clears before returning, so every comparison starts from a known colour in every pixel.
Canvas blankCanvas(int w, int h, CanvasColor background = kWhite) {
    Canvas canvas(w, h);
    canvas.clear(background);
    return canvas;
}

TEST(CanvasColor, FromFloatsClampsEachChannelFirst) {
    struct Row {
        float r, g, b, a;
        CanvasColor expected;
    };
    // Channels scale by 255 and round to nearest: 0.5 gives 127.5 and so 128, 0.2 gives 51, 0.999
    // gives 254.7 and so 255. Values out of range, infinities included, go to the nearer end, and
    // NaN becomes 0.
    const Row rows[] = {
        {0.0f, 1.0f, 0.5f, 1.0f, {0, 255, 128, 255}},
        {-0.5f, 1.5f, 0.2f, 7.0f, {0, 255, 51, 255}},
        {-1e30f, kInf, -kInf, -0.01f, {0, 255, 0, 0}},
        {kNaN, 0.999f, 0.001f, kNaN, {0, 255, 0, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CanvasColor::fromFloats(row.r, row.g, row.b, row.a), row.expected)
            << row.r << " " << row.g << " " << row.b << " " << row.a;
    // A tint kept above 1 draws as full white.
    EXPECT_EQ(CanvasColor::fromRgba({1.2f, 3.0f, 1.0001f, 2.0f}), kWhite);
}

TEST(Canvas, SizeAndReadBackAreChecked) {
    // A zero side, a negative side and a side one past kMaxSide are each refused by the
    // constructor, with an exception type other than the one pixel() throws.
    EXPECT_THROW(Canvas(0, 10), std::invalid_argument);
    EXPECT_THROW(Canvas(10, -1), std::invalid_argument);
    EXPECT_THROW(Canvas(Canvas::kMaxSide + 1, 1), std::invalid_argument);
    Canvas canvas = blankCanvas(4, 3);
    EXPECT_EQ(canvas.width(), 4);
    EXPECT_EQ(canvas.height(), 3);
    EXPECT_EQ(canvas.pixel(3, 2), kWhite);
    // The first column and row past the end are refused as well as negative ones: on a 4 x 3
    // canvas the last valid pixel is (3, 2).
    for (auto [x, y] : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}}) EXPECT_THROW(canvas.pixel(x, y), ScriptFault);
}

TEST(Canvas, FillCoversThePixelsWhoseCentresLieInside) {
    // 10 x 6 around (20, 15): x 15..25, y 12..18, so pixels 15..24 by 12..17.
    Canvas canvas = blankCanvas(40, 30);
    canvas.fillRect({20.0f, 15.0f}, {10.0f, 6.0f}, 0.0f, kRed);
    // Edges off the pixel grid: 3.6..6.4 both ways holds the centres 4.5 and 5.5 only.
    canvas.fillRect({5.0f, 5.0f}, {2.8f, 2.8f}, 0.0f, kRed);
    struct Probe {
        int x, y;
        bool inside;
    };
    // The probes sit on both sides of each edge: column 24 has its centre at 24.5, inside 25,
    // while column 25 is outside. In the small square 3.5 falls just short of 3.6 and 6.5 just
    // past 6.4.
    const Probe probes[] = {{15, 12, true},  {24, 17, true},  {20, 15, true},  {14, 12, false},
                            {25, 12, false}, {15, 11, false}, {15, 18, false}, {24, 18, false},
                            {4, 4, true},    {5, 5, true},    {3, 5, false},   {6, 5, false},
                            {5, 3, false},   {5, 6, false}};
    for (const Probe& p : probes)
        EXPECT_EQ(canvas.pixel(p.x, p.y), p.inside ? kRed : kWhite) << p.x << "," << p.y;
    // 10 x 6 pixels for the first rectangle and 2 x 2 for the second make 64, so nothing was
    // painted beyond the probed places either.
    EXPECT_EQ(changedPixels(canvas, kWhite).count, 64);

    // A slope is cut where the row's centre line meets it: y = 10.5 at x = 14.25.
    Canvas slanted = blankCanvas(40, 30);
    slanted.fillPolygon({{0, 0}, {30, 0}, {0, 20}}, kRed);
    // The slanted side follows x = 30 - 1.5 y. Pixel 13 has its centre at 13.5, left of 14.25, and
    // pixel 14 at 14.5, right of it.
    EXPECT_EQ(slanted.pixel(13, 10), kRed);
    EXPECT_EQ(slanted.pixel(14, 10), kWhite);
}

TEST(Canvas, EllipseEdgeFollowsItsRadiiAndRotation) {
    const glm::vec2 centre{50.0f, 50.0f};
    const glm::vec2 radii{30.0f, 10.0f};
    const float sin30 = 0.5f, cos30 = std::sqrt(3.0f) / 2.0f;
    struct Row {
        float rotation;
        glm::vec2 offset;  // from the centre, pixels with y down
        bool inside;
    };
    // The offset (20, 8) fits the 30 x 10 half-extents, yet (20/30)² + (8/10)² is about 1.08, over
    // 1, so it lies outside the curve. In the last two rows the probe is 28 from the centre: along
    // the long axis that is within 30, mirrored below it the curve ends after about 11.
    const Row rows[] = {
        {0.0f, {28.0f, 0.0f}, true},   {0.0f, {32.0f, 0.0f}, false},
        {0.0f, {-28.0f, 0.0f}, true},  {0.0f, {0.0f, 8.5f}, true},
        {0.0f, {0.0f, -11.5f}, false}, {0.0f, {20.0f, 8.0f}, false},  // inside the box, outside the curve
        {90.0f, {0.0f, 28.0f}, true},  {90.0f, {28.0f, 0.0f}, false},
        // Counter-clockwise on screen: the long axis rises to the right.
        {30.0f, {28.0f * cos30, -28.0f * sin30}, true},
        {30.0f, {28.0f * cos30, 28.0f * sin30}, false},
    };
    for (const Row& row : rows) {
        Canvas canvas = blankCanvas(100, 100);
        canvas.fillEllipse(centre, radii, row.rotation, kBlue);
        const glm::vec2 probe = centre + row.offset;
        // The casts drop the fraction, which picks the pixel holding the probe point because all
        // probes have positive coordinates.
        EXPECT_EQ(canvas.pixel(static_cast<int>(probe.x), static_cast<int>(probe.y)), row.inside ? kBlue : kWhite)
            << "rotation " << row.rotation << " offset " << row.offset.x << "," << row.offset.y;
    }
}

TEST(Canvas, RotatedRoundedRectangleKeepsStraightSidesAndCutsCorners) {
    // 60 x 20 with radius 8 turned upright: 20 wide and 60 tall around (50, 50).
    struct Row {
        float rotation;
        glm::vec2 offset;
        bool inside;
    };
    // Both the sine and the cosine of 45 degrees, so 25 * d along x and y is a point 25 from the
    // centre on the diagonal.
    const float d = std::sqrt(0.5f);
    // Upright, the half-extents are 10 and 30 and the corner arcs are centred 2 across and 22 down
    // from the middle. Offset (9, 29) is 7 and 7 from its arc centre, about 9.9 and beyond the
    // radius 8; (6, 26) is 4 and 4 away, about 5.7 and inside. At (9, 20) the arc has not begun,
    // so the full width counts.
    const Row rows[] = {
        {90.0f, {0.0f, 29.0f}, true},          {90.0f, {0.0f, -29.0f}, true},
        {90.0f, {29.0f, 0.0f}, false},         {90.0f, {9.0f, 20.0f}, true},    // straight side
        {90.0f, {9.0f, 29.0f}, false},         {90.0f, {-9.0f, -29.0f}, false},  // cut corners
        {90.0f, {6.0f, 26.0f}, true},                                           // inside the arc
        {45.0f, {25.0f * d, -25.0f * d}, true}, {45.0f, {25.0f * d, 25.0f * d}, false},
    };
    for (const Row& row : rows) {
        Canvas canvas = blankCanvas(100, 100);
        canvas.fillRoundedRect({50.0f, 50.0f}, {60.0f, 20.0f}, 8.0f, row.rotation, kRed);
        const glm::vec2 probe = glm::vec2{50.0f, 50.0f} + row.offset;
        EXPECT_EQ(canvas.pixel(static_cast<int>(probe.x), static_cast<int>(probe.y)), row.inside ? kRed : kWhite)
            << "rotation " << row.rotation << " offset " << row.offset.x << "," << row.offset.y;
    }
}

TEST(Canvas, ShapesFillTheirBoxWhateverItsOrientation) {
    // The box spans pixels 10..50 both ways; local (-0.5, -0.5) is its bottom-left.
    const ShapeCorners upright = {glm::vec2{10, 50}, glm::vec2{50, 50}, glm::vec2{50, 10}, glm::vec2{10, 10}};
    // Swapping left and right within the bottom pair and within the top pair flips local x while
    // the box covers the same pixels.
    const ShapeCorners mirrored = {upright[1], upright[0], upright[3], upright[2]};
    // Covers the half of the box where local x + y is below 0. Pixel (14, 45) maps to about
    // (-0.39, -0.39) and is inside; in the mirrored box the same local point lands at pixel (45,
    // 45).
    const ShapeStyle lowerLeft = ShapeStyle::polygonOf({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
    // On the 40 pixel box this has to act as a circle of radius 20 around (30, 30): the centre of
    // pixel (12, 12) is about 24.7 away and stays bare, that of (11, 30) is about 18.5 away and is
    // filled.
    const ShapeStyle circle(DrawShape::roundedRectangle, 0.5f);
    // A line between opposite corners has no area, so even the pixel in the middle of the box must
    // stay white.
    const ShapeStyle twoPoints = ShapeStyle::polygonOf({{-0.5f, -0.5f}, {0.5f, 0.5f}});
    struct Row {
        const char* name;
        ShapeStyle style;
        ShapeCorners corners;
        int x, y;
        bool inside;
    };
    const Row rows[] = {
        {"triangle bottom-left", lowerLeft, upright, 14, 45, true},
        {"triangle top-right", lowerLeft, upright, 45, 14, false},
        {"mirrored triangle bottom-right", lowerLeft, mirrored, 45, 45, true},
        {"mirrored triangle bottom-left", lowerLeft, mirrored, 12, 45, false},
        {"full rounding is a circle: corner", circle, upright, 12, 12, false},
        {"full rounding is a circle: side", circle, upright, 11, 30, true},
        {"rounding past half stays a circle: corner", {DrawShape::roundedRectangle, 3.0f}, upright, 12, 12, false},
        {"rounding past half stays a circle: side", {DrawShape::roundedRectangle, 3.0f}, upright, 11, 30, true},
        {"rectangle corner", ShapeStyle{}, upright, 10, 10, true},
        {"ellipse corner", DrawShape::ellipse, mirrored, 12, 48, false},
        {"two points draw nothing", twoPoints, upright, 30, 30, false},
    };
    for (const Row& row : rows) {
        Canvas canvas = blankCanvas(60, 60);
        canvas.fillShape(row.style, row.corners, kBlue);
        EXPECT_EQ(canvas.pixel(row.x, row.y), row.inside ? kBlue : kWhite) << row.name;
    }
}

TEST(Canvas, OverlappingShapesBlendSourceOver) {
    struct Row {
        const char* name;
        CanvasColor background, under, over;
        CanvasColor overlap, overOnly;
    };
    // Half blue over opaque red keeps 127/255 of the red, hence 127 and 128. Over half red the
    // alphas combine to 0.502 + 0.502 * 0.498, about 0.752 or 192; red's share is 0.25 / 0.752 of
    // 255, which is 85, and blue gets the other 170.
    const Row rows[] = {
        {"opaque over opaque", kWhite, kRed, kBlue, kBlue, kBlue},
        {"half blue over red on white", kWhite, kRed, kHalfBlue, {127, 0, 128, 255}, {127, 127, 255, 255}},
        // Straight alpha: a clear background does not darken the colour.
        {"half blue over half red on clear", kClear, kHalfRed, kHalfBlue, {85, 0, 170, 192}, kHalfBlue},
        {"nothing over red", kWhite, kRed, {0, 0, 255, 0}, kRed, kWhite},
    };
    for (const Row& row : rows) {
        Canvas canvas = blankCanvas(30, 10, row.background);
        canvas.fillRect({10.0f, 5.0f}, {16.0f, 10.0f}, 0.0f, row.under);  // x 2..18
        canvas.fillEllipse({20.0f, 5.0f}, {8.0f, 4.0f}, 0.0f, row.over);  // x 12..28
        // Column 15 lies in both shapes, 25 only in the ellipse and 5 only in the rectangle, so
        // the three probes read the blend, the upper colour on the background and the untouched
        // lower colour.
        EXPECT_EQ(canvas.pixel(15, 5), row.overlap) << row.name;
        EXPECT_EQ(canvas.pixel(25, 5), row.overOnly) << row.name;
        EXPECT_EQ(canvas.pixel(5, 5), row.under) << row.name;
    }
}

// Over an opaque pixel the canvas blends in integers; the pixels must be the
// straight-alpha float rule's, for every alpha and every pair of channels.
TEST(Canvas, BlendingOverAnOpaquePixelIsTheFloatRuleExactly) {
    std::vector<std::uint32_t> ramp;
    // Across the 256 pixels each channel takes every value 0..255 exactly once: red rises, green
    // falls, and blue steps by 7, which is odd and so repeats nothing modulo 256. One row
    // therefore tests every value below at once.
    for (std::uint32_t x = 0; x < 256; ++x) ramp.push_back(0xFF000000u | x << 16 | (255 - x) << 8 | (x * 7 % 256));
    const CanvasImage below(256, 1, ramp);
    const ImageRuns belowRuns(below);
    // The reference result for one channel: source alpha sa over a destination alpha of 1, divided
    // by the combined alpha, clamped and rounded to nearest. With a = 128, sc = 255 and dc = 0 it
    // gives 128.
    auto floatRule = [](std::uint32_t sc, std::uint32_t dc, int a) {
        const float sa = static_cast<float>(a) / 255.0f, da = 1.0f * (1.0f - sa), oa = sa + da;
        return static_cast<std::uint32_t>(std::lround(std::clamp((sc * sa + dc * static_cast<float>(da)) / oa, 0.0f, 255.0f)));
    };
    Canvas canvas(256, 1);
    long wrong = 0;
    std::string first;
    // Alphas 0 and 255 are left out because they mix nothing. The other 254, times 256 source
    // values, times 256 pixels, make about 16.6 million comparisons.
    for (int a = 1; a < 255; ++a)
        for (int sc = 0; sc < 256; ++sc) {
            // Puts the opaque ramp back before each blend; without it the next colour would be
            // laid over the previous result and not over the known values.
            canvas.blitImage(below, belowRuns, 0, 0, false, kWhite);
            // Red and green each run through all 256 values in opposite directions, while blue
            // covers 0..85, so the channels differ and a swap between them would show.
            const CanvasColor over{static_cast<std::uint8_t>(sc), static_cast<std::uint8_t>(255 - sc),
                                   static_cast<std::uint8_t>(sc / 3), static_cast<std::uint8_t>(a)};
            // Centred at 128 and 256 wide, the rectangle holds the centres of all 256 pixels of
            // the single row.
            canvas.fillRect({128.0f, 0.5f}, {256.0f, 1.0f}, 0.0f, over);
            const std::uint32_t* got = canvas.pixels();
            for (int x = 0; x < 256; ++x) {
                const std::uint32_t d = ramp[static_cast<std::size_t>(x)];
                const auto want = static_cast<std::uint32_t>(0xFF000000u | floatRule(over.r, (d >> 16) & 0xFF, a) << 16 |
                                                             floatRule(over.g, (d >> 8) & 0xFF, a) << 8 |
                                                             floatRule(over.b, d & 0xFF, a));
                // Mismatches are counted and only the first is described, since one expectation
                // per pixel would bury the report under millions of lines when the rule is off.
                if (got[x] != want) {
                    ++wrong;
                    if (first.empty())
                        first = "alpha " + std::to_string(a) + ", over " + std::to_string(sc) + ", at " + std::to_string(x);
                }
            }
        }
    EXPECT_EQ(wrong, 0) << "first at " << first;
}

TEST(Canvas, OutlineIsThinAndBlendsEachPixelOnce) {
    Canvas canvas = blankCanvas(80, 80);
    const std::vector<glm::vec2> square = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
    canvas.outlinePolygon(square, 2.0f, kHalfBlue);
    // Taken from the middle of one side, where a single edge paints, so the corners can be
    // compared with it without fixing the blended value. Blended once on white, red comes to 127;
    // a second blend would bring it down to 63.
    const CanvasColor line = canvas.pixel(40, 20);
    // Without this the corner checks would also hold on a canvas where no outline was painted.
    EXPECT_NE(line, kWhite);
    // Corners are covered by two edges' quads and still blended once.
    for (auto [x, y] : {std::pair{20, 20}, {59, 59}, {19, 60}, {60, 40}}) EXPECT_EQ(canvas.pixel(x, y), line) << x << "," << y;
    // A thickness of 2 reaches one pixel to each side of the edge. Around y = 20 that is 19..21,
    // so the centres 17.5 and 22.5 lie outside it, and the middle of the square is not filled.
    for (auto [x, y] : {std::pair{40, 22}, {40, 17}, {40, 40}, {62, 40}}) EXPECT_EQ(canvas.pixel(x, y), kWhite) << x << "," << y;

    Canvas shape = blankCanvas(80, 80);
    // The ellipse inscribed in this box has radius 20, so its top passes y = 20 at x = 40; the
    // thin line is there, while the centre and row 23 stay white.
    shape.outlineShape(DrawShape::ellipse, rotatedBoxCorners({40, 40}, {40, 40}, 0.0f), 1.0f, kRed);
    EXPECT_EQ(shape.pixel(40, 20), kRed);
    EXPECT_EQ(shape.pixel(40, 40), kWhite);
    EXPECT_EQ(shape.pixel(40, 23), kWhite);
}

TEST(Canvas, KeepCallbackHidesPixelsOfEveryPrimitive) {
    // Called with a pixel's centre; returning false leaves that pixel as it was.
    const PixelKeep leftHalf = [](float px, float) { return px < 50.0f; };
    struct Row {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    const Row rows[] = {
        {"polygon", [&](Canvas& c) { c.fillPolygon({{10, 10}, {90, 10}, {50, 90}}, kRed, leftHalf); }},
        {"rect", [&](Canvas& c) { c.fillRect({50, 50}, {60, 20}, 10.0f, kRed, leftHalf); }},
        {"ellipse", [&](Canvas& c) { c.fillEllipse({50, 50}, {30, 20}, 0.0f, kRed, leftHalf); }},
        {"rounded", [&](Canvas& c) { c.fillRoundedRect({50, 50}, {60, 20}, 5.0f, 30.0f, kRed, leftHalf); }},
        {"shape", [&](Canvas& c) { c.fillShape({}, rotatedBoxCorners({50, 50}, {40, 40}, 0.0f), kRed, leftHalf); }},
        {"outline", [&](Canvas& c) { c.outlinePolygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}}, 2.0f, kRed, leftHalf); }},
        {"label", [&](Canvas& c) {
             // With no font drawLabel paints nothing and returns false, so a small rectangle left
             // of x = 50 stands in; otherwise the check for painted pixels in the left half would
             // fail on such a machine.
             if (!c.drawLabel("WWWWWW", {50, 50}, 20.0f, kRed, leftHalf)) c.fillRect({40, 50}, {4, 4}, 0, kRed);
         }},
    };
    for (const Row& row : rows) {
        Canvas canvas = blankCanvas(100, 100);
        row.draw(canvas);
        // The left half must have paint as well as the right half none, since a primitive that
        // drew nothing at all would satisfy the second check alone.
        EXPECT_GT(changedPixels(canvas, kWhite, 0, 50).count, 0) << row.name;
        EXPECT_EQ(changedPixels(canvas, kWhite, 50).count, 0) << row.name;
    }
    // The rule sees pixel centres: 49.5 is kept, 50.5 is not.
    Canvas canvas = blankCanvas(100, 100);
    canvas.fillRect({50, 50}, {20, 20}, 0.0f, kRed, leftHalf);
    EXPECT_EQ(canvas.pixel(49, 50), kRed);
    EXPECT_EQ(canvas.pixel(50, 50), kWhite);
}

TEST(Canvas, LabelIsCentredInsideItsBox) {
    Canvas canvas = blankCanvas(200, 100);
    const glm::vec2 centre{100.0f, 50.0f};
    const float size = 24.0f;
    // drawLabel returning false means no font could be used, which says nothing about centring, so
    // the test is skipped and not failed.
    if (!canvas.drawLabel("Care Day", centre, size, kBlue)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    const Changed c = changedPixels(canvas, kWhite);
    ASSERT_GT(c.count, 0);
    // Inside a box of the label's own size around the centre, none far outside.
    EXPECT_GE(c.left, 100 - 8 * 24 / 2);
    // The text has 8 characters, and one full font size is allowed for each: 8 * 24 = 192 pixels,
    // or 96 to either side of column 100.
    EXPECT_LE(c.right, 100 + 8 * 24 / 2);
    EXPECT_GE(c.top, 50 - 24);
    EXPECT_LE(c.bottom, 50 + 24);
    EXPECT_NEAR((c.left + c.right) / 2.0, centre.x, 3.0);
    // Looser than the check across: the capitals rise above the small letters and the y hangs
    // below them, so the middle of the ink need not be the middle of the line. A quarter of 24
    // allows 6 pixels.
    EXPECT_NEAR((c.top + c.bottom) / 2.0, centre.y, size / 4.0);
    // Lower limits, so that a speck near the centre cannot pass: the ink has to be more than 12
    // pixels tall and more than 72 wide.
    EXPECT_GT(c.bottom - c.top, size / 2.0);
    EXPECT_GT(c.right - c.left, 3.0 * size);
}

TEST(Canvas, LabelSizesAreKeptApart) {
    // Fonts are cached per size: a small label after a big one must stay small.
    Canvas canvas = blankCanvas(200, 100);
    if (!canvas.drawLabel("Ag", {50, 50}, 40.0f, kRed)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    ASSERT_TRUE(canvas.drawLabel("Ag", {150, 50}, 12.0f, kRed));
    // The labels are centred at columns 50 and 150, so splitting the canvas at column 100 measures
    // each one alone.
    const Changed big = changedPixels(canvas, kWhite, 0, 100);
    const Changed small = changedPixels(canvas, kWhite, 100);
    // The sizes are in the ratio 40 to 12, about 3.3, so asking for more than twice the height
    // leaves room for rounding to whole pixels.
    EXPECT_GT(big.bottom - big.top, 2 * (small.bottom - small.top));
    EXPECT_TRUE(canvas.drawLabel("Ag", {0, 0}, 40.0f, kRed));  // partly off the canvas
}

// A label drawn before (in another colour, in another place) paints what a
// canvas drawing it for the first time paints; a font taken away takes its
// labels with it.
TEST(Canvas, ALabelDrawnAgainPaintsWhatItsFirstDrawingPaints) {
    // Partly transparent, so a pixel painted twice or with another weight would come out
    // different; an opaque colour would hide that.
    const CanvasColor kHalfGreen{0, 160, 0, 140};
    // Cuts away the quarter right of x = 90 and below y = 48, which runs through the label centred
    // at (100, 50), so the repeated drawing has to apply the callback too.
    const auto keep = PixelKeep([](float x, float y) { return x < 90.0f || y < 48.0f; });
    Canvas fresh = blankCanvas(200, 100);
    if (!fresh.drawLabel("Care Day", {100.0f, 50.0f}, 24.0f, kHalfGreen, keep)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    const std::optional<glm::vec2> size = fresh.labelSize("Care Day", 24.0f);
    Canvas again = blankCanvas(200, 100);
    ASSERT_TRUE(again.drawLabel("Care Day", {60.0f, 30.0f}, 24.0f, kBlue));
    // This one is centred 10 pixels from the left and bottom edges and so runs off the canvas;
    // what was cut here must not be lacking from the full drawing that follows.
    ASSERT_TRUE(again.drawLabel("Care Day", {10.0f, 90.0f}, 24.0f, kHalfRed));
    // Wipes the two earlier labels so that the buffers differ only if the third drawing does.
    again.clear(kWhite);
    ASSERT_TRUE(again.drawLabel("Care Day", {100.0f, 50.0f}, 24.0f, kHalfGreen, keep));
    EXPECT_EQ(std::memcmp(fresh.pixels(), again.pixels(), 200 * 100 * sizeof(std::uint32_t)), 0);
    EXPECT_EQ(again.labelSize("Care Day", 24.0f), size);
    // Two empty optionals would be equal, so this also shows that a size was really measured,
    // besides one more character changing it.
    EXPECT_NE(again.labelSize("Care Day!", 24.0f), size);

    // A list of paths without a usable font must also end the use of text already drawn, or the
    // next two calls would still succeed from what was kept.
    again.setFontPaths({"/nonexistent/DejaVuSans.ttf"});
    EXPECT_FALSE(again.drawLabel("Care Day", {100.0f, 50.0f}, 24.0f, kBlue));
    EXPECT_FALSE(again.labelSize("Care Day", 24.0f));
}

TEST(Canvas, LabelWithoutAFontIsSkipped) {
    Canvas canvas = blankCanvas(50, 50);
    // Replaces the font paths, so the result is the same on machines that do have the font.
    canvas.setFontPaths({"/nonexistent/DejaVuSans.ttf"});
    EXPECT_FALSE(canvas.drawLabel("Hi", {25, 25}, 20.0f, kRed));
    EXPECT_EQ(changedPixels(canvas, kWhite).count, 0);
}

TEST(Canvas, BadGeometryDrawsNothingAndHugeGeometryIsClipped) {
    struct Row {
        const char* name;
        std::function<void(Canvas&)> draw;
        int changed;
    };
    // The last number is how many of the canvas's 10 x 10 pixels must change: 100 means the whole
    // canvas was covered, 0 that the call was ignored.
    const Row rows[] = {
        {"nan point", [](Canvas& c) { c.fillPolygon({{1, 1}, {kNaN, 5}, {9, 9}}, kRed); }, 0},
        {"infinite centre", [](Canvas& c) { c.fillEllipse({kInf, 5}, {3, 3}, 0, kRed); }, 0},
        {"nan rotation", [](Canvas& c) { c.fillRect({5, 5}, {4, 4}, kNaN, kRed); }, 0},
        {"nan thickness", [](Canvas& c) { c.outlinePolygon({{1, 1}, {9, 1}, {9, 9}}, kNaN, kRed); }, 0},
        {"nan label size", [](Canvas& c) { c.drawLabel("x", {5, 5}, kNaN, kRed); }, 0},
        {"nan corner fraction", [](Canvas& c) {
             // A NaN corner fraction does not drop the shape: the 4 x 4 box covers pixels 3..6
             // both ways, and all 16 are painted, its corners uncut.
             c.fillShape({DrawShape::roundedRectangle, kNaN},
                         rotatedBoxCorners({5, 5}, {4, 4}, 0), kRed);
         }, 16},
        {"huge rectangle", [](Canvas& c) { c.fillRect({5, 5}, {1e30f, 1e30f}, 0, kRed); }, 100},
        {"huge ellipse", [](Canvas& c) { c.fillEllipse({5, 5}, {1e30f, 1e30f}, 0, kRed); }, 100},
        {"far away", [](Canvas& c) { c.fillRect({-1e30f, 1e30f}, {10, 10}, 0, kRed); }, 0},
    };
    for (const Row& row : rows) {
        Canvas canvas = blankCanvas(10, 10);
        row.draw(canvas);
        EXPECT_EQ(changedPixels(canvas, kWhite).count, row.changed) << row.name;
    }
}

TEST(Canvas, PngSavesAndLoadsBackTheSamePixels) {
    // Starts fully transparent and adds partly transparent shapes, so the saved picture has to
    // carry alpha and the colour beneath it, not just opaque pixels.
    Canvas canvas = blankCanvas(64, 48, kClear);
    canvas.fillRect({20, 20}, {30, 20}, 15.0f, kHalfRed);
    canvas.fillEllipse({40, 25}, {18, 12}, 0.0f, {10, 200, 30, 77});
    canvas.fillRoundedRect({32, 40}, {50, 10}, 4.0f, 0.0f, kBlue);
    // The result is not checked because the comparison is with the canvas itself: without a font
    // there is simply no lettering on either side.
    canvas.drawLabel("ok", {32, 12}, 14.0f, kWhite);
    const std::string path = testing::TempDir() + "careday_canvas_roundtrip.png";
    ASSERT_TRUE(canvas.savePng(path));

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(loaded) << IMG_GetError();
    // The loader may return another pixel format, so the surface is converted to one 32-bit word
    // per pixel, alpha in the top byte, the layout of the canvas's own words.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> argb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    ASSERT_TRUE(argb);
    ASSERT_EQ(argb->w, 64);
    ASSERT_EQ(argb->h, 48);
    int differing = 0;
    for (int y = 0; y < 48; ++y) {
        // pitch is the length of a surface row in bytes and may include padding, so each row is
        // found through it and compared on its own, not the buffer as a whole.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 y * argb->pitch);
        differing += std::memcmp(row, canvas.pixels() + y * 64, 64 * sizeof(std::uint32_t)) != 0;
    }
    EXPECT_EQ(differing, 0);
    std::remove(path.c_str());

    // A path that cannot be written, or an empty one, is reported by the return value and not by
    // an exception.
    EXPECT_FALSE(canvas.savePng("/nonexistent-folder/snapshot.png"));
    EXPECT_FALSE(canvas.savePng(""));
}

}  // namespace

namespace {

// A clip rectangle leaves exactly the pixels a keep rule asking for the same
// rectangle (pixel centres on its edges inside) leaves: fills, outlines,
// stretched and blitted images, at odd and whole edges.
TEST(CanvasClipRect, LeavesTheSamePixelsAsTheSameRectangleAskedPerPixel) {
    constexpr int kSide = 64;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(20 * 12));
    // Every third texel has alpha 0x80 and the rest are opaque. The varying part is masked to the
    // low 24 bits, so it changes colours only and leaves those alphas alone.
    for (std::size_t i = 0; i < texels.size(); ++i)
        texels[i] = (i % 3 == 0 ? 0x80FF2040u : 0xFF20A0F0u) ^ static_cast<std::uint32_t>(i * 2654435761u & 0x00FFFFFFu);
    const CanvasImage image(20, 12, texels);
    const ImageRuns runs(image);
    // Each drawing takes its keep rule as an argument, so the same call serves both canvases: an
    // empty rule where the clip rectangle works, the per-pixel test on the other.
    const std::function<void(Canvas&, const PixelKeep&)> draws[] = {
        [](Canvas& c, const PixelKeep& k) { c.fillEllipse({30.0f, 30.0f}, {25.0f, 14.0f}, 20.0f, {200, 40, 90, 180}, k); },
        [](Canvas& c, const PixelKeep& k) {
            c.innerOutlineShape(DrawShape::rectangle, rotatedBoxCorners({32.0f, 32.0f}, {50.0f, 30.0f}, 0.0f), 3.0f,
                                {10, 10, 10, 255}, k);
        },
        [&](Canvas& c, const PixelKeep& k) {
            c.drawImage(image, rotatedBoxCorners({31.5f, 33.2f}, {55.0f, 40.0f}, 15.0f), {255, 255, 255, 255}, k);
        },
        [&](Canvas& c, const PixelKeep& k) { c.blitImage(image, runs, 3, 20, false, {255, 255, 255, 255}, k); },
        [&](Canvas& c, const PixelKeep& k) { c.blitImage(image, runs, 40, 30, true, {255, 128, 128, 200}, k); },
    };
    // Whole edges, then edges that pass exactly through pixel centres, then a thin band reaching
    // past both sides of the canvas.
    const struct {
        float left, top, right, bottom;
    } rects[] = {{10.0f, 12.0f, 41.0f, 50.0f}, {10.5f, 12.5f, 40.5f, 49.5f}, {-5.0f, 20.3f, 70.0f, 22.7f}};
    for (const auto& r : rects) {
        for (std::size_t d = 0; d < std::size(draws); ++d) {
            Canvas byRect(kSide, kSide), byPixel(kSide, kSide);
            byRect.clear({250, 250, 240, 255});
            byPixel.clear({250, 250, 240, 255});
            // The first pixel whose centre is at or past the edge: 10.0 and 10.5 both give 10, and
            // 20.3 gives ceil(19.8) = 20.
            const auto first = [](float lo) { return static_cast<int>(std::ceil(static_cast<double>(lo) - 0.5)); };
            // One past the last pixel whose centre is at or before the edge: 41.0 and 40.5 both
            // give 41, and 22.7 gives 23. The clip rectangle's right and bottom are exclusive,
            // unlike the inclusive test below.
            const auto end = [](float hi) { return static_cast<int>(std::floor(static_cast<double>(hi) - 0.5)) + 1; };
            byRect.setClipRect(PixelRect{first(r.left), first(r.top), end(r.right), end(r.bottom)});
            draws[d](byRect, {});
            draws[d](byPixel, [&](float x, float y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; });
            byRect.setClipRect(std::nullopt);
            EXPECT_EQ(std::memcmp(byRect.pixels(), byPixel.pixels(), sizeof(std::uint32_t) * kSide * kSide), 0)
                << "drawing " << d << " in " << r.left << "," << r.top << " - " << r.right << "," << r.bottom;
        }
    }
}

}  // namespace
