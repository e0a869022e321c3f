/*
 * Checks how a catalog entry becomes a picture and how views refer to it. The first tests hand
 * JSON straight to the parser and look at the parsed look or the error text. The later ones go
 * through the catalog and the library: scene fields name an entry, the loader resolves it into a
 * view's picture, and bad names come back as load errors. Copies, empty pictures and spawned
 * objects are covered as well.
 */
#include <gtest/gtest.h>

#include "platform/data/FieldCodec.h"
#include "platform/media/Picture.h"
#include "platform/media/PictureView.h"
#include "tests/support/MediaHelpers.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using careday::test::FieldLoader;
using careday::test::TestWorld;
using nlohmann::json;

namespace {

struct LookCase {
    const char* name;
    const char* entry;
    const char* error;  // nullptr: parses
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }


class PictureLookParse : public ::testing::TestWithParam<LookCase> {};

TEST_P(PictureLookParse, ReadsOrRejects) {
    const LookCase& c = GetParam();
    PictureLook look;
    std::string error;
    // The parser reports failure through its result and the error text and does not throw, so a
    // single test body serves both the good and the bad rows.
    const bool ok = parsePictureLook("P", json::parse(c.entry), look, error);
    if (!c.error) {
        EXPECT_TRUE(ok) << error;
        EXPECT_EQ(look.name, "P");
    } else {
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Several bad rows pass the neighbouring rules, so that the named one must catch them.
// "PointsOnRectangle" has the three points a polygon needs, "UnknownKey" has a valid colour beside
// the misspelt key, and "SvgLeavingArt" begins with art/ but climbs out of it. The limit to art/
// holds for SVG files: the PNG in "Image" lies elsewhere and is accepted.
const LookCase kLookCases[] = {
    {"DefaultsToRectangle", R"({"colour": "#FF000080", "size": [2, 1]})", nullptr},
    {"Ellipse", R"({"shape": "ellipse", "size": [1, 1], "label": "eye"})", nullptr},
    {"Polygon", R"({"shape": "polygon", "points": [[0, 0.5], [0.5, -0.5], [-0.5, -0.5]]})", nullptr},
    {"Image", R"({"image": "images/pony.png", "size": [3, 2]})", nullptr},
    {"UnknownShape", R"({"shape": "star"})", "unknown shape \"star\""},
    {"ShapeAndImage", R"({"shape": "ellipse", "image": "a.png"})", "not both"},
    {"Svg", R"({"image": "art/pony/body.svg", "size": [3, 2]})", nullptr},
    {"SvgOutsideArt", R"({"image": "pictures/body.svg"})", "under art/"},
    {"SvgLeavingArt", R"({"image": "art/../scenes/body.SVG"})", "cannot leave art/"},
    {"PolygonTooFewPoints", R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})", "at least three"},
    {"PointsOnRectangle", R"({"points": [[0, 0], [1, 1], [1, 0]]})", "only a polygon"},
    {"NegativeSize", R"({"size": [-1, 1]})", "negative"},
    {"BadColour", R"({"colour": "red"})", "colour"},
    {"UnknownKey", R"({"colour": [1, 0, 0], "colr": 1})", "unknown key \"colr\""},
    {"CornerTooLarge", R"({"shape": "roundedRectangle", "corner": 0.8})", "corner"},
    {"NotAnObject", R"("PonyBody")", "expected an object"},
};
INSTANTIATE_TEST_SUITE_P(Entries, PictureLookParse, ::testing::ValuesIn(kLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureLook, KeepsEveryPartOfTheEntry) {
    PictureLook look;
    std::string error;
    // ASSERT, since the checks below would read a look that was not filled in if parsing failed.
    ASSERT_TRUE(parsePictureLook("Tile",
                                 json::parse(R"({"shape": "roundedRectangle", "colour": [0.5, 0.25, 1],
                                                 "size": [3, 2], "label": "tile", "corner": 0.3})"),
                                 look, error))
        << error;
    EXPECT_EQ(look.shape, PictureShape::RoundedRectangle);
    // A colour of three numbers gets alpha 1.
    EXPECT_EQ(look.colour, (Rgba{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(look.size, Vec2(3.0f, 2.0f));
    EXPECT_EQ(look.label, "tile");
    EXPECT_FLOAT_EQ(look.cornerFraction, 0.3f);
}

TEST(PictureLook, AnSvgFileIsADrawingAnyOtherFilePixels) {
    struct Row {
        const char* path;
        ImageFormat format;
    };
    // The format follows the ending of the path, in upper or lower case. "art/svg.png" has svg in
    // its name but is still read as pixels.
    for (const Row& row : {Row{"art/shell/home.svg", ImageFormat::svg}, Row{"art/shell/Home.SVG", ImageFormat::svg},
                           Row{"art/shell/home.png", ImageFormat::raster}, Row{"art/svg.png", ImageFormat::raster}}) {
        PictureLook look;
        std::string error;
        // The double braces make a JSON object with the single key "image", not an array.
        ASSERT_TRUE(parsePictureLook("P", json{{"image", row.path}}, look, error)) << row.path << ": " << error;
        EXPECT_EQ(look.shape, PictureShape::Image) << row.path;
        EXPECT_EQ(look.imageFormat, row.format) << row.path;
    }
}

class PictureField : public ::testing::Test {
protected:
    void SetUp() override {
        // "TestBroken" can be added without complaint: an entry is parsed when a picture is asked
        // for by name, so its unknown shape comes up only in the test that names it.
        careday::test::addCatalog(g, json::parse(R"({"pictures": {
            "TestPonyBody": {"shape": "ellipse", "colour": "#C080FF", "size": [2, 1.5]},
            "TestPonyFace": {"size": [1, 1]},
            "TestBroken": {"shape": "hexagon"}}})"));
    }
    TestWorld world;
    Game& g = world.game();
};

TEST_F(PictureField, SceneDataNamesTheCatalogEntry) {
    auto o = g.create("Body");
    auto& view = o->add<PictureView>();
    FieldLoader loader(g);
    loader.load(view, json::parse(R"({"picture": "TestPonyBody", "drawOrder": 3, "maskMode": "insideMasks"})"));
    EXPECT_TRUE(loader.errors().empty()) << loader.joined();
    EXPECT_EQ(view.picture.name(), "TestPonyBody");
    // The size comes from the catalog entry; the scene data gives only the name.
    EXPECT_EQ(view.picture.size(), Vec2(2.0f, 1.5f));
    EXPECT_EQ(view.picture.look().shape, PictureShape::Ellipse);
    EXPECT_EQ(view.drawOrder, 3);
    EXPECT_EQ(view.maskMode, MaskMode::insideMasks);
}

TEST_F(PictureField, BadNamesAreLoadErrors) {
    auto& view = g.create("Body")->add<PictureView>();
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {
        {R"({"picture": "TestNoSuchPicture"})", "no picture \"TestNoSuchPicture\" in the catalog"},
        {R"({"picture": "TestBroken"})", "unknown shape \"hexagon\""},
        {R"({"picture": 7})", "expected the name of a picture"},
        {R"({"maskMode": "insideMask"})", "insideMasks"},
        {R"({"maskMode": 3})", "expected one of"},
    };
    // One view serves all the rows, but each gets a new loader, so the errors of one row do not
    // add to the next. Exactly one error is expected: a bad name must not set off further
    // messages.
    for (const auto& c : cases) {
        FieldLoader loader(g);
        loader.load(view, json::parse(c.fields));
        ASSERT_EQ(loader.errors().size(), 1u) << c.fields << " " << loader.joined();
        EXPECT_NE(loader.joined().find(c.error), std::string::npos) << loader.joined();
    }
}

TEST_F(PictureField, NullOrEmptyIsNoPicture) {
    auto& view = g.create("Body")->add<PictureView>();
    view.picture = g.system<PictureLibrary>().get("TestPonyBody");
    for (const char* fields : {R"({"picture": null})", R"({"picture": ""})"}) {
        // Set again before each pass, so that an empty picture afterwards can only come from the
        // load and not from the pass before.
        view.picture = g.system<PictureLibrary>().get("TestPonyBody");
        FieldLoader loader(g);
        loader.load(view, json::parse(fields));
        EXPECT_TRUE(loader.errors().empty()) << loader.joined();
        EXPECT_TRUE(view.picture.empty()) << fields;
        // An empty picture answers a size of zero, while asking for its look throws, as checked
        // after the loop. Code that reads the look has to test for an empty picture first.
        EXPECT_EQ(view.picture.size(), Vec2(0.0f));
    }
    EXPECT_THROW(view.picture.look(), ScriptFault);
}

TEST_F(PictureField, PicturesCopyAndCompareAsValues) {
    auto& a = g.create("A")->add<PictureView>();
    auto& b = g.create("B")->add<PictureView>();
    a.picture = g.system<PictureLibrary>().get("TestPonyBody");
    b.picture = g.system<PictureLibrary>().get("TestPonyFace");
    EXPECT_FALSE(a.picture == b.picture);
    // The list holds copies, so b can take a's picture from it without touching a.
    std::vector<Picture> list{a.picture, b.picture};
    b.picture = list.at(0);
    EXPECT_TRUE(a.picture == b.picture);
    // Comparing addresses shows that copying a picture does not copy its look; a change to how
    // looks are stored must keep them in one place for the pictures that share them.
    EXPECT_EQ(&a.picture.look(), &b.picture.look());  // parsed once, shared
    EXPECT_FALSE(Picture() == a.picture);
    EXPECT_TRUE(Picture() == Picture());
    // Asking the library directly throws for an unknown name, where loading a field records an
    // error instead.
    EXPECT_THROW(g.system<PictureLibrary>().get("TestNoSuchPicture"), ScriptFault);
}

TEST_F(PictureField, SpawnedCopiesKeepThePictureAndTheirSwitch) {
    auto original = g.createTemplate("Icon");
    g.beginBuild();
    auto& view = original->add<PictureView>();
    FieldLoader loader(g);
    loader.load(view, json::parse(R"({"picture": "TestPonyFace", "visible": false, "tintColor": [1, 1, 1, -2]})"));
    g.endBuild();
    ASSERT_TRUE(loader.errors().empty()) << loader.joined();
    // The copy must take over the loaded values, not the defaults: the picture, the switched-off
    // visibility and the tint's alpha of -2, which is kept as given and not clamped to 0.
    auto copy = g.spawn(original, Vec3(1.0f, 2.0f, 0.0f));
    auto v = copy->find<PictureView>();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->picture.name(), "TestPonyFace");
    EXPECT_FALSE(v->visible());
    EXPECT_FLOAT_EQ(v->tintColor.a, -2.0f);
}

}  // namespace
