#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/SceneLoader.h"
#include "platform/input/Viewport.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/render/FramePainter.h"
#include "tests/render/RenderWorld.h"
#include "tests/support/TempDir.h"

using namespace careday;
using namespace careday::test;

namespace {

// The painter skips what a later opaque picture paints over: the frame must
// be the one painted without skipping, pixel for pixel.
void expectSameAsPaintingEverything(Game& game, const std::string& what) {
    const DrawList list = buildDrawList(game);
    const std::string dataDir = game.options().dataDir;
    FramePainter skipping(dataDir), everything(dataDir);
    everything.setSkipCovered(false);
    Canvas skipped(list.width, list.height), painted(list.width, list.height);
    // Twice: the second paint is the steady one, its pictures kept.
    for (int i = 0; i < 2; ++i) {
        skipped.clear(CanvasColor{1, 2, 3, 4});
        skipping.paint(skipped, list);
        everything.paint(painted, list);
    }
    int differ = 0;
    for (int y = 0; y < list.height; ++y)
        for (int x = 0; x < list.width; ++x)
            if (skipped.pixels()[y * list.width + x] != painted.pixels()[y * list.width + x] && differ++ == 0)
                ADD_FAILURE() << what << ": first differs at " << x << ", " << y;
    EXPECT_EQ(differ, 0) << what;
}

// A wall of one colour, and a panel with rounded corners over a soft shadow.
const char* const kWall = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect width="100" height="100" fill="#C8E0F0"/><rect y="60" width="100" height="40" fill="#E0C090"/>
</svg>
)";
const char* const kPanel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="2" y="4" width="96" height="94" rx="14" fill="#000000" fill-opacity="0.3"/>
  <rect x="4" y="2" width="90" height="90" rx="12" fill="#F7A8C8" stroke="#5A3050" stroke-width="4"/>
  <circle cx="30" cy="30" r="10" fill="#3A2040"/>
</svg>
)";

void buildCovered(Game& g) {
    // Under the wall: shapes with labels and an SVG, all painted over.
    for (int i = 0; i < 4; ++i) RenderWorld::picture(g, "Under", i % 2 ? "Box" : "Panel", {-6.0f + 4.0f * i, 1.0f});
    RenderWorld::picture(g, "Wall", "Wall", {0.0f, 0.0f}).drawOrder = 1;
    RenderWorld::picture(g, "Boxes", "Box", {-5.0f, -2.0f}).drawOrder = 2;
    RenderWorld::picture(g, "Boxes", "Box", {3.0f, 2.5f}).drawOrder = 2;
    auto& mirrored = RenderWorld::picture(g, "Mirrored", "Panel", {-4.5f, 0.5f});
    mirrored.mirrorX = true;
    mirrored.drawOrder = 3;
    auto& tinted = RenderWorld::picture(g, "Tinted", "Panel", {-2.5f, -1.0f});
    tinted.tintColor = Rgba{0.5f, 1.0f, 0.7f, 1.0f};
    tinted.drawOrder = 4;
    auto& faded = RenderWorld::picture(g, "Faded", "Panel", {1.5f, 0.5f});
    faded.tintColor = Rgba{1.0f, 1.0f, 1.0f, 0.5f};
    faded.drawOrder = 5;
    auto& masked = RenderWorld::picture(g, "Masked", "Panel", {4.5f, -1.0f});
    masked.maskMode = MaskMode::insideMasks;
    masked.drawOrder = 6;
    auto mask = g.create("Mask");
    mask->setLocalPosition(Vec3(5.5f, -1.0f, 0.0f));
    mask->add<RevealMask>().size = Vec2(3.0f, 8.0f);
    auto& turned = RenderWorld::picture(g, "Turned", "Panel", {6.5f, 2.5f});
    turned.object().setLocalRotation(Vec3(0.0f, 0.0f, 20.0f));
    turned.drawOrder = 7;
    // Half off the screen, and one over the lot.
    RenderWorld::picture(g, "Off", "Panel", {-8.5f, -4.5f}).drawOrder = 8;
    RenderWorld::picture(g, "Last", "Box", {0.0f, 0.0f}).drawOrder = 9;
}

TEST(CoveredPixels, SkippingThemPaintsTheSameFrame) {
    TempDir data;
    std::filesystem::create_directories(data.file("art/test"));
    writeFile(data.file("art/test/wall.svg"), kWall);
    writeFile(data.file("art/test/panel.svg"), kPanel);
    RenderWorld r({.dataDir = data.path()}, 320, 200);
    r.catalog(nlohmann::json::parse(R"({"pictures": {
        "Wall": {"image": "art/test/wall.svg", "size": [17, 11]},
        "Panel": {"image": "art/test/panel.svg", "size": [8, 8]},
        "Box": {"shape": "rectangle", "colour": "#4A90D9", "size": [5, 3], "label": "Box"}}})"));
    r.open(buildCovered, 5.0f);
    expectSameAsPaintingEverything(r.game(), "covered");
    // The wall moved off a corner: the background shows there again.
    r.world().get("Wall").setLocalPosition(Vec3(3.3f, -2.1f, 0.0f));
    expectSameAsPaintingEverything(r.game(), "the wall moved");
}

// Scenes of the game whose walls, floors and panels cover one another.
TEST(CoveredPixels, SkippingThemPaintsTheSameFrameOfTheGamesScenes) {
    for (const char* scene : {"Level1B", "selection", "PrincessDressUp", "Level2C"}) {
        TestWorld w;
        w.useProvider(std::make_shared<SceneLoader>(w.game().options().dataDir));
        w.open(scene);
        w.step(90);
        ASSERT_EQ(w.sceneName(), scene);
        expectSameAsPaintingEverything(w.game(), scene);
    }
}

}  // namespace
