/*
 * Draws small meshes from a test world onto a canvas and looks at one pixel to learn what ended up
 * on top. Each case builds its scene through a function, then a fresh white canvas is painted and
 * the colour at a world point is compared. One projection serves both the drawing and the probe,
 * so the two agree on where a point lies.
 */
#include "platform/render/MeshDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "platform/media/MeshView.h"
#include "platform/media/ShaderMaterial.h"
#include "platform/render/Canvas.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;

namespace {

constexpr int kSide = 100;
constexpr float kPixelsPerUnit = 10.0f;
constexpr CanvasColor kWhite{255, 255, 255, 255};
constexpr CanvasColor kRed{255, 0, 0, 255};
constexpr CanvasColor kBlue{0, 0, 255, 255};
constexpr CanvasColor kGreen{0, 255, 0, 255};
const Rgba kRedTint{1.0f, 0.0f, 0.0f, 1.0f};
const Rgba kBlueTint{0.0f, 0.0f, 1.0f, 1.0f};

// The world's origin in the middle of the canvas, y up, ten pixels a unit.
glm::vec2 toPixel(const Vec3& world) {
    // World y grows upwards and canvas y downwards, hence the minus: (0.5, 0.5) lands on pixel
    // (55, 45), and the whole canvas shows -5 to 5 on both axes.
    return {0.5f * kSide + world.x * kPixelsPerUnit, 0.5f * kSide - world.y * kPixelsPerUnit};
}

// The 2 x 2 square round the origin as two triangles, with its texture
// coordinates.
std::shared_ptr<Mesh> square() {
    auto m = std::make_shared<Mesh>();
    // The corners go round from the lower left, and the texture coordinates follow the same order,
    // so the bottom edge has v = 0 and the top edge v = 1.
    m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    m->uvs = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    m->triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

std::shared_ptr<ShaderMaterial> plain(const Rgba& colour) {
    auto mat = std::make_shared<ShaderMaterial>("Sprites/Default");
    mat->setColour("_Color", colour);
    return mat;
}

// Returns the view by reference so that a case can change its layer, order or mesh after it is
// attached. Each call makes its own mesh, so altering one view's triangles leaves the others
// whole.
MeshView& meshOn(Game& g, const std::string& name, Vec3 at, std::shared_ptr<ShaderMaterial> material) {
    auto o = g.create(name);
    o->setPosition(at);
    MeshView& view = o->add<MeshView>();
    view.mesh = square();
    view.material = std::move(material);
    return view;
}

CanvasColor paintedAt(Game& g, Vec2 world) {
    Canvas canvas(kSide, kSide);
    // White means that nothing was painted at the probe, so the cases give kWhite for meshes that
    // must not show.
    canvas.clear(kWhite);
    drawMeshViews(g, canvas, toPixel);
    const glm::vec2 p = toPixel(Vec3(world, 0.0f));
    return canvas.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

struct DrawCase {
    // Also becomes the gtest name of the case, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(Game&)> build;
    Vec2 probe;
    CanvasColor expected;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class MeshDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(MeshDraw, PaintsTheMeshesInTheirOrder) {
    TestWorld w;
    // The catalog must be in place before build runs, because one case fetches MeshGreen from the
    // picture library while building.
    careday::test::addCatalog(w.game(), nlohmann::json::parse(R"({"pictures": {"MeshGreen": {"colour": "#00FF00"}}})"));
    GetParam().build(w.game());
    EXPECT_EQ(paintedAt(w.game(), GetParam().probe), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    MeshDraw, MeshDraw,
    ::testing::Values(
        DrawCase{"insideTheSquare", [](Game& g) { meshOn(g, "A", {}, plain(kRedTint)); }, {0.5f, 0.5f}, kRed},
        DrawCase{"outsideTheSquare", [](Game& g) { meshOn(g, "A", {}, plain(kRedTint)); }, {1.5f, 0.5f}, kWhite},
        DrawCase{"followsItsObject",
                 [](Game& g) {
                     // The square then spans 0.5 to 3.5 across and -1.5 to 1.5 up. The probe (3.3,
                     // 1.3) lies inside only if both position and scale are applied; unscaled, the
                     // square would end at x = 3 and y = 1.
                     MeshView& v = meshOn(g, "A", {2, 0, 0}, plain(kRedTint));
                     v.object().setLocalScale(Vec3(1.5f));
                 },
                 {3.3f, 1.3f}, kRed},
        DrawCase{"laterInSceneOrderOnTop",
                 [](Game& g) {
                     meshOn(g, "A", {}, plain(kRedTint));
                     meshOn(g, "B", {}, plain(kBlueTint));
                 },
                 {0, 0}, kBlue},
        DrawCase{"aHigherSortingLayerOnTop",
                 [](Game& g) {
                     // The layer is compared before the order within it, so layer 1 beats an order
                     // of 50 in the default layer.
                     meshOn(g, "A", {}, plain(kRedTint)).sortingLayer = 1;
                     meshOn(g, "B", {}, plain(kBlueTint)).orderInLayer = 50;
                 },
                 {0, 0}, kRed},
        DrawCase{"aHigherOrderInLayerOnTop",
                 [](Game& g) {
                     meshOn(g, "A", {}, plain(kRedTint)).orderInLayer = 1;
                     meshOn(g, "B", {}, plain(kBlueTint));
                 },
                 {0, 0}, kRed},
        DrawCase{"hiddenObjectsAndSwitchedOffViewsAreNotDrawn",
                 [](Game& g) {
                     meshOn(g, "A", {}, plain(kRedTint)).object().setShown(false);
                     meshOn(g, "B", {}, plain(kBlueTint)).setEnabled(false);
                 },
                 {0, 0}, kWhite},
        DrawCase{"thePicturesColourTimesTheTint",
                 [](Game& g) {
                     // The default tint has to leave the picture's colour unchanged, or the result
                     // would not be pure green.
                     auto mat = plain(Rgba{});
                     mat->setPicture("_MainTex", g.system<PictureLibrary>().get("MeshGreen"));
                     meshOn(g, "A", {}, mat);
                 },
                 {0, 0}, kGreen},
        // The wavy shader moves the top edge a full force sideways and keeps
        // the bottom edge still.
        DrawCase{"wavyTopSwings",
                 [](Game& g) {
                     auto mat = std::make_shared<ShaderMaterial>("Custom/WavySprite");
                     mat->setColour("_Color", kRedTint);
                     // A frequency of half pi puts the sine at 1 where its input is 1, so the top
                     // shifts by the whole force, 0.5. The right edge then runs from (1, -1) to
                     // (1.5, 1) and is at x = 1.45 at height 0.8, which takes in the probe at 1.3.
                     mat->setFloat("_WaveFrequency", std::numbers::pi_v<float> / 2.0f);
                     mat->setFloat("_WaveSpeed", 0.0f);
                     mat->setFloat("_WaveForce", 0.5f);
                     meshOn(g, "A", {}, mat);
                 },
                 {1.3f, 0.8f}, kRed},
        DrawCase{"wavyBottomStill",
                 [](Game& g) {
                     auto mat = std::make_shared<ShaderMaterial>("Custom/WavySprite");
                     mat->setColour("_Color", kRedTint);
                     // Near the bottom the same slanted edge is only at x = 1.025 at height -0.9,
                     // so the probe at 1.1 stays white.
                     mat->setFloat("_WaveFrequency", std::numbers::pi_v<float> / 2.0f);
                     mat->setFloat("_WaveSpeed", 0.0f);
                     mat->setFloat("_WaveForce", 0.5f);
                     meshOn(g, "A", {}, mat);
                 },
                 {1.1f, -0.9f}, kWhite}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshDrawTest, ABrokenMeshIsLeftOutWithALineAndTheOthersAreDrawn) {
    TestWorld w;
    meshOn(w.game(), "A", {}, plain(kRedTint));
    // The mesh has four vertices, so index 7 names none. B comes later in the scene and would
    // cover A, so red at the probe shows that none of B was painted.
    meshOn(w.game(), "B", {}, plain(kBlueTint)).mesh->triangles = {0, 1, 7};
    EXPECT_EQ(paintedAt(w.game(), {0.5f, -0.5f}), kRed);
    EXPECT_TRUE(w.log().containsPart("ScriptFault in MeshView.draw: mesh triangle names vertex 7 of 4"));
}

}  // namespace
