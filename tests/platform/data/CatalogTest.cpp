#include <gtest/gtest.h>

#include "platform/data/Catalog.h"

using namespace careday;

namespace {

using Lines = std::vector<std::string>;

TEST(CatalogFiles, ProblemsNameTheFileAndGoodEntriesStay) {
    const struct {
        const char* file;
        const char* text;
        Lines errors;
    } rows[] = {
        {"a.json", R"({"sounds": {"Pop": {"pitch": 500}}, /* comments are fine */ "pictures": {"Dot": {}}})", {}},
        {"b.json", R"({"sounds": {"Pop": {"pitch": 900}, "Chime": {}}})",
         {"b.json: sounds \"Pop\" is already defined in a.json"}},
        {"c.json", R"({"clips": {"Wave": {}, "Wave": {}}})", {"c.json: the key \"Wave\" is given twice in one object"}},
        {"d.json", R"({"effects": []})", {"d.json: \"effects\" must be an object of entries by name"}},
        {"e.json", R"([1])", {"e.json: expected an object of kinds (\"pictures\", \"sounds\", ...)"}},
        {"f.json", R"({"sounds": )",
         {"f.json: malformed JSON: parse error at line 1, column 12: syntax error while parsing value - unexpected "
          "end of input; expected '[', '{', or a literal"}},
    };
    Catalog catalog;
    std::size_t seen = 0;
    for (const auto& row : rows) {
        catalog.loadText(row.file, row.text);
        const Lines fresh(catalog.errors().begin() + static_cast<std::ptrdiff_t>(seen), catalog.errors().end());
        EXPECT_EQ(fresh, row.errors) << row.file;
        seen = catalog.errors().size();
    }
    // The first definition wins; the other entries of a file with a problem are kept.
    ASSERT_TRUE(catalog.has("sounds", "Pop"));
    EXPECT_EQ(catalog.entry("sounds", "Pop")->at("pitch"), 500);
    EXPECT_TRUE(catalog.has("sounds", "Chime"));
    EXPECT_TRUE(catalog.has("clips", "Wave"));
    EXPECT_EQ(catalog.names("sounds"), (Lines{"Chime", "Pop"}));
    EXPECT_FALSE(catalog.has("pictures", "Pop"));
}

}  // namespace

#include <filesystem>

#include "platform/media/Picture.h"
#include "tests/support/TempDir.h"

namespace {

careday::GameOptions optionsFor(const std::string& dataDir) {
    careday::GameOptions o;
    o.echoLog = false;
    o.settingsPath = dataDir + "/settings.json";
    o.dataDir = dataDir;
    return o;
}

// Games of one program share a folder's parsed catalog; an entry one game
// adds stays its own, and a catalog file changed on disk is read again.
TEST(CatalogFolders, GamesShareTheParsedFolderUntilAFileChanges) {
    careday::test::TempDir dir;
    std::filesystem::create_directories(dir.file("catalog"));
    careday::test::writeFile(dir.file("catalog/a.json"), R"({"sounds": {"Pop": {"pitch": 500}}})");
    {
        Game first(optionsFor(dir.path()));
        ASSERT_NE(first.system<Catalog>().entry("sounds", "Pop"), nullptr);
        first.system<Catalog>().add("sounds", "Mine", nlohmann::json::object());
        EXPECT_TRUE(first.system<Catalog>().has("sounds", "Mine"));
        EXPECT_EQ(first.system<Catalog>().names("sounds"), (Lines{"Mine", "Pop"}));
    }
    {
        Game second(optionsFor(dir.path()));
        EXPECT_TRUE(second.system<Catalog>().has("sounds", "Pop"));
        EXPECT_FALSE(second.system<Catalog>().has("sounds", "Mine"));
        EXPECT_EQ(second.system<Catalog>().origin("sounds", "Pop"), "a.json");
    }
    careday::test::writeFile(dir.file("catalog/a.json"), R"({"sounds": {"Pop": {"pitch": 500}, "Chime": {}}})");
    careday::test::writeFile(dir.file("catalog/b.json"), R"({"sounds": {"Pop": {}}})");
    Game third(optionsFor(dir.path()));
    EXPECT_TRUE(third.system<Catalog>().has("sounds", "Chime"));
    EXPECT_EQ(third.system<Catalog>().errors(), (Lines{"b.json: sounds \"Pop\" is already defined in a.json"}));
}

// A picture of the shared folder is parsed once for every game of the
// program; a game with entries of its own parses for itself, so its own
// entries (also one in place of a shared one) read as it gave them.
TEST(CatalogFolders, GamesShareParsedPicturesWhileTheyAddNoEntries) {
    careday::test::TempDir dir;
    std::filesystem::create_directories(dir.file("catalog"));
    careday::test::writeFile(dir.file("catalog/a.json"),
                             R"({"pictures": {"Tub": {"shape": "ellipse", "size": [2, 1]}, "Bad": {"size": [-1, 1]}}})");
    Game first(optionsFor(dir.path()));
    Game second(optionsFor(dir.path()));
    Game own(optionsFor(dir.path()));
    own.system<Catalog>().add("pictures", "Tub", nlohmann::json{{"shape", "rectangle"}, {"size", {3, 3}}});
    const Picture a = first.system<PictureLibrary>().get("Tub"), b = second.system<PictureLibrary>().get("Tub");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a.tryLook(), b.tryLook());
    EXPECT_EQ(a.look().shape, PictureShape::Ellipse);
    const Picture mine = own.system<PictureLibrary>().get("Tub");
    EXPECT_NE(mine.tryLook(), a.tryLook());
    EXPECT_EQ(mine.look().shape, PictureShape::Rectangle);
    EXPECT_EQ(mine.size(), Vec2(3.0f, 3.0f));
    // A malformed entry is not kept: each game is told why.
    for (Game* g : {&first, &second}) {
        std::string why;
        EXPECT_FALSE(g->system<PictureLibrary>().find("Bad", &why));
        EXPECT_EQ(why, "picture \"Bad\": \"size\": a size cannot be negative");
    }
}

}  // namespace
