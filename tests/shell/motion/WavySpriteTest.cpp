/*
 * Checks the grid mesh that WavySprite builds, the settings it hands to its material and mesh
 * view, and the displacement its shader computes. FlagWorld opens a scene in which switching on
 * has already built everything. A test then changes fields and steps one frame, since changes take
 * effect in the frame and not on assignment. To detect a rebuild, a test overwrites vertex 0 with
 * a sentinel and looks whether it survives. The shader tests pass displace a time of their own, so
 * they read the wave without waiting for it.
 */
#include "shell/motion/WavySprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/media/MeshView.h"
#include "platform/media/Picture.h"
#include "platform/media/ShaderMaterial.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::TestWorld;
using json = nlohmann::json;
using Side = WavySprite::objSides;
using Direction = WavySprite::waveDirections;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Marks a vertex so a rebuild shows: a rebuild puts every vertex back.
const Vec3 kSentinel(99.0f, 99.0f, 99.0f);

// "Flag" with a mesh view that already holds a mesh and a material of its
// own, and the wavy sprite; the catalog has pictures of three shapes.
class FlagWorld {
public:
    // The scene builder captures this, so a FlagWorld must stay where it was constructed.
    FlagWorld() {
        careday::test::addCatalog(world.game(), json::parse(R"({"pictures": {
            "WavyWide": {"size": [4, 2]},
            "WavyTall": {"size": [1, 2]},
            "WavySquare": {"size": [3, 3]}}})"));
        world.codeScenes().add("Flag", [this](Game& g) {
            flag = g.create("Flag");
            MeshView& view = flag->add<MeshView>();
            view.mesh = oldMesh;
            view.material = oldMaterial;
            view.sortingLayer = 2;
            view.orderInLayer = 5;
            sprite = &flag->add<WavySprite>();
        });
        world.open("Flag");
    }
    Picture picture(const std::string& name) { return world.game().system<PictureLibrary>().get(name); }
    MeshView& view() { return flag->find<MeshView>().get(); }
    // Means something only after the test has put kSentinel into vertex 0; before that it is true
    // for a freshly built mesh too.
    bool rebuiltSince(const Mesh& mesh) const { return mesh.vertices.at(0) != kSentinel; }

    std::shared_ptr<Mesh> oldMesh = std::make_shared<Mesh>();
    std::shared_ptr<ShaderMaterial> oldMaterial = std::make_shared<ShaderMaterial>("Sprites/Default");
    TestWorld world;
    Ref<SceneObject> flag;
    WavySprite* sprite = nullptr;
};

TEST(WavySpriteTest, SwitchOnBuildsTheGridOnItsOwnMeshAndMaterial) {
    FlagWorld f;
    const WavySprite& s = *f.sprite;
    MeshView& view = f.view();
    ASSERT_TRUE(s.mesh && s.mat);
    EXPECT_EQ(view.mesh, s.mesh) << "the holder's own mesh is replaced";
    EXPECT_EQ(view.material, s.mat);
    EXPECT_EQ(s.mesh->name, "WavySpriteMesh");
    EXPECT_EQ(s.mat->name, "WavySpriteMaterial");
    EXPECT_EQ(s.mat->shader(), "Custom/WavySprite");
    // Both fields refer to the same component, as one MeshView holds the mesh as well as the
    // material.
    EXPECT_EQ(s.mr, s.mf);

    // 12 x 12 vertices, 11 x 11 cells of two triangles, centred across and
    // standing on the origin.
    const Mesh& m = *s.mesh;
    // A vertex has the index row * 12 + column, so the last cell starts at 10 * 12 + 10 = 130 and
    // the last vertex is 143.
    ASSERT_EQ(m.vertices.size(), 144u);
    ASSERT_EQ(m.uvs.size(), 144u);
    EXPECT_TRUE(m.colors.empty());
    ASSERT_EQ(m.triangles.size(), 11u * 11u * 6u);
    EXPECT_EQ(m.vertices.front(), Vec3(-0.5f, 0.0f, 0.0f));
    EXPECT_EQ(m.vertices.back(), Vec3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(m.uvs.at(13), Vec3(1.0f / 11.0f, 1.0f / 11.0f, 0.0f)) << "row 1, column 1";
    // The first cell has the corners 0 and 1 below and 12 and 13 above; its two triangles share
    // the diagonal from 0 to 13.
    EXPECT_EQ(std::vector<int>(m.triangles.begin(), m.triangles.begin() + 6), (std::vector<int>{0, 12, 13, 13, 1, 0}));
    EXPECT_EQ(m.triangles.back(), 10 * 12 + 10) << "the last cell's last corner is (10, 10)";

    // The settings reach the shader; the direction equals its zero copy, so
    // the shader keeps its own.
    const ShaderMaterial& mat = *s.mat;
    EXPECT_FLOAT_EQ(mat.getFloat("_WaveFrequency"), 10.0f);
    EXPECT_FLOAT_EQ(mat.getFloat("_WaveForce"), 0.03f);
    EXPECT_FLOAT_EQ(mat.getFloat("_WaveSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(mat.getFloat("_StaticSide"), 3.0f) << "Bottom";
    EXPECT_FALSE(mat.hasFloat("_WaveDirection"));
    EXPECT_EQ(mat.getColour("_Color", Rgba{0, 0, 0, 0}), Rgba{});

    // The renderer's sorting is taken over, not overwritten.
    EXPECT_EQ(s.sortingLayer, 2);
    EXPECT_EQ(s.orderInLayer, 5);
    EXPECT_EQ(view.sortingLayer, 2);
    EXPECT_EQ(view.orderInLayer, 5);
}

struct SettingCase {
    const char* name;
    std::function<void(FlagWorld&)> change;
};
// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class WavyRebuild : public ::testing::TestWithParam<SettingCase> {};

TEST_P(WavyRebuild, TheMeshIsRebuiltOnlyWhenASettingChanges) {
    FlagWorld f;
    // Kept by reference for the identity check below: a rebuild has to refill this very mesh, not
    // put another in its place.
    Mesh& mesh = *f.sprite->mesh;
    mesh.vertices.at(0) = kSentinel;
    f.world.step(3, kFrame);
    EXPECT_FALSE(f.rebuiltSince(mesh)) << "unchanged settings rebuild nothing";
    // Not a setting: read by the next build, but it starts none.
    f.sprite->meshWidth = 2.0f;
    f.world.step(1, kFrame);
    EXPECT_FALSE(f.rebuiltSince(mesh));

    GetParam().change(f);
    f.world.step(1, kFrame);
    ASSERT_TRUE(f.rebuiltSince(mesh));
    EXPECT_EQ(f.sprite->mesh.get(), &mesh) << "the same mesh, filled again";

    // Stamped again, so that a second rebuild for the same change would show in the next frame.
    mesh.vertices.at(0) = kSentinel;
    f.world.step(1, kFrame);
    EXPECT_FALSE(f.rebuiltSince(mesh)) << "applied once";
}

// Each value differs from the one in force after opening, such as layer 7 against the 2 taken over
// from the view; an equal value would start no rebuild and fail its case. The case names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    WavySprite, WavyRebuild,
    ::testing::Values(
        SettingCase{"texture", [](FlagWorld& f) { f.sprite->texture = f.picture("WavySquare"); }},
        SettingCase{"tint", [](FlagWorld& f) { f.sprite->tint.g = 0.5f; }},
        SettingCase{"divisionsX", [](FlagWorld& f) { f.sprite->divisionsX = 3; }},
        SettingCase{"divisionsY", [](FlagWorld& f) { f.sprite->divisionsY = 4; }},
        SettingCase{"waveDirection", [](FlagWorld& f) { f.sprite->waveDirection = Direction::Horizontal; }},
        SettingCase{"staticSide", [](FlagWorld& f) { f.sprite->staticSide = Side::Left; }},
        SettingCase{"waveFrequency", [](FlagWorld& f) { f.sprite->waveFrequency = 4.0f; }},
        SettingCase{"waveForce", [](FlagWorld& f) { f.sprite->waveForce = 0.1f; }},
        SettingCase{"waveSpeed", [](FlagWorld& f) { f.sprite->waveSpeed = 2.0f; }},
        SettingCase{"sortingLayer", [](FlagWorld& f) { f.sprite->sortingLayer = 7; }},
        SettingCase{"orderInLayer", [](FlagWorld& f) { f.sprite->orderInLayer = -1; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavySpriteTest, ChangedSettingsReachTheShaderAndTheRenderer) {
    FlagWorld f;
    WavySprite& s = *f.sprite;
    const ShaderMaterial& mat = *s.mat;
    struct SideRow {
        Side side;
        float shaderValue;
    };
    // Each row must differ from the side before it to count as a change. Bottom is the side in
    // force at the start, so it comes last.
    for (const SideRow& row : {SideRow{Side::Top, 1}, SideRow{Side::Right, 2}, SideRow{Side::Left, 4},
                               SideRow{Side::None, 0}, SideRow{Side::Bottom, 3}}) {
        s.staticSide = row.side;
        f.world.step(1, kFrame);
        // The fallback of -1 tells a value that was not set from the 0 that stands for None.
        EXPECT_FLOAT_EQ(mat.getFloat("_StaticSide", -1.0f), row.shaderValue) << static_cast<int>(row.side);
    }
    s.waveDirection = Direction::Horizontal;
    s.tint = Rgba{1.0f, 0.0f, 0.0f, 0.5f};
    s.sortingLayer = 9;
    f.world.step(1, kFrame);
    EXPECT_FLOAT_EQ(mat.getFloat("_WaveDirection", -1.0f), 1.0f);
    EXPECT_EQ(mat.getColour("_Color"), (Rgba{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(f.view().sortingLayer, 9);
    EXPECT_EQ(f.view().orderInLayer, 5);
    // Going back to Vertical writes the 0 that the first build left out, because the direction now
    // differs from the one last applied.
    s.waveDirection = Direction::Vertical;
    f.world.step(1, kFrame);
    EXPECT_FLOAT_EQ(mat.getFloat("_WaveDirection", -1.0f), 0.0f);

    // A direction or side outside the lists faults the frame, with a line.
    s.staticSide = static_cast<Side>(9);
    // The fault ends up in the log and the step returns normally, so the test looks for the line.
    f.world.step(1, kFrame);
    EXPECT_TRUE(f.world.log().containsPart("ScriptFault in WavySprite.onFrame"));
}

struct AspectCase {
    const char* name;
    const char* picture;  // "" for none
    Vec2 size;
};
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }

class WavyAspect : public ::testing::TestWithParam<AspectCase> {};

TEST_P(WavyAspect, TheMeshTakesTheTexturesShapeWithTheLongerSideOne) {
    FlagWorld f;
    WavySprite& s = *f.sprite;
    // From some other shape first, so that none is a change too.
    s.texture = f.picture("WavyTall");
    f.world.step(1, kFrame);
    const std::string name = GetParam().picture;
    s.texture = name.empty() ? Picture() : f.picture(name);
    f.world.step(1, kFrame);
    const Vec2 want = GetParam().size;
    // The longer side becomes 1 and the other keeps the ratio: 4 x 2 gives 1 x 0.5, and 1 x 2
    // gives 0.5 x 1.
    EXPECT_FLOAT_EQ(s.meshWidth, want.x);
    EXPECT_FLOAT_EQ(s.meshHeight, want.y);
    EXPECT_EQ(s.mat->getPicture("_MainTex"), s.texture);
    const Mesh& m = *s.mesh;
    // Centred on x and standing on y = 0, a 1 x 0.5 mesh runs from (-0.5, 0) to (0.5, 0.5).
    EXPECT_EQ(m.vertices.front(), Vec3(-0.5f * want.x, 0.0f, 0.0f));
    EXPECT_EQ(m.vertices.back(), Vec3(0.5f * want.x, want.y, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(WavySprite, WavyAspect,
                         ::testing::Values(AspectCase{"twiceAsWide", "WavyWide", {1.0f, 0.5f}},
                                           AspectCase{"twiceAsHigh", "WavyTall", {0.5f, 1.0f}},
                                           AspectCase{"square", "WavySquare", {1.0f, 1.0f}},
                                           AspectCase{"none", "", {1.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavySpriteTest, DivisionsShapeTheGridAndNegativeOnesCountAsNone) {
    FlagWorld f;
    WavySprite& s = *f.sprite;
    s.divisionsX = 2;
    s.divisionsY = 0;
    f.world.step(1, kFrame);
    // Along an axis, n divisions make n + 1 cells and n + 2 vertices: 2 gives 3 cells and 4
    // columns, 0 gives 1 cell and 2 rows.
    EXPECT_EQ(s.mesh->vertices.size(), 4u * 2u);
    EXPECT_EQ(s.mesh->triangles.size(), 3u * 1u * 6u);

    // Taken literally, -1 would mean one vertex and no cell along x. Counted as 0 it leaves a
    // single cell, with 4 vertices and 6 indices.
    s.divisionsX = -1;  // would divide by zero
    s.divisionsY = -5;
    f.world.step(1, kFrame);
    ASSERT_EQ(s.mesh->vertices.size(), 4u);
    EXPECT_EQ(s.mesh->triangles.size(), 6u);
    for (const Vec3& v : s.mesh->vertices) EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
}

TEST(WavySpriteTest, WithoutAMeshViewTheSwitchOnFaults) {
    TestWorld w;
    w.codeScenes().add("Bare", [](Game& g) { g.create("Bare")->add<WavySprite>(); });
    // Opening the scene survives the fault, which only leaves its line in the log.
    w.open("Bare");
    EXPECT_TRUE(w.log().containsPart("ScriptFault in WavySprite.onSwitchOn"));
}

// ---- the shader ---------------------------------------------------------------------

struct StillCase {
    const char* name;
    Side side;
    std::function<bool(const Vec3& uv)> onStillSide;
    std::function<bool(const Vec3& uv)> onFarSide;
};
void PrintTo(const StillCase& c, std::ostream* os) { *os << c.name; }

class WavyShader : public ::testing::TestWithParam<StillCase> {};

TEST_P(WavyShader, TheStaticSideStaysStillAndTheFarSideSwings) {
    FlagWorld f;
    WavySprite& s = *f.sprite;
    s.staticSide = GetParam().side;
    // Well above the default of 0.03, so that the swing can be held between 0.1 and 0.2.
    s.waveForce = 0.2f;
    f.world.step(1, kFrame);
    // The reference stays good through the steps below, since a rebuild refills the same mesh.
    const Mesh& m = *s.mesh;
    for (Direction direction : {Direction::Vertical, Direction::Horizontal}) {
        SCOPED_TRACE(static_cast<int>(direction));
        s.waveDirection = direction;
        f.world.step(1, kFrame);
        float farSwing = 0.0f;
        // A wave can be near rest at a single moment, so the swing is taken as the largest over
        // several times.
        for (double seconds : {0.0, 0.37, 1.3, 12.5}) {
            SCOPED_TRACE(seconds);
            const std::vector<Vec3> placed = s.mat->displace(m.vertices, m.uvs, seconds);
            ASSERT_EQ(placed.size(), m.vertices.size());
            for (std::size_t k = 0; k < placed.size(); ++k) {
                // displace returns new positions in the order of the vertices and leaves the mesh
                // as it was, so the difference is the shader's movement alone.
                const Vec3 moved = placed.at(k) - m.vertices.at(k);
                // Vertical waves swing sideways, horizontal ones up and down.
                EXPECT_EQ(direction == Direction::Vertical ? moved.y : moved.x, 0.0f);
                EXPECT_EQ(moved.z, 0.0f);
                if (GetParam().onStillSide(m.uvs.at(k))) {
                    EXPECT_EQ(moved, Vec3(0.0f)) << k;
                }
                if (GetParam().onFarSide(m.uvs.at(k))) farSwing = std::max(farSwing, glm::length(moved));
            }
        }
        EXPECT_GT(farSwing, 0.1f);
        // Movement is along one axis only, so its length is the plain offset; the small addend
        // allows for float rounding.
        EXPECT_LE(farSwing, 0.2f + 1e-6f) << "never beyond the force";
    }
}

INSTANTIATE_TEST_SUITE_P(
    WavySprite, WavyShader,
    ::testing::Values(
        StillCase{"bottom", Side::Bottom, [](const Vec3& uv) { return uv.y == 0.0f; },
                  [](const Vec3& uv) { return uv.y == 1.0f; }},
        StillCase{"top", Side::Top, [](const Vec3& uv) { return uv.y == 1.0f; },
                  [](const Vec3& uv) { return uv.y == 0.0f; }},
        StillCase{"left", Side::Left, [](const Vec3& uv) { return uv.x == 0.0f; },
                  [](const Vec3& uv) { return uv.x == 1.0f; }},
        StillCase{"right", Side::Right, [](const Vec3& uv) { return uv.x == 1.0f; },
                  [](const Vec3& uv) { return uv.x == 0.0f; }},
        StillCase{"none", Side::None, [](const Vec3&) { return false; }, [](const Vec3&) { return true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavySpriteTest, TheWaveTravelsWithTime) {
    FlagWorld f;
    const Mesh& m = *f.sprite->mesh;
    const std::vector<Vec3> early = f.sprite->mat->displace(m.vertices, m.uvs, 0.0);
    const std::vector<Vec3> later = f.sprite->mat->displace(m.vertices, m.uvs, 0.5);
    // The last vertex is a top corner, opposite the static bottom, so it swings. The first one
    // sits on the still side and would be equal at both times.
    EXPECT_NE(early.back(), later.back());
    // A shader with no code of ours moves nothing.
    EXPECT_EQ(ShaderMaterial("Sprites/Default").displace(m.vertices, m.uvs, 0.5), m.vertices);
}

}  // namespace
