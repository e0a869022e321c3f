/*
 * Checks how images are stretched, blitted, split into runs, saved and loaded, mostly on small
 * canvases whose pixels can be worked out by hand. Drawing over a box serves as the reference for
 * blitting: the same image goes through both paths and the canvases must match pixel for pixel.
 * The blend test also holds the blit to a rounding rule written out separately here. Tables of
 * rows supply the placements, tints and cuts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ScriptFault.h"
#include "platform/render/Canvas.h"
#include "tests/support/TempDir.h"

namespace careday {
// Shared with the canvas tests, which define it.
void PrintTo(const CanvasColor& c, std::ostream* os);
}  // namespace careday

using namespace careday;
using namespace careday::test;

namespace {

constexpr CanvasColor kClear{0, 0, 0, 0};
constexpr CanvasColor kRed{255, 0, 0, 255};
constexpr CanvasColor kGreen{0, 255, 0, 255};
constexpr CanvasColor kBlue{0, 0, 255, 255};
constexpr CanvasColor kWhite{255, 255, 255, 255};
constexpr CanvasColor kGrey{128, 128, 128, 255};

// Red, green on top; blue, a half-clear white below.
CanvasImage quad() {
    // Texels are packed as alpha, red, green, blue from the high byte down and listed row by row
    // from the top.
    return CanvasImage(2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu});
}

Canvas grey(int side) {
    Canvas c(side, side);
    c.clear(kGrey);
    return c;
}

TEST(CanvasImage, StretchesOverItsBoxTopRowUp) {
    Canvas c = grey(20);
    // A 16-pixel box centred on 10 covers 2 to 18, so each texel fills 8 by 8 pixels and the seams
    // lie at 10.
    c.drawImage(quad(), rotatedBoxCorners({10, 10}, {16, 16}, 0.0f), kWhite);
    EXPECT_EQ(c.pixel(5, 5), kRed);
    EXPECT_EQ(c.pixel(14, 5), kGreen);
    EXPECT_EQ(c.pixel(5, 14), kBlue);
    // Half-clear white over grey.
    EXPECT_EQ(c.pixel(14, 14), (CanvasColor{192, 192, 192, 255}));
    EXPECT_EQ(c.pixel(1, 1), kGrey) << "outside the box";
}

struct PlacementRow {
    const char* what;
    // In the order of the image's bottom left, bottom right, top right and top left, with y
    // growing downwards.
    ShapeCorners corners;
    CanvasColor topLeftPixel;  // what lands at (5, 5)
};

// A half turn brings the bottom-right texel, white, to the top left; a quarter turn
// counter-clockwise brings the top-right one, green.
const PlacementRow kPlacements[] = {
    {"mirrored: corners swapped left for right",
     {glm::vec2{18, 18}, glm::vec2{2, 18}, glm::vec2{2, 2}, glm::vec2{18, 2}}, kGreen},
    {"a half turn", rotatedBoxCorners({10, 10}, {16, 16}, 180.0f), kWhite},
    {"a quarter turn counter-clockwise", rotatedBoxCorners({10, 10}, {16, 16}, 90.0f), kGreen},
};

void PrintTo(const PlacementRow& row, std::ostream* os) { *os << row.what; }

class CanvasImagePlacement : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(CanvasImagePlacement, FollowsTheBox) {
    Canvas c(20, 20);
    c.clear(kClear);
    c.drawImage(quad(), GetParam().corners, kWhite);
    CanvasColor got = c.pixel(5, 5);
    got.a = 255;  // the half-clear corner keeps its own colour on a clear canvas
    EXPECT_EQ(got, GetParam().topLeftPixel) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Boxes, CanvasImagePlacement, ::testing::ValuesIn(kPlacements));

TEST(CanvasImage, TintMultipliesEachChannelAndTheKeepCuts) {
    Canvas c = grey(20);
    // The tint works like a filter: 255 * 255 / 255 keeps red whole, 255 * 0 / 255 removes blue.
    // The keep is asked in canvas coordinates, so x = 5 passes and x = 14 does not.
    c.drawImage(quad(), rotatedBoxCorners({10, 10}, {16, 16}, 0.0f), CanvasColor{255, 128, 0, 255},
                [](float x, float) { return x < 10.0f; });
    EXPECT_EQ(c.pixel(5, 5), kRed);
    EXPECT_EQ(c.pixel(5, 14), (CanvasColor{0, 0, 0, 255})) << "blue times no blue leaves black";
    EXPECT_EQ(c.pixel(14, 5), kGrey) << "cut off by the keep";
}

TEST(CanvasImage, AFlatOrBrokenBoxDrawsNothing) {
    Canvas c = grey(20);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Three draws that must each leave the canvas alone: a box without height, a centre that is
    // not a number, and a tint with no alpha. NaN compares false with everything, so it can slip
    // past a range check that only looks for values too small or too large.
    c.drawImage(quad(), rotatedBoxCorners({10, 10}, {16, 0}, 0.0f), kWhite);
    c.drawImage(quad(), rotatedBoxCorners({nan, 10}, {16, 16}, 0.0f), kWhite);
    c.drawImage(quad(), rotatedBoxCorners({10, 10}, {16, 16}, 0.0f), kClear);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(c.pixel(x, y), kGrey) << x << ", " << y;
}

// Clear, opaque and half-clear texels in runs of each kind.
CanvasImage patchwork() {
    std::vector<std::uint32_t> texels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) {
            // Row 0 holds, in order, one clear texel, two opaque, two half-clear, one opaque, two
            // clear and one opaque.
            const std::uint32_t alpha[] = {0x00, 0xFF, 0xFF, 0x80, 0x40, 0xFF, 0x00, 0x00, 0xFF};
            // Each row starts one step further into the pattern, so runs begin at different
            // columns and some touch the image's edge. Red follows x and green follows y, up to
            // 224 and 180, so no two texels share a colour and a shifted or unmirrored texel
            // differs from the right one.
            texels.push_back(alpha[(x + y) % 9] << 24 | static_cast<std::uint32_t>(x * 28) << 16 |
                             static_cast<std::uint32_t>(y * 60) << 8 | 0x30u);
        }
    return CanvasImage(9, 4, std::move(texels));
}

struct BlitRow {
    const char* what;
    int left, top;
    bool mirrorX;
    CanvasColor tint;
    bool cut;  // a keep that leaves out the left half of the canvas
};

// The clipped rows keep only part of the 9 by 4 image. At -4, -2 the last five columns and last
// two rows remain. At 15, 17 five columns and three rows fit on the 20-pixel canvas, and mirroring
// puts image column 8 at x = 15.
const BlitRow kBlits[] = {
    {"inside the canvas", 3, 2, false, kWhite, false},
    {"mirrored", 3, 2, true, kWhite, false},
    {"off the top-left corner", -4, -2, false, kWhite, false},
    {"mirrored off the right edge", 15, 17, true, kWhite, false},
    {"tinted", 5, 5, false, CanvasColor{255, 128, 0, 200}, false},
    {"mirrored, tinted and cut", 6, 8, true, CanvasColor{100, 255, 255, 255}, true},
};

void PrintTo(const BlitRow& row, std::ostream* os) { *os << row.what; }

class CanvasBlit : public ::testing::TestWithParam<BlitRow> {};

// A blit is the image stretched over the box of its own size, nothing more.
TEST_P(CanvasBlit, PaintsWhatDrawingOverItsOwnBoxPaints) {
    const BlitRow& row = GetParam();
    const CanvasImage image = patchwork();
    // An empty keep cuts nothing. Both arms are given the type PixelKeep because a lambda and an
    // empty function share no type the conditional could settle on.
    const PixelKeep keep = row.cut ? PixelKeep([](float x, float) { return x > 10.0f; }) : PixelKeep();
    Canvas blitted = grey(20), drawn = grey(20);
    blitted.blitImage(image, ImageRuns(image), row.left, row.top, row.mirrorX, row.tint, keep);
    const float l = static_cast<float>(row.left), r = l + 9.0f, t = static_cast<float>(row.top), b = t + 4.0f;
    // The box is exactly as large as the image and sits on whole pixels, so each texel covers one
    // pixel and stretching has nothing to blend between. Mirroring swaps the left and right
    // corners: with left = 3 the image's left edge goes to x = 12.
    const ShapeCorners box = row.mirrorX ? ShapeCorners{glm::vec2{r, b}, glm::vec2{l, b}, glm::vec2{l, t}, glm::vec2{r, t}}
                                         : ShapeCorners{glm::vec2{l, b}, glm::vec2{r, b}, glm::vec2{r, t}, glm::vec2{l, t}};
    drawn.drawImage(image, box, row.tint, keep);
    int changed = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(blitted.pixel(x, y), drawn.pixel(x, y)) << row.what << " at " << x << ", " << y;
            changed += blitted.pixel(x, y) != kGrey;
        }
    // Two untouched canvases would agree as well, so something must have been painted.
    EXPECT_GT(changed, 4) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Placements, CanvasBlit, ::testing::ValuesIn(kBlits));

struct BlendRow {
    const char* what;
    bool mirrorX;
    CanvasColor tint;
    // A step of 1 tries all 256 values; 15 divides 255, so it tries 18 values with both 0 and 255
    // among them.
    int step;  // between the destination colours tried
};

const BlendRow kBlends[] = {
    {"plain", false, kWhite, 1},
    {"mirrored", true, kWhite, 15},
    {"tinted", false, CanvasColor{200, 90, 255, 77}, 15},
    {"tinted, opaque", false, CanvasColor{200, 91, 254, 255}, 15},
    {"mirrored and tinted", true, CanvasColor{17, 255, 128, 255}, 15},
};

void PrintTo(const BlendRow& row, std::ostream* os) { *os << row.what; }

class CanvasBlitBlend : public ::testing::TestWithParam<BlendRow> {};

// Every channel value under every alpha (texel column x has red x, row y
// alpha y) blitted over opaque pixels of every red: each channel is the
// rounded source-over rule of the tinted texel, as blendOver rounds it; and
// over pixels that are not all opaque the blit paints what drawing paints.
TEST_P(CanvasBlitBlend, IsTheRoundedRuleOverOpaquePixels) {
    const BlendRow& row = GetParam();
    std::vector<std::uint32_t> texels;
    for (std::uint32_t y = 0; y < 256; ++y)
        for (std::uint32_t x = 0; x < 256; ++x) texels.push_back(y << 24 | x << 16 | (255 - x) << 8 | (x * 7 & 0xFF));
    const CanvasImage image(256, 256, std::move(texels));
    // Runs depend on the image alone, so one set serves each background and tint.
    const ImageRuns runs(image);
    // Rounds v / 255 to the nearest whole number. Ties cannot occur, since v is a whole number
    // here and 255 is odd.
    const auto rounded = [](double v) { return static_cast<std::uint32_t>(std::lround(v / 255.0)); };
    Canvas canvas(256, 256);
    long wrong = 0;
    std::string first;
    for (int d = 0; d < 256; d += row.step) {
        const CanvasColor below{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(255 - d),
                                static_cast<std::uint8_t>(d * 3 & 0xFF), 255};
        canvas.clear(below);
        canvas.blitImage(image, runs, 0, 0, row.mirrorX, row.tint);
        const std::uint32_t* got = canvas.pixels();
        for (std::uint32_t y = 0; y < 256; ++y)
            for (std::uint32_t x = 0; x < 256; ++x) {
                const std::uint32_t t = image.pixels()[y * 256 + x];
                // Tint and blend are rounded separately, and the order matters. With texel alpha
                // 2, tint alpha 77, red 255 and tint red 200, alpha becomes 0.6, rounded to 1, and
                // red 200; over black that gives 200 * 1 / 255, rounded to 1. Rounding only once
                // at the end would give 0.
                const std::uint32_t a = rounded((t >> 24) * row.tint.a);
                const auto channel = [&](int shift, std::uint8_t tint, std::uint8_t under) {
                    const std::uint32_t s = rounded((t >> shift & 0xFF) * tint);
                    return rounded(s * a + under * (255.0 - a)) << shift;
                };
                // Over an opaque pixel the result stays opaque whatever the texel's alpha, so the
                // top byte is fixed.
                const std::uint32_t want = 0xFF000000u | channel(16, row.tint.r, below.r) |
                                           channel(8, row.tint.g, below.g) | channel(0, row.tint.b, below.b);
                // The loop walks over texels; in a mirrored blit texel x lands in column 255 - x
                // of the same row.
                const std::uint32_t at = y * 256 + (row.mirrorX ? 255 - x : x);
                // The count goes up only on a mismatch, and only the first one finds it at 0 and
                // is written down. A broken blend thus gives one message, not one per pixel.
                if (got[at] != want && wrong++ == 0)
                    first = "texel " + std::to_string(x) + ", " + std::to_string(y) + " over " + std::to_string(d);
            }
    }
    EXPECT_EQ(wrong, 0) << row.what << ", first at " << first;

    // A half-clear stripe across the rows: blended as drawing blends it.
    Canvas blitted(256, 256), drawn(256, 256);
    for (Canvas* c : {&blitted, &drawn}) {
        c->clear(CanvasColor{40, 50, 60, 128});
        // The fills take a centre and a size, so they make columns 0 to 127 and 170 to 229 opaque
        // and leave the rest at alpha 128. Each row therefore changes between opaque and
        // half-clear pixels several times, and a blit that judged a whole row by its first pixel
        // would go wrong.
        c->fillRect({64.0f, 128.0f}, {128.0f, 256.0f}, 0.0f, kGrey);
        c->fillRect({200.0f, 128.0f}, {60.0f, 256.0f}, 0.0f, kBlue);
    }
    blitted.blitImage(image, runs, 0, 0, row.mirrorX, row.tint);
    const ShapeCorners box = row.mirrorX ? ShapeCorners{glm::vec2{256, 256}, glm::vec2{0, 256}, glm::vec2{0, 0}, glm::vec2{256, 0}}
                                         : ShapeCorners{glm::vec2{0, 256}, glm::vec2{256, 256}, glm::vec2{256, 0}, glm::vec2{0, 0}};
    drawn.drawImage(image, box, row.tint);
    for (int i = 0; i < 256 * 256; ++i)
        ASSERT_EQ(blitted.pixels()[i], drawn.pixels()[i]) << row.what << " at " << i % 256 << ", " << i / 256;
}

INSTANTIATE_TEST_SUITE_P(Blends, CanvasBlitBlend, ::testing::ValuesIn(kBlends));

TEST(CanvasImage, RunsLeaveOutClearTexels) {
    // Only alpha decides: the first texel is white but clear, and alpha 1 already counts as
    // painted. The top row gives [1, 3) opaque and [3, 4) not; the bottom row gives [0, 1), [2, 3)
    // and [3, 5). Touching runs stay apart when one is opaque and the other is not.
    const CanvasImage image(5, 2, {0x00FFFFFFu, 0xFF000000u, 0xFF000000u, 0x80000000u, 0x00000000u,  //
                                   0xFF000000u, 0x00000000u, 0x01000000u, 0xFF000000u, 0xFF000000u});
    const ImageRuns runs(image);
    ASSERT_EQ(runs.rows(), 2);
    const auto top = runs.row(0), bottom = runs.row(1);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(std::tuple(top[0].first, top[0].end, top[0].opaque), std::tuple(1, 3, true));
    EXPECT_EQ(std::tuple(top[1].first, top[1].end, top[1].opaque), std::tuple(3, 4, false));
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(std::tuple(bottom[2].first, bottom[2].end, bottom[2].opaque), std::tuple(3, 5, true));
    EXPECT_THROW(runs.row(2), std::out_of_range);
}

// The opaque rectangle holds opaque texels only, and all of an image that
// is opaque all over.
TEST(CanvasImage, TheOpaqueRectangleHoldsOnlyOpaqueTexels) {
    struct Shape {
        const char* what;
        std::function<std::uint32_t(int x, int y)> alpha;
        // Empty either because there is no such rectangle or because the exact one is left open;
        // the check on anyOpaque tells the two apart.
        std::optional<PixelRect> whole;  // what it must be, when known
    };
    // Right and bottom are exclusive. Soft edges lose column 0 and row 29, which leaves 1, 0 to
    // 40, 29.
    const Shape shapes[] = {
        {"opaque all over", [](int, int) { return 255u; }, PixelRect{0, 0, 40, 30}},
        {"clear all over", [](int, int) { return 0u; }, std::nullopt},
        {"half-clear all over", [](int, int) { return 200u; }, std::nullopt},
        {"a disc", [](int x, int y) { return (x - 20) * (x - 20) + (y - 15) * (y - 15) < 14 * 14 ? 255u : 0u; }, {}},
        {"a ring", [](int x, int y) { return std::abs(x - 20) > 6 || std::abs(y - 15) > 5 ? 255u : 0u; }, {}},
        {"soft edges", [](int x, int y) { return x == 0 || y == 29 ? 128u : 255u; }, PixelRect{1, 0, 40, 29}},
    };
    for (const Shape& shape : shapes) {
        std::vector<std::uint32_t> texels;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) texels.push_back(shape.alpha(x, y) << 24 | 0x336699u);
        const CanvasImage image(40, 30, std::move(texels));
        const std::optional<PixelRect> rect = ImageRuns(image).opaqueRect();
        // Two probes are enough for this table: the disc is opaque at (20, 2), since 13 * 13 = 169
        // is below 196, and the ring at both. A new shape with opaque texels must have one at
        // either place, or this line needs another probe.
        const bool anyOpaque = shape.alpha(20, 2) == 255 || shape.alpha(3, 15) == 255;
        ASSERT_EQ(rect.has_value(), anyOpaque) << shape.what;
        if (!rect) continue;
        EXPECT_LT(rect->left, rect->right) << shape.what;
        EXPECT_LT(rect->top, rect->bottom) << shape.what;
        // The ring is the hard case here: a rectangle reaching into its hole would include clear
        // texels.
        for (int y = rect->top; y < rect->bottom; ++y)
            for (int x = rect->left; x < rect->right; ++x)
                ASSERT_EQ(image.pixel(x, y).a, 255) << shape.what << " at " << x << ", " << y;
        if (shape.whole) {
            EXPECT_EQ(std::tuple(rect->left, rect->top, rect->right, rect->bottom),
                      std::tuple(shape.whole->left, shape.whole->top, shape.whole->right, shape.whole->bottom))
                << shape.what;
        }
    }
}

TEST(CanvasImage, ReadsWhatACanvasSaved) {
    TempDir dir;
    Canvas c(3, 2);
    c.clear(kClear);
    // A one-pixel square centred on a pixel's middle covers exactly that pixel: (0, 0) here and
    // (2, 1) next. The second has alpha 100, so partial transparency has to survive the file too.
    c.fillRect({0.5f, 0.5f}, {1, 1}, 0, kRed);
    c.fillRect({2.5f, 1.5f}, {1, 1}, 0, CanvasColor{0, 0, 255, 100});
    ASSERT_TRUE(c.savePng(dir.file("saved.png")));
    std::string why;
    const auto image = CanvasImage::load(dir.file("saved.png"), &why);
    ASSERT_TRUE(image) << why;
    ASSERT_EQ(image->width(), 3);
    ASSERT_EQ(image->height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(image->pixel(x, y), c.pixel(x, y)) << x << ", " << y;
    // In a packed array, index 3 is the first texel of row 1, so the column needs a bound of its
    // own.
    EXPECT_THROW(image->pixel(3, 0), ScriptFault);
}

TEST(CanvasImage, SaysWhyAFileCannotBeRead) {
    TempDir dir;
    writeFile(dir.file("not.png"), "hello");
    std::string why;
    EXPECT_FALSE(CanvasImage::load(dir.file("missing.png"), &why));
    EXPECT_NE(why.find("missing.png"), std::string::npos) << why;
    EXPECT_FALSE(CanvasImage::load(dir.file("not.png"), &why));
    // The colon shows that a reason follows the name, and the text must be about this file
    // although the string still held the last message.
    EXPECT_NE(why.find("not.png: "), std::string::npos) << why;
    // Three texels cannot fill a 2 by 2 image, which needs four.
    EXPECT_THROW(CanvasImage(2, 2, {1, 2, 3}), std::invalid_argument);
}

}  // namespace
