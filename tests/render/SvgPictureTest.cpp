#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "platform/data/DataCheck.h"
#include "platform/media/PictureView.h"
#include "platform/media/RevealMask.h"
#include "platform/render/FramePainter.h"
#include "platform/render/SvgPictures.h"
#include "tests/render/RenderWorld.h"
#include "tests/support/Snapshot.h"
#include "tests/support/TempDir.h"

namespace careday {
// Shared with the canvas tests, which define it.
void PrintTo(const CanvasColor& c, std::ostream* os);
}  // namespace careday

using namespace careday;
using namespace careday::test;
using nlohmann::json;

namespace {

constexpr CanvasColor kBackground = FramePainter::kBackground;
constexpr CanvasColor kMissing{255, 0, 255, 255};

// A square face in the kit's manner: a soft outline, a flat fill, an eye with
// its highlight. Its middle is the fill's pink.
const char* const kFace = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect x="6" y="6" width="88" height="88" rx="24" fill="#F7A8C8" stroke="#5A3050" stroke-width="6"/>
  <circle cx="34" cy="36" r="12" fill="#3A2040"/>
  <circle cx="38" cy="32" r="4" fill="#FFFFFF"/>
  <path d="M 30 66 Q 50 82 70 66" fill="none" stroke="#5A3050" stroke-width="5" stroke-linecap="round"/>
</svg>
)";
constexpr CanvasColor kFacePink{0xF7, 0xA8, 0xC8, 0xFF};
// Red on its left half, blue on its right, twice as wide as tall.
const char* const kHalves = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect x="0" y="0" width="100" height="100" fill="#FF0000"/>
  <rect x="100" y="0" width="100" height="100" fill="#0000FF"/>
</svg>
)";

// A data folder holding the SVGs under art/ and their catalog entries.
class SvgData {
public:
    SvgData() {
        std::filesystem::create_directories(dir_.file("art/test"));
        writeFile(dir_.file("art/test/face.svg"), kFace);
        writeFile(dir_.file("art/test/halves.svg"), kHalves);
        writeFile(dir_.file("art/test/broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10");
    }
    const std::string& path() const { return dir_.path(); }
    std::string file(const std::string& name) const { return dir_.file(name); }

    static json catalog() {
        return json::parse(R"({"pictures": {
            "Face": {"image": "art/test/face.svg", "size": [1.6, 1.6]},
            "WideFace": {"image": "art/test/face.svg", "size": [3.2, 1.6]},
            "Halves": {"image": "art/test/halves.svg", "size": [2, 1]},
            "Gone": {"image": "art/test/gone.svg", "size": [1.6, 1.6]}}})");
    }

private:
    TempDir dir_;
};

TEST(SvgPictures, RasterisesToFillTheBoxAskedFor) {
    SvgData data;
    SvgPictures svg(data.path());
    for (const auto& [w, h] : {std::pair{40, 20}, std::pair{40, 40}, std::pair{13, 30}}) {
        const SvgPictures::Raster* r = svg.raster("art/test/halves.svg", w, h);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->image.width(), w);
        EXPECT_EQ(r->image.height(), h);
        // Stretched when the box's aspect is another: red left, blue right, to every edge.
        for (const int y : {0, h / 2, h - 1}) {
            EXPECT_EQ(r->image.pixel(0, y), (CanvasColor{255, 0, 0, 255})) << w << "x" << h;
            EXPECT_EQ(r->image.pixel(w / 4, y), (CanvasColor{255, 0, 0, 255})) << w << "x" << h;
            EXPECT_EQ(r->image.pixel(w - 1 - w / 4, y), (CanvasColor{0, 0, 255, 255})) << w << "x" << h;
            EXPECT_EQ(r->image.pixel(w - 1, y), (CanvasColor{0, 0, 255, 255})) << w << "x" << h;
        }
    }
    // Kept at its own aspect, as the check measures it: at most the box.
    std::string why;
    const auto kept = rasteriseSvg(kHalves, 40, 40, SvgFit::keepAspect, &why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->width(), 40);
    EXPECT_EQ(kept->height(), 20);

    // Anti-aliased: a circle's rim is partly clear.
    const SvgPictures::Raster* r = svg.raster("art/test/face.svg", 64, 64);
    ASSERT_NE(r, nullptr);
    int partial = 0;
    for (std::uint32_t p : r->image.pixels()) partial += (p >> 24) != 0 && (p >> 24) != 255;
    EXPECT_GT(partial, 0);
}

// A drawing that gives only its width and height, and one whose root says
// how it keeps its aspect, still fill the box.
TEST(SvgPictures, ADrawingSizedByWidthAndHeightFillsTheBoxToo) {
    SvgData data;
    writeFile(data.file("art/test/sized.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height='10'>
        <rect width="10" height="10" fill="#FF0000"/><rect x="10" width="10" height="10" fill="#0000FF"/></svg>)");
    writeFile(data.file("art/test/meet.svg"),
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10" preserveAspectRatio="xMidYMid meet">
        <rect width="10" height="10" fill="#FF0000"/><rect x="10" width="10" height="10" fill="#0000FF"/></svg>)");
    SvgPictures svg(data.path());
    for (const char* file : {"art/test/sized.svg", "art/test/meet.svg"}) {
        const SvgPictures::Raster* r = svg.raster(file, 30, 30);
        ASSERT_NE(r, nullptr) << file;
        EXPECT_EQ(r->image.pixel(2, 2), (CanvasColor{255, 0, 0, 255})) << file;
        EXPECT_EQ(r->image.pixel(27, 27), (CanvasColor{0, 0, 255, 255})) << file;
    }
}

TEST(SvgPictures, EachSizeIsRasterisedOnceAndTheOldestGoFirst) {
    SvgData data;
    // Room for the 40 x 20 raster and one more of these, not two more.
    SvgPictures svg(data.path(), 40 * 20 * 4 + 40 * 22 * 4 + 100);
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 20), nullptr);
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 20), nullptr);
    EXPECT_EQ(svg.rasterisations(), 1u);
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 21), nullptr);
    EXPECT_EQ(svg.rasterisations(), 2u);
    // The first size drawn again is the newest; the third size pushes out the 40 x 21.
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 20), nullptr);
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 22), nullptr);
    EXPECT_EQ(svg.rasterisations(), 3u);
    EXPECT_EQ(svg.cachedRasters(), 2u);
    EXPECT_LE(svg.cachedBytes(), 2u * 40 * 22 * 4);
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 20), nullptr);
    EXPECT_EQ(svg.rasterisations(), 3u);
    ASSERT_NE(svg.raster("art/test/halves.svg", 40, 21), nullptr);
    EXPECT_EQ(svg.rasterisations(), 4u);
}

// Asked for ahead on several threads, each raster has the pixels it has
// when asked for alone; what cannot be drawn says the same; what is kept
// already is not rasterised again.
TEST(SvgPictures, RastersPreparedSideBySideAreTheOnesAskedForOneByOne) {
    SvgData data;
    writeFile(data.file("art/test/junk.svg"), "not a drawing");
    const std::vector<SvgPictures::Wanted> wanted = {
        {"art/test/face.svg", 64, 64},   {"art/test/halves.svg", 40, 20}, {"art/test/junk.svg", 10, 10},
        {"art/test/face.svg", 33, 17},   {"art/test/gone.svg", 8, 8},     {"art/test/halves.svg", 40, 20},
        {"art/test/broken.svg", 12, 12}, {"art/test/face.svg", 5000, 20},
    };
    SvgPictures ahead(data.path()), alone(data.path());
    ahead.prepare(wanted, 4);
    const std::size_t prepared = ahead.rasterisations();
    for (const auto& w : wanted) {
        std::string whyAhead, whyAlone;
        const SvgPictures::Raster* a = ahead.raster(w.relativePath, w.width, w.height, &whyAhead);
        const SvgPictures::Raster* b = alone.raster(w.relativePath, w.width, w.height, &whyAlone);
        ASSERT_EQ(a == nullptr, b == nullptr) << w.relativePath;
        EXPECT_EQ(whyAhead, whyAlone);
        if (a) {
            EXPECT_TRUE(std::ranges::equal(a->image.pixels(), b->image.pixels())) << w.relativePath << " at " << w.width << "x" << w.height;
        }
    }
    EXPECT_EQ(ahead.rasterisations(), prepared);
    EXPECT_EQ(ahead.rasterisations(), alone.rasterisations());
    ahead.prepare(wanted, 4);
    EXPECT_EQ(ahead.rasterisations(), prepared);
}

TEST(SvgPictures, AFileThatCannotBeReadSaysWhyEachTime) {
    SvgData data;
    writeFile(data.file("art/test/junk.svg"), "not a drawing");
    SvgPictures svg(data.path());
    for (const char* file : {"art/test/gone.svg", "art/test/junk.svg"})
        for (int i = 0; i < 2; ++i) {
            std::string why;
            EXPECT_EQ(svg.raster(file, 10, 10, &why), nullptr);
            EXPECT_NE(why.find(file), std::string::npos) << why;
        }
    EXPECT_EQ(svg.rasterisations(), 1u);  // the junk, once
}

TEST(SvgPictures, AFrameDrawnAgainAndAgainRasterisesOnceANewSizeAgain) {
    SvgData data;
    RenderWorld r({.dataDir = data.path()});
    r.catalog(SvgData::catalog());
    r.open([](Game& g) { RenderWorld::picture(g, "Face", "Face", {0.0f, 0.0f}); });
    for (int frame = 0; frame < 10; ++frame) {
        r.world().step();
        const Canvas c = r.paint();
        ASSERT_EQ(r.at(c, {0.0f, 0.2f}), kFacePink);
    }
    EXPECT_EQ(r.painter().svg().rasterisations(), 1u);
    // Turned, the box keeps its pixel size; grown, it is a new size.
    SceneObject& face = *r.game().sceneOrder().back();
    face.setLocalRotation(Vec3(0.0f, 0.0f, 30.0f));
    r.paint();
    EXPECT_EQ(r.painter().svg().rasterisations(), 1u);
    face.setLocalScale(Vec3(1.5f, 1.5f, 1.0f));
    r.paint();
    r.paint();
    EXPECT_EQ(r.painter().svg().rasterisations(), 2u);
    EXPECT_TRUE(r.reports().empty()) << r.reports().front();
}

TEST(SvgPictures, AMissingFileShowsAsTheLoudPlaceholderReportedOnce) {
    SvgData data;
    RenderWorld r({.dataDir = data.path()});
    r.catalog(SvgData::catalog());
    r.open([](Game& g) { RenderWorld::picture(g, "Gone", "Gone", {0.0f, 0.0f}); });
    const Canvas frame = r.paint();
    EXPECT_EQ(r.at(frame, {-0.7f, 0.7f}), kMissing);
    r.paint();
    ASSERT_EQ(r.reports().size(), 1u);
    EXPECT_NE(r.reports()[0].find("art/test/gone.svg"), std::string::npos) << r.reports()[0];
}

// ---- tints, masks and reveal masks ------------------------------------------

constexpr int kShotWidth = 360;
constexpr float kSpacing = 2.0f;

float column(int i) { return -8.0f + kSpacing * static_cast<float>(i); }

// Left to right: as drawn; tinted; half faded; shown inside a mask over its
// left half; hidden by a mask over its left half; turned and mirrored; a
// wide box (the face stretched over it); the two-colour one squeezed by its
// parent's scale.
void buildSvgRow(Game& g) {
    RenderWorld::picture(g, "Plain", "Face", {column(0), 0.0f});
    RenderWorld::picture(g, "Tinted", "Face", {column(1), 0.0f}).tintColor = Rgba{0.4f, 1.0f, 0.6f, 1.0f};
    RenderWorld::picture(g, "Faded", "Face", {column(2), 0.0f}).tintColor = Rgba{1.0f, 1.0f, 1.0f, 0.5f};
    for (const auto& [i, mode] : {std::pair{3, MaskMode::insideMasks}, std::pair{4, MaskMode::outsideMasks}}) {
        RenderWorld::picture(g, "Masked", "Face", {column(i), 0.0f}).maskMode = mode;
        auto maskObject = g.create("Mask");
        maskObject->setLocalPosition(Vec3(column(i) - 0.4f, 0.0f, 0.0f));
        maskObject->add<RevealMask>().size = Vec2(0.8f, 2.0f);
    }
    auto& turned = RenderWorld::picture(g, "Turned", "Face", {column(5), 0.0f});
    turned.mirrorX = true;
    turned.object().setLocalRotation(Vec3(0.0f, 0.0f, 30.0f));
    RenderWorld::picture(g, "Wide", "WideFace", {column(6) + 0.8f, 0.0f});
    RenderWorld::picture(g, "Halves", "Halves", {column(8), 0.0f}).object().setLocalScale(Vec3(0.8f, 1.6f, 1.0f));
}

TEST(SvgPictures, TintedMaskedAndRevealedAsAPicture) {
    SvgData data;
    RenderWorld r({.dataDir = data.path()}, kShotWidth, RenderWorld::kHeight);
    r.catalog(SvgData::catalog());
    r.open(buildSvgRow);
    const Canvas frame = r.paint();
    EXPECT_TRUE(r.reports().empty()) << r.reports().front();

    const Vec2 cheek{0.3f, 0.0f};  // right of the middle: the fill, away from the eye and mouth
    EXPECT_EQ(r.at(frame, Vec2(column(0), 0.0f) + cheek), kFacePink);
    EXPECT_EQ(r.at(frame, Vec2(column(1), 0.0f) + cheek),
              (CanvasColor{static_cast<std::uint8_t>((0xF7 * 102 + 127) / 255), 0xA8,
                           static_cast<std::uint8_t>((0xC8 * 153 + 127) / 255), 255}));
    const CanvasColor faded = r.at(frame, Vec2(column(2), 0.0f) + cheek);
    EXPECT_NEAR(faded.r, (0xF7 + kBackground.r) / 2, 1);
    EXPECT_NEAR(faded.g, (0xA8 + kBackground.g) / 2, 1);
    // Inside a mask: only its left half; outside one: only its right.
    EXPECT_EQ(r.at(frame, Vec2(column(3), 0.0f) - cheek), kFacePink);
    EXPECT_EQ(r.at(frame, Vec2(column(3), 0.0f) + cheek), kBackground);
    EXPECT_EQ(r.at(frame, Vec2(column(4), 0.0f) - cheek), kBackground);
    EXPECT_EQ(r.at(frame, Vec2(column(4), 0.0f) + cheek), kFacePink);
    // The wide box has the face stretched over all of it.
    EXPECT_EQ(r.at(frame, Vec2(column(6) + 0.8f, 0.0f) + 2.0f * cheek), kFacePink);
    EXPECT_EQ(r.at(frame, {column(6) - 0.2f, 0.0f}), kFacePink);
    // Squeezed by its parent's scale into a square, from edge to edge.
    EXPECT_EQ(r.at(frame, {column(8) - 0.7f, 0.7f}), (CanvasColor{255, 0, 0, 255}));
    EXPECT_EQ(r.at(frame, {column(8) + 0.7f, -0.7f}), (CanvasColor{0, 0, 255, 255}));
    EXPECT_TRUE(matchesSnapshot(frame, "render/expected/svg_pictures.png"));
}

// ---- --check-data -------------------------------------------------------------

struct Checked {
    int status;
    std::string out;
};

Checked checkWith(const SvgData& data, const json& pictures) {
    std::filesystem::create_directories(data.file("scenes"));
    std::filesystem::create_directories(data.file("catalog"));
    writeFile(data.file("scenes/index.json"), R"({"scenes": {}})");
    writeFile(data.file("catalog/art.json"), json{{"pictures", pictures}}.dump(2));
    std::ostringstream out;
    const int status = checkData(data.path(), out, checkCatalogArt);
    return {status, out.str()};
}

// A picture drawn clear on purpose (an empty slot) is no error; a long thin
// one in its own aspect is no warning.
TEST(SvgCheckData, AMissingOrBrokenSvgIsAnErrorAWrongAspectAWarning) {
    SvgData data;
    writeFile(data.file("art/test/junk.svg"), "not a drawing");
    writeFile(data.file("art/test/empty.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"></svg>)");
    writeFile(data.file("art/test/track.svg"),
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1500 14"><rect width="1500" height="14"/></svg>)");
    const Checked c = checkWith(data, json::parse(R"({
        "Face": {"image": "art/test/face.svg", "size": [1.6, 1.6]},
        "Gone": {"image": "art/test/gone.svg"},
        "Broken": {"image": "art/test/broken.svg"},
        "Junk": {"image": "art/test/junk.svg"},
        "Empty": {"image": "art/test/empty.svg"},
        "Squashed": {"image": "art/test/halves.svg", "size": [1, 1]},
        "Track": {"image": "art/test/track.svg", "size": [1500, 14]}})"));
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out,
              "catalog/art.json: picture \"Broken\": \"image\": art/test/broken.svg: the file ends before its drawing "
              "does (no </svg>)\n"
              "catalog/art.json: picture \"Gone\": \"image\": no file \"art/test/gone.svg\" in the data folder\n"
              "catalog/art.json: picture \"Junk\": \"image\": art/test/junk.svg: the file ends before its drawing "
              "does (no </svg>)\n"
              "warning: catalog/art.json: picture \"Squashed\": \"image\": art/test/halves.svg: its own shape is "
              "64:32 but its size is 1 x 1, so it is drawn stretched\n"
              "checked 0 scenes: 3 errors, 1 warning\n");
}

TEST(SvgCheckData, ATextThatIsNoDrawingOrGivesNoSizeIsAnError) {
    struct Row {
        const char* text;
        const char* error;
    };
    const Row rows[] = {
        {"these are words, and </svg> does not make a drawing", "it is not an SVG drawing (no <svg> element)"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect stroke-width="3" width="5" height="5"/></svg>)",
         "its <svg> element gives no size (a viewBox, or a width and a height)"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 10"><rect width="5" height="5"/></svg>)",
         "its viewBox has no area"},
        {R"(<svg width='0' height='4'><rect width="5" height="5"/></svg>)", "its width or height is not above zero"},
    };
    for (const Row& row : rows) {
        SvgData data;
        writeFile(data.file("art/test/words.svg"), row.text);
        const Checked c = checkWith(data, json::parse(R"({"Words": {"image": "art/test/words.svg"}})"));
        EXPECT_EQ(c.status, 1);
        EXPECT_NE(c.out.find(std::string("picture \"Words\": \"image\": art/test/words.svg: ") + row.error),
                  std::string::npos)
            << c.out;
    }
    // A size in width and height, quoted either way, is a size.
    SvgData data;
    writeFile(data.file("art/test/sized.svg"),
              R"(<svg xmlns="http://www.w3.org/2000/svg" width='40' height="20"><rect width="40" height="20"/></svg>)");
    const Checked c = checkWith(data, json::parse(R"({"Sized": {"image": "art/test/sized.svg", "size": [2, 1]}})"));
    EXPECT_EQ(c.status, 0) << c.out;
}

TEST(SvgCheckData, GoodArtPasses) {
    SvgData data;
    const Checked c = checkWith(data, json::parse(R"({
        "Face": {"image": "art/test/face.svg", "size": [1.6, 1.6]},
        "Halves": {"image": "art/test/halves.svg", "size": [2, 1]}})"));
    EXPECT_EQ(c.status, 0) << c.out;
    EXPECT_EQ(c.out, "checked 0 scenes: 0 errors, 0 warnings\n");
}

}  // namespace
