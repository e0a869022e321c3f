/*
 * Runs checkData over small data folders and compares the whole printed report, and mostly the
 * returned status, with expected text. One folder is the fixture tree in the sources; the others
 * are built in a TempDir by the test that needs them. The run helper captures the report in a
 * string, while the last test calls checkData itself because it also passes a catalog callback. As
 * the texts are compared whole, the wording, the order of lines and the singular or plural in the
 * closing count are all part of what is held fixed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/data/DataCheck.h"
#include "platform/media/PictureFiles.h"
#include "tests/platform/data/FixtureKinds.h"
#include "tests/support/TempDir.h"

using namespace careday;
using namespace careday::test;

namespace {

const std::string kFixtureData = std::string(CAREDAY_SOURCE_DIR) + "/tests/platform/data/fixtures/data";

struct Checked {
    int status;
    std::string out;
};
// Checks the folder as it is at the time of the call, so a test can rewrite files between two runs
// and compare the results.
Checked run(const std::string& dir) {
    std::ostringstream out;
    const int status = checkData(dir, out);
    return {status, out.str()};
}

// A fault in the index, such as the file that is not there for Missing, is listed under its scene
// just like a fault inside a scene file. RoundTrip stays OK although it causes the warning:
// warnings stand apart, after the scene lines, and do not count as errors.
TEST(CheckData, OneLinePerSceneErrorsIndentedAndUnknownBoundScenesWarned) {
    const Checked c = run(kFixtureData);
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out,
              "Broken: 1 error\n"
              "  scenes/Broken.json: Thing: FixtureMover.speed: expected a number, found text\n"
              "Missing: 1 error\n"
              "  scenes/index.json: scene \"Missing\": no file \"scenes/missing.json\"\n"
              "Other: OK\n"
              "RoundTrip: OK\n"
              "warning: scenes/RoundTrip.json: Hidden: FixtureMover.click: FixtureMover.LoadScene names the scene "
              "\"Nowhere\", which is not in the index\n"
              "checked 4 scenes: 2 errors, 1 warning\n");
}

TEST(CheckData, CleanFoldersPassWarningsAlone) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    writeFile(dir.file("scenes/index.json"), R"({"scenes": {}})");
    // An index that lists no scenes is valid, so the status is 0 and the count line is the only
    // output.
    EXPECT_EQ(run(dir.path()).status, 0);
    EXPECT_EQ(run(dir.path()).out, "checked 0 scenes: 0 errors, 0 warnings\n");

    writeFile(dir.file("scenes/index.json"), R"({"scenes": {"Menu": "menu.json"}})");
    // Of the five bindings two give a warning. Menu is in the index, and Say with "Elsewhere" is
    // not marked as taking a scene name. LoadScene with "Later" and Visit with "Away" are marked
    // and name unlisted scenes. LoadTray runs Say and is unmarked, so "Tray" passes in spite of
    // the method's name.
    writeFile(dir.file("scenes/menu.json"), R"({"objects": [{"name": "Play", "scripts": [{"kind": "FixtureMover",
        "click": {"target": "@self", "script": "FixtureMover", "method": "LoadScene", "arg": "Menu"},
        "onDone": [{"target": "@self", "script": "FixtureMover", "method": "Say", "arg": "Elsewhere"},
                   {"target": "@self", "script": "FixtureMover", "method": "LoadScene", "arg": "Later"},
                   {"target": "@self", "script": "FixtureMover", "method": "Visit", "arg": "Away"},
                   {"target": "@self", "script": "FixtureMover", "method": "LoadTray", "arg": "Tray"}]}]}]})");
    const Checked c = run(dir.path());
    // Two warnings and no error leave the status at 0.
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.out,
              "Menu: OK\n"
              "warning: scenes/menu.json: Play: FixtureMover.onDone[1]: FixtureMover.LoadScene names the scene "
              "\"Later\", which is not in the index\n"
              "warning: scenes/menu.json: Play: FixtureMover.onDone[2]: FixtureMover.Visit names the scene "
              "\"Away\", which is not in the index\n"
              "checked 1 scene: 0 errors, 2 warnings\n");
}

TEST(CheckData, OnlyAMethodTakingTextIsMarkedAsTakingASceneName) {
    TypeInfo info;
    info.name = "Probe";
    ClassBuilder<FixtureMover> c(info);
    // The mark applies to the method registered just before it, so with no method registered yet
    // there is nothing to mark and the call throws.
    EXPECT_THROW(c.takesSceneName(), std::logic_error);
    // Ping takes no argument that could hold a scene name. It is registered before the throw,
    // which is why it can be looked up below and found unmarked.
    EXPECT_THROW(c.method("Ping", &FixtureMover::Ping).takesSceneName(), std::logic_error);
    c.method("Say", &FixtureMover::Say).takesSceneName();
    EXPECT_TRUE(info.method("Say")->takesSceneName);
    EXPECT_FALSE(info.method("Ping")->takesSceneName);
}

// No scenes folder is made here, so the index is the second of three errors, between the catalog's
// duplicate and the template's wrong type. None of them belongs to a scene, hence 3 errors with 0
// scenes checked.
TEST(CheckData, FolderWideProblems) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("catalog"));
    std::filesystem::create_directories(dir.file("templates"));
    writeFile(dir.file("catalog/a.json"), R"({"sounds": {"Pop": {}}})");
    writeFile(dir.file("catalog/b.json"), R"({"sounds": {"Pop": {}}})");
    writeFile(dir.file("templates/Bad.json"), R"({"name": 1})");
    const Checked c = run(dir.path());
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out,
              "catalog/b.json: sounds \"Pop\" is already defined in a.json\n"
              "scenes/index.json: missing from the data folder \"" + dir.path() + "\"\n"
              "templates/Bad.json: Bad: name: expected text, found a whole number\n"
              "checked 0 scenes: 3 errors, 0 warnings\n");
    // With no folder at all the report is this one line, without the closing count.
    EXPECT_EQ(run(dir.file("nothing-here")).out, "no data folder \"" + dir.file("nothing-here") + "\"\n");
}

// A catalog check's errors and warnings are the check's; every image
// picture's file must be there, and what is in it is the renderer's to judge
// (checkFile), asked only of files that are there.
TEST(CheckData, ImagePicturesNameFilesThatAreThere) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("catalog"));
    std::filesystem::create_directories(dir.file("scenes"));
    std::filesystem::create_directories(dir.file("art/shell"));
    writeFile(dir.file("scenes/index.json"), R"({"scenes": {}})");
    writeFile(dir.file("art/shell/home.svg"), "<svg/>");
    writeFile(dir.file("catalog/shell.json"), R"({"pictures": {
        "Home": {"image": "art/shell/home.svg"},
        "Next": {"image": "art/shell/next.svg"},
        "Photo": {"image": "pictures/photo.png"},
        "Box": {"shape": "rectangle"},
        "Odd": {"shape": "hexagon"}}})");
    std::vector<std::string> asked;
    std::ostringstream out;
    // Records each path it is asked about and returns two texts, of which the second comes out as
    // a warning. An empty text means nothing to report, so only Home gives a line.
    const PictureFileCheck checkFile = [&](const std::string& path, const PictureLook& look) {
        asked.push_back(path);
        return PictureFileProblems{"", look.name == "Home" ? "looks odd" : ""};
    };
    const int status = checkData(dir.path(), out,
                                 [&](const Catalog& catalog, const std::string& dataDir, std::vector<std::string>& errors,
                                     std::vector<std::string>& warnings) {
                                     checkPictureFiles(catalog, dataDir, checkFile, errors, warnings);
                                 });
    // The two errors that the callback adds count like checkData's own and turn the status to 1.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(),
              "catalog/shell.json: picture \"Next\": \"image\": no file \"art/shell/next.svg\" in the data folder\n"
              "catalog/shell.json: picture \"Photo\": \"image\": no file \"pictures/photo.png\" in the data folder\n"
              "warning: catalog/shell.json: picture \"Home\": \"image\": art/shell/home.svg: looks odd\n"
              "checked 0 scenes: 2 errors, 1 warning\n");
    // Next and Photo have no file and Box names no image, so Home's file is the only one passed
    // on.
    EXPECT_EQ(asked, std::vector<std::string>{dir.file("art/shell/home.svg")});
}

}  // namespace
