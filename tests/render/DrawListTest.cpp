/*
 * Builds small scenes of pictures, masks and meshes, paints them through RenderWorld and checks
 * the resulting frame, so ordering, masking, tints, mirroring and the camera are tested from scene
 * to pixel. The table-driven tests lay their cases side by side in one scene with slot(), probe
 * each case at world positions and then compare the frame with a stored snapshot. Each row holds
 * its own expectation, and the spacing has to keep neighbours apart or one case would paint into
 * another's probe. Two tests also look at the draw list directly, to map pixels back to the world
 * or to see that nothing was listed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/input/ViewCamera.h"
#include "platform/media/MeshView.h"
#include "platform/media/PictureView.h"
#include "platform/media/ShaderMaterial.h"
#include "platform/media/RevealMask.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "tests/render/RenderWorld.h"
#include "tests/support/Snapshot.h"

namespace careday {
// Shared with the canvas tests, which define it.
void PrintTo(const CanvasColor& c, std::ostream* os);
}  // namespace careday

using namespace careday;
using namespace careday::test;
using nlohmann::json;

namespace {

// Taken from the painter, so a probe that expects nothing drawn follows the painter's own clear
// colour.
constexpr CanvasColor kBackground = FramePainter::kBackground;
constexpr CanvasColor kRed{255, 0, 0, 255};
constexpr CanvasColor kBlue{0, 0, 255, 255};
constexpr CanvasColor kInk{0x33, 0x66, 0xCC, 255};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Sizes are in world units, and the polygon's points are fractions of its box. The arrow has its
// tall base on the left and its tip on the right, which makes a flip visible.
const json kPictures = json::parse(R"({"pictures": {
    "Red": {"shape": "rectangle", "colour": "#FF0000", "size": [1.2, 1.2]},
    "Blue": {"shape": "rectangle", "colour": "#0000FF", "size": [1.2, 1.2]},
    "White": {"shape": "rectangle", "colour": "#FFFFFF", "size": [1.2, 1.2]},
    "Ink": {"shape": "rectangle", "colour": "#3366CC", "size": [1.4, 1.4]},
    "Disc": {"shape": "ellipse", "colour": "#3366CC", "size": [1.4, 1.4]},
    "Arrow": {"shape": "polygon", "colour": "#F28C28", "size": [2, 2],
              "points": [[-0.5, -0.5], [0.5, 0], [-0.5, 0.5]]}
}})");

// Pairs and rows of cases sit side by side along x, this far apart.
float slot(std::size_t i, std::size_t count, float spacing) {
    // Centres the row on x = 0: with 5 cases 2.4 apart, case 0 is at -4.8, case 2 at 0 and case 4
    // at 4.8.
    return (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * spacing;
}

// ---- draw order ---------------------------------------------------------------

struct OrderRow {
    const char* what;
    int redOrder;
    float redZ;
    int blueOrder;
    float blueZ;
    // Swaps only the order of creation, which is what settles a tie in both drawOrder and depth.
    bool blueMadeFirst;
    CanvasColor onTop;
};

// In the second row red lies farther away, z 5 against -5, and still wins by its drawOrder, so
// depth counts only between equal orders. The last two rows are equal in both and differ only in
// which was made first.
const OrderRow kOrderRows[] = {
    {"a higher drawOrder draws on top", 1, 0.0f, 0, 0.0f, false, kRed},
    {"drawOrder wins over depth", 1, 5.0f, 0, -5.0f, false, kRed},
    {"same drawOrder: the nearer (smaller z) on top", 0, -1.0f, 0, 1.0f, false, kRed},
    {"same drawOrder and depth: later in scene order on top", 0, 0.0f, 0, 0.0f, false, kBlue},
    {"the same, made the other way round", 0, 0.0f, 0, 0.0f, true, kRed},
};
constexpr float kOrderSpacing = 2.4f;
constexpr float kPairOffset = 0.3f;

TEST(DrawList, DrawOrderDepthAndSceneOrderAsAPicture) {
    RenderWorld r;
    r.catalog(kPictures);
    const std::size_t n = std::size(kOrderRows);
    r.open([&](Game& g) {
        for (std::size_t i = 0; i < n; ++i) {
            const OrderRow& row = kOrderRows[i];
            const float x = slot(i, n, kOrderSpacing);
            auto makeRed = [&] {
                auto& v = RenderWorld::picture(g, "Red", "Red", {x - kPairOffset, 0.0f});
                v.drawOrder = row.redOrder;
                // The helper is given only x and y, so the position is set once more with the
                // depth of the row.
                v.object().setLocalPosition(Vec3(x - kPairOffset, 0.0f, row.redZ));
            };
            auto makeBlue = [&] {
                auto& v = RenderWorld::picture(g, "Blue", "Blue", {x + kPairOffset, 0.0f});
                v.drawOrder = row.blueOrder;
                v.object().setLocalPosition(Vec3(x + kPairOffset, 0.0f, row.blueZ));
            };
            if (row.blueMadeFirst) {
                makeBlue();
                makeRed();
            } else {
                makeRed();
                makeBlue();
            }
        }
    });
    const Canvas frame = r.paint();
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(r.at(frame, {slot(i, n, kOrderSpacing), 0.0f}), kOrderRows[i].onTop) << kOrderRows[i].what;
    // The probes read one pixel a pair; the snapshot covers the rest of the frame, edges included.
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/draw_order.png"));
}

// ---- masks ----------------------------------------------------------------------

struct MaskRow {
    const char* what;
    MaskMode mode;
    MaskShape shape;
    bool maskOn;
    int maskFrom, maskTo;  // the drawOrders the mask affects; the picture's is 0
    // What each half of the picture must show; the mask lies over the left half only.
    bool leftShows, rightShows;
};

// The whole int range, so a mask with these limits affects every drawOrder.
constexpr int kAll = std::numeric_limits<int>::min(), kAllTo = std::numeric_limits<int>::max();
// A mask that is switched off or meant for drawOrders 5..9 counts as no mask for a picture at 0.
// Inside mode then shows nothing at all, since there is nothing to be inside of, and outside mode
// shows everything.
const MaskRow kMaskRows[] = {
    {"inside masks: only where the mask lies", MaskMode::insideMasks, MaskShape::box, true, kAll, kAllTo, true, false},
    {"outside masks: only where it does not", MaskMode::outsideMasks, MaskShape::box, true, kAll, kAllTo, false, true},
    {"not masked: everywhere", MaskMode::none, MaskShape::box, true, kAll, kAllTo, true, true},
    {"an ellipse mask", MaskMode::insideMasks, MaskShape::ellipse, true, kAll, kAllTo, true, false},
    {"inside a switched-off mask: nowhere", MaskMode::insideMasks, MaskShape::box, false, kAll, kAllTo, false, false},
    {"inside a mask for other drawOrders: nowhere", MaskMode::insideMasks, MaskShape::box, true, 5, 9, false, false},
    {"outside a mask for other drawOrders: everywhere", MaskMode::outsideMasks, MaskShape::box, true, 5, 9, true, true},
};
// The pictures are 1.4 wide, leaving gaps of 0.3. A mask is not tied to one picture, so it must
// end before the neighbour: it begins at x - 0.7, and the picture to the left ends at x - 1.0.
constexpr float kMaskSpacing = 1.7f;
constexpr float kHalfPicture = 0.35f;  // the probes, and the mask's half width

void buildMaskRows(Game& g) {
    const std::size_t n = std::size(kMaskRows);
    for (std::size_t i = 0; i < n; ++i) {
        const MaskRow& row = kMaskRows[i];
        const float x = slot(i, n, kMaskSpacing);
        RenderWorld::picture(g, "Masked", row.shape == MaskShape::ellipse ? "Disc" : "Ink", {x, 0.0f}).maskMode =
            row.mode;
        auto maskObject = g.create("Mask");
        // Centred 0.35 left of the picture and 0.7 wide, the mask ends exactly at the picture's
        // middle. Its height of 2 is more than the picture's 1.4, so only the vertical edge
        // divides it.
        maskObject->setLocalPosition(Vec3(x - kHalfPicture, 0.0f, 0.0f));
        auto& mask = maskObject->add<RevealMask>();
        mask.shape = row.shape;
        mask.size = Vec2(2.0f * kHalfPicture, 2.0f);
        mask.fromDrawOrder = row.maskFrom;
        mask.toDrawOrder = row.maskTo;
        mask.setEnabled(row.maskOn);
    }
}

TEST(DrawList, MasksAsAPicture) {
    RenderWorld r;
    r.catalog(kPictures);
    r.open(buildMaskRows);
    const Canvas frame = r.paint();
    const std::size_t n = std::size(kMaskRows);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = slot(i, n, kMaskSpacing);
        // Compared with the background and not with a colour, so the check asks only whether
        // something was painted; the probes are a quarter of the width in from each side, away
        // from the outlines.
        EXPECT_EQ(r.at(frame, {x - kHalfPicture, 0.0f}) != kBackground, kMaskRows[i].leftShows) << kMaskRows[i].what;
        EXPECT_EQ(r.at(frame, {x + kHalfPicture, 0.0f}) != kBackground, kMaskRows[i].rightShows) << kMaskRows[i].what;
    }
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/masks.png"));
}

// Away from edges (where outlines lie), a pixel is painted exactly when some
// picture is drawn at its centre by the media parts' own rule.
TEST(DrawList, PaintsWherePicturesAreDrawnByTheMaskRule) {
    RenderWorld r;
    r.catalog(kPictures);
    r.open([](Game& g) {
        buildMaskRows(g);
        // A turned, scaled one over two rows, masked too.
        auto& turned = RenderWorld::picture(g, "Turned", "Disc", {-2.0f, 0.3f});
        turned.maskMode = MaskMode::outsideMasks;
        turned.object().setLocalRotation(Vec3(0.0f, 0.0f, 30.0f));
        turned.object().setLocalScale(Vec3(2.0f, 0.6f, 1.0f));
    });
    const Canvas frame = r.paint();
    const DrawList list = buildDrawList(r.game());
    // Taken from the same unchanged scene as the frame, so both judge by the same masks.
    const MaskSnapshot masks(r.game());
    std::vector<const PictureView*> views;
    // Only pointers are collected; they stay good because the scene is neither stepped nor altered
    // before the last use.
    for (SceneObject* o : r.game().sceneOrder())
        for (const auto& v : o->findAll<PictureView>()) views.push_back(&v.get());

    // Per pixel centre: whether some picture's shape is there (masks aside),
    // and whether some picture is drawn there.
    const int w = frame.width(), h = frame.height();
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
    std::vector<char> shaped(static_cast<std::size_t>(w * h)), drawn(shaped.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to ask about the pixel's centre, the point by which the
            // painter decides as well. Asking at the corner would shift every edge.
            const Vec2 world = list.worldAt({x + 0.5f, y + 0.5f});
            for (const PictureView* v : views) {
                // Both flags gather over all pictures: one covering or drawn picture is enough to
                // set them.
                shaped[index(x, y)] |= v->covers(world);
                drawn[index(x, y)] |= v->drawnAt(world, masks);
            }
        }
    constexpr int kEdge = 2;  // the outline's reach, and a pixel of rounding
    int checked = 0;
    // The margin keeps every neighbour x + dx, y + dy inside the two arrays.
    for (int y = kEdge; y < h - kEdge; ++y)
        for (int x = kEdge; x < w - kEdge; ++x) {
            bool interior = true;
            // A pixel is compared only if the 5 x 5 block around it agrees in both flags. Next to
            // the edge of a shape or a mask some neighbour differs, the loops stop early and the
            // pixel is passed over, since an outline may be painted there.
            for (int dy = -kEdge; dy <= kEdge && interior; ++dy)
                for (int dx = -kEdge; dx <= kEdge && interior; ++dx)
                    interior = shaped[index(x + dx, y + dy)] == shaped[index(x, y)] &&
                               drawn[index(x + dx, y + dy)] == drawn[index(x, y)];
            if (!interior) continue;
            ++checked;
            ASSERT_EQ(frame.pixel(x, y) != kBackground, drawn[index(x, y)] != 0) << "pixel " << x << ", " << y;
        }
    // Makes sure the skipping left more than half of the frame to compare; with too few interior
    // pixels the loop could pass without testing anything.
    EXPECT_GT(checked, w * h / 2);
}

// ---- tints ------------------------------------------------------------------------

struct TintRow {
    const char* what;
    const char* picture;
    Rgba tint;
    CanvasColor expected;
};

// Source-over on the opaque background, channel by channel, so the result is opaque again. A
// source of 255 at alpha 128/255 over a background channel d gives 128 + d * 127/255, rounded.
CanvasColor overBackground(CanvasColor c, float alpha) {
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround(s * alpha + d * (1.0f - alpha)));
    };
    return {mix(c.r, kBackground.r), mix(c.g, kBackground.g), mix(c.b, kBackground.b), 255};
}

// The tint is clamped to 0..1 before it multiplies: 2.0 counts as 1, -1 as 0 and NaN as 0, while
// 0.5 * 255 rounds to 128. The alpha of 0.5 also becomes 128, so that row's expected colour uses
// 128/255 and not one half.
const TintRow kTintRows[] = {
    {"no tint", "White", {1, 1, 1, 1}, {255, 255, 255, 255}},
    {"channels above 1 and below 0 are clamped", "White", {2.0f, 0.5f, -1.0f, 1.0f}, {255, 128, 0, 255}},
    {"the tint multiplies the picture's colour", "Red", {0.5f, 1, 1, 1}, {128, 0, 0, 255}},
    {"NaN counts as 0", "White", {kNaN, 1, 1, 1}, {0, 255, 255, 255}},
    {"alpha blends over what is below", "White", {1, 1, 1, 0.5f}, overBackground({255, 255, 255, 255}, 128 / 255.0f)},
    {"alpha above 1 is opaque", "White", {1, 1, 1, 3.0f}, {255, 255, 255, 255}},
    {"alpha 0 is not drawn", "White", {1, 1, 1, 0.0f}, kBackground},
};
constexpr float kTintSpacing = 1.6f;

TEST(DrawList, TintsAsAPicture) {
    RenderWorld r;
    r.catalog(kPictures);
    const std::size_t n = std::size(kTintRows);
    r.open([&](Game& g) {
        for (std::size_t i = 0; i < n; ++i)
            RenderWorld::picture(g, "Tinted", kTintRows[i].picture, {slot(i, n, kTintSpacing), 0.0f}).tintColor =
                kTintRows[i].tint;
    });
    const Canvas frame = r.paint();
    for (std::size_t i = 0; i < n; ++i) {
        const CanvasColor got = r.at(frame, {slot(i, n, kTintSpacing), 0.0f});
        const CanvasColor want = kTintRows[i].expected;
        // One step of difference is allowed a channel, for the rounding when colours are
        // multiplied and blended.
        EXPECT_NEAR(got.r, want.r, 1) << kTintRows[i].what;
        EXPECT_NEAR(got.g, want.g, 1) << kTintRows[i].what;
        EXPECT_NEAR(got.b, want.b, 1) << kTintRows[i].what;
    }
    // Stored as given: drawing clamps a copy.
    std::vector<float> reds;
    // Scene order follows the order of creation here, so reds[1] is the second row, whose red of
    // 2.0 must still be unclamped. The size is asserted first because the index relies on it.
    for (SceneObject* o : r.game().sceneOrder())
        if (o->name() == "Tinted") reds.push_back(o->find<PictureView>()->tintColor.r);
    ASSERT_EQ(reds.size(), n);
    EXPECT_EQ(reds[1], 2.0f);
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/tints.png"));
}

// ---- mirror ---------------------------------------------------------------------

struct MirrorRow {
    const char* what;
    bool mirrorX;
    float parentScaleX;
    float rotation;
    // Mirroring, a parent flipped in x and a half turn each reverse the arrow, so two of them
    // together bring the tip back to the right. The half turn also flips y, which does not show
    // because the arrow is symmetric about its axis.
    bool tipRight;
};

const MirrorRow kMirrorRows[] = {
    {"as drawn", false, 1.0f, 0.0f, true},
    {"mirrored", true, 1.0f, 0.0f, false},
    {"under a parent flipped in x", false, -1.0f, 0.0f, false},
    {"mirrored under a flipped parent", true, -1.0f, 0.0f, true},
    {"mirrored and half turned", true, 1.0f, 180.0f, true},
};
constexpr float kMirrorSpacing = 2.6f;
// The five arrows take 4 * 2.6 + 2 = 12.4 world units across, so this test asks for its own frame
// width.
constexpr int kMirrorWidth = 300;
// At 0.8 left of the centre the arrow reaches 0.9 up, so a probe 0.8 high is inside; at 0.8 to the
// right it reaches only 0.1 and the probe misses.
constexpr float kProbe = 0.8f;  // box units of the 2 x 2 arrow, times 2

TEST(DrawList, MirrorAsAPicture) {
    RenderWorld r({}, kMirrorWidth, RenderWorld::kHeight);
    r.catalog(kPictures);
    const std::size_t n = std::size(kMirrorRows);
    r.open([&](Game& g) {
        for (std::size_t i = 0; i < n; ++i) {
            const MirrorRow& row = kMirrorRows[i];
            auto parent = g.create("Flip");
            parent->setLocalPosition(Vec3(slot(i, n, kMirrorSpacing), 0.0f, 0.0f));
            parent->setLocalScale(Vec3(row.parentScaleX, 1.0f, 1.0f));
            // The arrow sits at its parent's origin, so the negative scale turns it over in place
            // and does not move it to another slot.
            auto& arrow = RenderWorld::picture(g, "Arrow", "Arrow", {0.0f, 0.0f}, parent);
            arrow.mirrorX = row.mirrorX;
            arrow.object().setLocalRotation(Vec3(0.0f, 0.0f, row.rotation));
        }
    });
    const Canvas frame = r.paint();
    for (std::size_t i = 0; i < n; ++i) {
        const float x = slot(i, n, kMirrorSpacing);
        // The arrow's base is tall, its tip thin: a point high up near one end
        // is inside only when the base is at that end.
        const bool baseLeft = r.at(frame, {x - kProbe, kProbe}) != kBackground;
        const bool baseRight = r.at(frame, {x + kProbe, kProbe}) != kBackground;
        // Exactly one of the two probes must hit. Both or neither would mean the arrow is absent
        // or out of place, and the next check alone could miss that.
        EXPECT_NE(baseLeft, baseRight) << kMirrorRows[i].what;
        EXPECT_EQ(baseLeft, kMirrorRows[i].tipRight) << kMirrorRows[i].what;
    }
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/mirror.png"));
}

// ---- meshes ---------------------------------------------------------------------

// A 1 x 1 square mesh in one colour.
MeshView& squareMesh(Game& g, const std::string& name, Vec2 at, const Rgba& colour) {
    auto o = g.create(name);
    o->setLocalPosition(Vec3(at, 0.0f));
    auto& view = o->add<MeshView>();
    view.mesh = std::make_shared<Mesh>();
    view.mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    view.mesh->uvs = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two triangles that share the diagonal from corner 0 to corner 2 fill the square.
    view.mesh->triangles = {0, 1, 2, 2, 3, 0};
    view.material = std::make_shared<ShaderMaterial>("Sprites/Default");
    view.material->setColour("_Color", colour);
    return view;
}

// Meshes and pictures share one order: a picture is sorting layer 0 at its
// drawOrder, and goes first among equals.
TEST(DrawList, MeshesTakeTheirPlaceAmongThePictures) {
    RenderWorld r;
    r.catalog(kPictures);
    // Three pairs in the same spots: the mesh at order 6 covers the picture at 5; the mesh in
    // layer -1 stays below although the picture's drawOrder is only -5, because layers are
    // compared first; and at equal order 2 the mesh comes later, so blue is on top.
    r.open([](Game& g) {
        RenderWorld::picture(g, "Under", "Red", {-3.0f, 0.0f}).drawOrder = 5;
        squareMesh(g, "Above in order", {-3.0f, 0.0f}, Rgba{0, 0, 1, 1}).orderInLayer = 6;
        RenderWorld::picture(g, "Over", "Red", {0.0f, 0.0f}).drawOrder = -5;
        squareMesh(g, "Lower layer", {0.0f, 0.0f}, Rgba{0, 0, 1, 1}).sortingLayer = -1;
        RenderWorld::picture(g, "Tied", "Red", {3.0f, 0.0f}).drawOrder = 2;
        squareMesh(g, "Tied mesh", {3.0f, 0.0f}, Rgba{0, 0, 1, 1}).orderInLayer = 2;
    });
    const Canvas frame = r.paint();
    EXPECT_EQ(r.at(frame, {-3.0f, 0.0f}), kBlue);
    EXPECT_EQ(r.at(frame, {0.0f, 0.0f}), kRed);
    EXPECT_EQ(r.at(frame, {3.0f, 0.0f}), kBlue);
}

// ---- camera ---------------------------------------------------------------------

TEST(DrawList, TheCameraPlacesAndScalesTheWorld) {
    RenderWorld r;
    r.catalog(kPictures);
    r.open([](Game& g) { RenderWorld::picture(g, "Red", "Red", {3.0f, 1.0f}); });
    Canvas frame = r.paint();
    // The camera starts elsewhere: the square spans 2.4..3.6 by 0.4..1.6, so the middle of the
    // frame is bare until the camera is moved onto it.
    EXPECT_EQ(frame.pixel(RenderWorld::kWidth / 2, RenderWorld::kHeight / 2), kBackground);

    SceneObject& camera = r.world().get("Main Camera");
    camera.setLocalPosition(Vec3(3.0f, 1.0f, -10.0f));
    frame = r.paint();
    EXPECT_EQ(frame.pixel(RenderWorld::kWidth / 2, RenderWorld::kHeight / 2), kRed);
    // At 20 pixels a unit the 1.2 square spans 24 pixels; zoomed in twice, 48.
    EXPECT_EQ(frame.pixel(RenderWorld::kWidth / 2 + 20, RenderWorld::kHeight / 2), kBackground);
    // A smaller zoom value shows less of the world, so halving it doubles the pixels per unit. The
    // probe 20 pixels from the middle then lies within the square's 24, where before it was past
    // its 12.
    camera.find<ViewCamera>()->zoom = RenderWorld::kZoom / 2.0f;
    frame = r.paint();
    EXPECT_EQ(frame.pixel(RenderWorld::kWidth / 2 + 20, RenderWorld::kHeight / 2), kRed);
}

TEST(DrawList, HiddenAndSwitchedOffPicturesAreLeftOut) {
    RenderWorld r;
    r.catalog(kPictures);
    r.open([](Game& g) {
        // Three ways to be out of sight: the object hidden, the picture itself made invisible, and
        // a shown child under a hidden parent. All must be absent from the list, so the painter
        // never receives them.
        RenderWorld::picture(g, "Hidden", "Red", {-2.0f, 0.0f}).object().setShown(false);
        RenderWorld::picture(g, "Off", "Red", {0.0f, 0.0f}).setVisible(false);
        auto parent = g.create("Parent");
        parent->setShown(false);
        RenderWorld::picture(g, "Child", "Red", {2.0f, 0.0f}, parent);
    });
    EXPECT_TRUE(buildDrawList(r.game()).items.empty());
}

}  // namespace
