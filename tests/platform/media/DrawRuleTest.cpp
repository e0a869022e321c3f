/*
 * Checks whether a picture shows at a given point, and with what colour, order and corners it
 * enters the draw list. The parameterised test builds a fresh scene for each row of the table,
 * lets the row's setup change it, and then asks the view about one point in two ways: directly,
 * and through a snapshot of the masks taken after the setup. Both answers must match the row. The
 * remaining tests start from the same scene but look at the blended colour, the sorted list and
 * the corner positions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;
using nlohmann::json;

namespace {

// A 2 x 2 square picture "Pic" at the origin under "Holder", and two masks,
// both switched off: "MaskA" a 1 x 1 box at the origin, "MaskB" a 1 x 1 box
// at (0.4, 0), overlapping MaskA.
struct DrawScene {
    // The world has to stay the first member: g is bound to the game inside it, and the references
    // and pointers below refer to objects of that game, so the world must be built before them and
    // destroyed after them.
    TestWorld world;
    Game& g = world.game();
    Ref<SceneObject> holder, pic, maskA, maskB;
    PictureView* view = nullptr;
    RevealMask* a = nullptr;
    RevealMask* b = nullptr;

    DrawScene() {
        // The entries must be in the catalog before the library is asked for "TestSquare" a few
        // lines down. The triangle's points are fractions of its size: with size 2 x 2, the point
        // -0.5 lies at -1.
        careday::test::addCatalog(g, json::parse(R"({"pictures": {
            "TestSquare": {"size": [2, 2]},
            "TestTriangle": {"shape": "polygon", "size": [2, 2],
                             "points": [[-0.5, -0.5], [0.5, -0.5], [-0.5, 0.5]]},
            "TestDisc": {"shape": "ellipse", "size": [2, 2]}}})"));
        holder = g.create("Holder");
        pic = g.create("Pic", holder);
        view = &pic->add<PictureView>();
        view->picture = g.system<PictureLibrary>().get("TestSquare");
        maskA = g.create("MaskA");
        a = &maskA->add<RevealMask>();
        a->setEnabled(false);
        maskB = g.create("MaskB");
        // MaskA spans x from -0.5 to 0.5 and MaskB, moved by 0.4, from -0.1 to 0.9. So x = -0.3
        // lies in A alone, 0.2 in both and 0.8 in B alone, which the overlap cases rely on.
        maskB->setPosition(Vec3(0.4f, 0.0f, 0.0f));
        b = &maskB->add<RevealMask>();
        b->setEnabled(false);
    }
};

struct DrawCase {
    const char* name;
    std::function<void(DrawScene&)> setup;
    Vec2 point;
    bool drawn;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrawCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }


class DrawRule : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawRule, PointIsDrawnOrNot) {
    DrawScene s;
    GetParam().setup(s);
    EXPECT_EQ(s.view->drawnAt(GetParam().point), GetParam().drawn);
    // The renderer's per-pixel form agrees with the query.
    MaskSnapshot masks(s.g);
    // The snapshot is taken after the setup has run, so it holds the masks as the case left them.
    EXPECT_EQ(s.view->drawnAt(GetParam().point, masks), GetParam().drawn);
}

void none(DrawScene&) {}
void inside(DrawScene& s) { s.view->maskMode = MaskMode::insideMasks; }
void outside(DrawScene& s) { s.view->maskMode = MaskMode::outsideMasks; }

// The points sit close to an edge so that a wrong size or turn flips the answer. The square
// reaches 1 from its centre: 0.9 is in, 1.1 is out. Scaled by 2 it reaches 2, so 1.9 is in. Turned
// by 45 degrees its corner reaches about 1.41 along x, so 1.2 is in. The disc of radius 1 leaves
// out (0.9, 0.9), which is about 1.27 from the centre.
const DrawCase kDrawCases[] = {
    {"PlainPicture", none, {0.9f, -0.9f}, true},
    {"OutsideItsSize", none, {1.1f, 0.0f}, false},
    {"VisibleSwitchOff", [](DrawScene& s) { s.view->setVisible(false); }, {0, 0}, false},
    {"ObjectHidden", [](DrawScene& s) { s.pic->setShown(false); }, {0, 0}, false},
    {"ParentHidden", [](DrawScene& s) { s.holder->setShown(false); }, {0, 0}, false},
    {"HiddenThenShownAgain",
     [](DrawScene& s) {
         s.pic->setShown(false);
         s.pic->setShown(true);
     },
     {0, 0}, true},
    {"NoPicture", [](DrawScene& s) { s.view->picture = Picture(); }, {0, 0}, false},
    {"TintAlphaBelowZero", [](DrawScene& s) { s.view->tintColor.a = -0.5f; }, {0, 0}, false},
    {"TintAlphaAboveOne", [](DrawScene& s) { s.view->tintColor.a = 1.7f; }, {0, 0}, true},
    {"ScaledWithTheObject", [](DrawScene& s) { s.holder->setLocalScale(Vec3(2.0f)); }, {1.9f, 0.0f}, true},
    {"TurnedWithTheObject",
     [](DrawScene& s) { s.holder->setLocalRotation(Vec3(0, 0, 45.0f)); }, {1.2f, 0.0f}, true},
    {"EllipseCorner",
     [](DrawScene& s) { s.view->picture = s.g.system<PictureLibrary>().get("TestDisc"); }, {0.9f, 0.9f}, false},
    {"PolygonInside",
     [](DrawScene& s) { s.view->picture = s.g.system<PictureLibrary>().get("TestTriangle"); }, {-0.6f, -0.2f},
     true},
    {"PolygonOutside",
     [](DrawScene& s) { s.view->picture = s.g.system<PictureLibrary>().get("TestTriangle"); }, {0.6f, -0.2f},
     false},
    {"PolygonMirrored",
     [](DrawScene& s) {
         s.view->picture = s.g.system<PictureLibrary>().get("TestTriangle");
         // Mirroring maps (0.6, -0.2) to (-0.6, -0.2), the point that PolygonInside finds covered;
         // the unmirrored triangle leaves it out.
         s.view->mirrorX = true;
     },
     {0.6f, -0.2f}, true},
    {"MaskOnButModeNone", [](DrawScene& s) { s.a->setEnabled(true); }, {0.8f, 0.0f}, true},
    {"InsideNoMaskOn", inside, {0, 0}, false},
    {"InsideMaskOnCovers",
     [](DrawScene& s) {
         inside(s);
         s.a->setEnabled(true);
     },
     {0.3f, 0.3f}, true},
    {"InsideMaskOnElsewhere",
     [](DrawScene& s) {
         inside(s);
         s.a->setEnabled(true);
     },
     {0.8f, 0.0f}, false},
    {"InsideMaskObjectHidden",
     [](DrawScene& s) {
         inside(s);
         s.a->setEnabled(true);
         // An enabled mask counts only while its object is shown; with no other mask on,
         // insideMasks then leaves nothing to see.
         s.maskA->setShown(false);
     },
     {0, 0}, false},
    {"InsideMaskSwitchedOffAgain",
     [](DrawScene& s) {
         inside(s);
         s.a->setEnabled(true);
         s.a->setEnabled(false);
     },
     {0, 0}, false},
    {"InsideOverlapOneOn",
     [](DrawScene& s) {
         inside(s);
         s.b->setEnabled(true);
     },
     {0.2f, 0.0f}, true},
    {"InsideOverlapOtherPart",
     [](DrawScene& s) {
         inside(s);
         s.b->setEnabled(true);
     },
     {-0.3f, 0.0f}, false},
    {"InsideOverlapBothOnUnion",
     [](DrawScene& s) {
         inside(s);
         s.a->setEnabled(true);
         // The point at 0.8 is covered by MaskB alone, so it shows only if the masks add up; an
         // intersection would hide it.
         s.b->setEnabled(true);
     },
     {0.8f, 0.0f}, true},
    {"InsideEllipseMaskCorner",
     [](DrawScene& s) {
         inside(s);
         // The point is within the 1 x 1 box but not the ellipse: (0.45 / 0.5) squared, taken
         // twice, gives 1.62, which is more than 1.
         s.a->shape = MaskShape::ellipse;
         s.a->setEnabled(true);
     },
     {0.45f, 0.45f}, false},
    {"InsideMaskTurnedAndOffset",
     [](DrawScene& s) {
         inside(s);
         s.a->size = Vec2(0.2f, 2.0f);
         s.a->offset = Vec2(0.0f, 0.5f);
         // The offset box spans y from -0.5 to 1.5 before the turn. Turning by -90 degrees carries
         // +y onto +x, so it spans x from -0.5 to 1.5 and covers 0.9. An offset left unturned, or
         // a turn the other way, would miss the point.
         s.maskA->setLocalRotation(Vec3(0, 0, -90.0f));
         s.a->setEnabled(true);
     },
     {0.9f, 0.0f}, true},
    {"InsideMaskOutOfDrawOrderRange",
     [](DrawScene& s) {
         inside(s);
         s.view->drawOrder = 10;
         // The mask reaches up to draw order 5 and the picture has 10, so the mask does not apply
         // to it, although it covers the point.
         s.a->toDrawOrder = 5;
         s.a->setEnabled(true);
     },
     {0, 0}, false},
    {"OutsideNoMask", outside, {0, 0}, true},
    {"OutsideMaskOnCovers",
     [](DrawScene& s) {
         outside(s);
         s.a->setEnabled(true);
     },
     {0, 0}, false},
    {"OutsideMaskOnElsewhere",
     [](DrawScene& s) {
         outside(s);
         s.a->setEnabled(true);
     },
     {-0.8f, 0.0f}, true},
    {"OutsideMaskOff",
     [](DrawScene& s) {
         outside(s);
         s.a->setEnabled(false);
     },
     {0, 0}, true},
    {"OutsideOverlapEitherHides",
     [](DrawScene& s) {
         outside(s);
         s.a->setEnabled(true);
         // In outsideMasks one covering mask is enough to hide: 0.8 lies in MaskB but not in
         // MaskA.
         s.b->setEnabled(true);
     },
     {0.8f, 0.0f}, false},
    {"ModeChangedAtRunTime",
     [](DrawScene& s) {
         inside(s);
         s.a->setEnabled(true);
         s.view->maskMode = MaskMode::outsideMasks;
     },
     {0, 0}, false},
};
// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DrawRule, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawColour, TintIsKeptAsGivenAndClampedWhenDrawn) {
    DrawScene s;
    s.view->tintColor = Rgba{1.5f, -0.25f, 0.5f, -0.5f};
    EXPECT_EQ(s.view->tintColor, (Rgba{1.5f, -0.25f, 0.5f, -0.5f}));
    EXPECT_EQ(s.view->drawColour(), (Rgba{1.0f, 0.0f, 0.5f, 0.0f}));
    // An alpha clamped to 0 still leaves the picture in the list, although drawnAt calls such a
    // picture not drawn.
    auto list = pictureDrawList(s.g);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].colour, (Rgba{1.0f, 0.0f, 0.5f, 0.0f}));
}

TEST(DrawColour, PictureColourTimesTint) {
    DrawScene s;
    careday::test::addCatalog(s.g, json::parse(R"({"pictures": {"TestHalfRed": {"colour": [1, 0, 0, 0.5]}}})"));
    s.view->picture = s.g.system<PictureLibrary>().get("TestHalfRed");
    s.view->tintColor = Rgba{0.5f, 1.0f, 1.0f, 4.0f};
    // Clamping follows the multiplication: alpha 0.5 * 4 = 2 becomes 1. Clamping the tint first
    // would give 0.5.
    EXPECT_EQ(s.view->drawColour(), (Rgba{0.5f, 0.0f, 0.0f, 1.0f}));
}

TEST(DrawList, BackToFrontByDrawOrderThenDepthThenSceneOrder) {
    DrawScene s;
    auto add = [&](const char* name, int order, float z) {
        auto o = s.g.create(name);
        o->setPosition(Vec3(0, 0, z));
        auto& v = o->add<PictureView>();
        v.picture = s.view->picture;
        v.drawOrder = order;
        return &v;
    };
    add("Front", 5, 0.0f);
    add("Back", -1, 0.0f);
    add("FarSame", 0, 3.0f);
    add("NearSame", 0, -3.0f);
    add("Hidden", 9, 0.0f)->setVisible(false);
    std::vector<std::string> order;
    for (const auto& d : pictureDrawList(s.g)) order.push_back(d.view->object().name());
    // Lower draw orders come first. Within order 0 the larger z lies further back, giving 3, 0,
    // -3. The hidden view is left out despite its order of 9.
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "FarSame", "Pic", "NearSame", "Front"}));
}

TEST(DrawList, CornersFollowPlacementAndMirror) {
    DrawScene s;
    s.holder->setPosition(Vec3(10, 0, 0));
    s.holder->setLocalScale(Vec3(2, 1, 1));
    auto corners = pictureDrawList(s.g).at(0).corners;
    // The half width 1 doubles to 2 around x = 10, so the corners run from 8 to 12, while the
    // height keeps its scale.
    EXPECT_EQ(corners[0], Vec2(8, -1));
    EXPECT_EQ(corners[2], Vec2(12, 1));
    EXPECT_EQ(s.view->drawSize(), Vec2(4, 2));
    s.view->mirrorX = true;
    corners = pictureDrawList(s.g).at(0).corners;
    // A corner's index belongs to the picture and not to the screen side, so mirroring moves
    // corner 0 from x = 8 to x = 12.
    EXPECT_EQ(corners[0], Vec2(12, -1));
}

TEST(DrawList, ZeroScaleDrawsNothingAndNeverFails) {
    DrawScene s;
    s.holder->setLocalScale(Vec3(0, 1, 1));
    s.a->setEnabled(true);
    s.maskA->setLocalScale(Vec3(0.0f));
    s.view->maskMode = MaskMode::outsideMasks;
    // The mask shrunk to nothing covers nothing and so cannot hide the picture in outsideMasks;
    // the false answer comes from the picture's own zero width.
    EXPECT_FALSE(s.view->drawnAt({0, 0}));
    EXPECT_FALSE(s.a->covers({0, 0}));
}

}  // namespace
