/*
 * Feeds scene, index and template data to SceneLoader and checks both the exact messages and the
 * objects that result. Tables pair faulty texts with every message they must give; the RoundTrip
 * tests open a fixture scene and follow its references, bound calls and templates into spawned
 * copies. Data comes from literal texts, from files written to a TempDir, or from the fixtures
 * folder. The createdLabels list is shared by the whole program and shows which scripts got
 * onCreate, so it has to be cleared before a load whose labels are to be read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/Catalog.h"
#include "platform/data/SceneLoader.h"
#include "tests/platform/data/FixtureKinds.h"
#include "tests/support/DataScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace careday;
using namespace careday::test;

namespace {

using Lines = std::vector<std::string>;

const std::string kFixtures = std::string(CAREDAY_SOURCE_DIR) + "/tests/platform/data/fixtures";

// ---- bad files and what they say ---------------------------------------------

struct BadFile {
    // Also becomes part of the test's name, with "_" for each character that is not a letter or
    // digit, so two labels must still differ after that change.
    const char* label;
    const char* text;
    // The complete list in the order reported, not a selection.
    Lines errors;
};

// A message runs from the file through the object's path to the field. Script fields are reported
// in key order, not as written: the row with wrong value types writes speed first but expects
// count, enabled, list, speed. An object's own keys are reported as tag, shown, position. With a
// duplicate id the later object, Root/B, gets the error and names the earlier one. In the row with
// a reference to the wrong kind only "partner" fails, because B does have the FixtureBox that
// "box" asks for.
const BadFile kBadFiles[] = {
    {"malformed JSON", R"({"objects": [})",
     {"scenes/Bad.json: malformed JSON: parse error at line 1, column 14: syntax error while parsing value - "
      "unexpected '}'; expected '[', '{', or a literal"}},
    {"a key twice", R"({"objects": [{"name": "A", "name": "B"}]})",
     {"scenes/Bad.json: the key \"name\" is given twice in one object"}},
    {"not an object", R"([])",
     {"scenes/Bad.json: expected {\"objects\": [...], \"templates\": [...]}, found a list"}},
    {"unknown top-level key", R"({"object": []})", {"scenes/Bad.json: object: unknown key"}},
    {"objects not a list", R"({"objects": {"name": "A"}})",
     {"scenes/Bad.json: objects: expected a list of objects, found an object"}},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": "#ff0000"}]})",
     {"scenes/Bad.json: A: colour: unknown key"}},
    {"no name", R"({"objects": [{"tag": "tool"}]})", {"scenes/Bad.json: objects[0]: an object needs a \"name\""}},
    {"object wrong types", R"({"objects": [{"name": "A", "tag": 3, "shown": "yes", "position": [1]}]})",
     {"scenes/Bad.json: A: tag: expected text, found a whole number",
      "scenes/Bad.json: A: shown: expected true or false, found text",
      "scenes/Bad.json: A: position: expected a vector [x, y] or [x, y, z]"}},
    {"unknown script kind", R"({"objects": [{"name": "A", "scripts": [{"kind": "NoSuchScript"}]}]})",
     {"scenes/Bad.json: A: scripts[0]: unknown script kind \"NoSuchScript\""}},
    {"unknown part kind", R"({"objects": [{"name": "A", "parts": [{"kind": "NoSuchPart"}]}]})",
     {"scenes/Bad.json: A: parts[0]: unknown part kind \"NoSuchPart\""}},
    {"part under scripts", R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureBox"}]}]})",
     {"scenes/Bad.json: A: scripts[0]: \"FixtureBox\" is a part kind: list it under \"parts\""}},
    {"script under parts", R"({"objects": [{"name": "A", "parts": [{"kind": "FixtureMover"}]}]})",
     {"scenes/Bad.json: A: parts[0]: \"FixtureMover\" is a script: list it under \"scripts\""}},
    {"no kind", R"({"objects": [{"name": "A", "scripts": [{"speed": 1}]}]})",
     {"scenes/Bad.json: A: scripts[0]: a script needs its \"kind\" as text"}},
    {"unknown field", R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover", "sped": 1}]}]})",
     {"scenes/Bad.json: A: FixtureMover.sped: unknown field"}},
    {"wrong value types",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover", "speed": "fast", "count": 1.5,
         "enabled": 1, "list": "@a"}]}]})",
     {"scenes/Bad.json: A: FixtureMover.count: expected a whole number, found a number",
      "scenes/Bad.json: A: FixtureMover.enabled: expected true or false, found a whole number",
      "scenes/Bad.json: A: FixtureMover.list: expected a list, found text",
      "scenes/Bad.json: A: FixtureMover.speed: expected a number, found text"}},
    {"dangling id", R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover", "other": "@nobody"}]}]})",
     {"scenes/Bad.json: A: FixtureMover.other: no object with id \"nobody\""}},
    {"duplicate id", R"({"objects": [{"name": "A", "id": "a"}, {"name": "Root", "children": [{"name": "B", "id": "a"}]}]})",
     {"scenes/Bad.json: Root/B: id: the id \"a\" is already on \"A\""}},
    {"reserved ids", R"({"objects": [{"name": "A", "id": "self"}, {"name": "B", "id": "@b"}]})",
     {"scenes/Bad.json: A: id: the id \"self\" would read as \"@self\", which means something else",
      "scenes/Bad.json: B: id: an id is a name without \"@\", found \"@b\""}},
    {"reference to the wrong kind",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover", "box": "@b", "partner": "@b"}]},
                     {"name": "B", "id": "b", "parts": [{"kind": "FixtureBox"}]}]})",
     {"scenes/Bad.json: A: FixtureMover.partner: \"@b\" (object \"B\") has no FixtureMover"}},
    {"missing catalog entry", R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover", "sound": "Nope"}]}]})",
     {"scenes/Bad.json: A: FixtureMover.sound: no sound \"Nope\" in the catalog"}},
    {"bound call to an unknown method",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover",
         "click": {"target": "@self", "script": "FixtureMover", "method": "Jump"}}]}]})",
     {"scenes/Bad.json: A: FixtureMover.click: \"FixtureMover\" has no method \"Jump\""}},
    {"bound call with a wrong argument",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover",
         "onDone": [{"target": "@self", "script": "FixtureMover", "method": "Ping"},
                    {"target": "@self", "script": "FixtureMover", "method": "Say", "arg": 3}]}]}]})",
     {"scenes/Bad.json: A: FixtureMover.onDone[1]: \"FixtureMover.Say\" takes text, the binding gives a whole number"}},
    {"bound call to a target without the script",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover",
         "click": {"target": "@b", "script": "FixtureMover", "method": "Ping"}}]}, {"name": "B", "id": "b"}]})",
     {"scenes/Bad.json: A: FixtureMover.click: the target \"@b\" (object \"B\") has no FixtureMover"}},
    {"bound call with an argument of the wrong kind",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover",
         "click": {"target": "@self", "script": "FixtureMover", "method": "Pick", "arg": "@b"}}]}, {"name": "B", "id": "b"}]})",
     {"scenes/Bad.json: A: FixtureMover.click.arg: \"@b\" (object \"B\") has no FixtureBox"}},
    {"bound call with a dangling target",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover",
         "click": {"target": "@gone", "script": "FixtureMover", "method": "Ping"}}]}]})",
     {"scenes/Bad.json: A: FixtureMover.click.target: no object with id \"gone\""}},
    {"unknown shared template",
     R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover", "prefab": "@template:Nope"}]}]})",
     {"scenes/Bad.json: A: FixtureMover.prefab: no shared template \"Nope\""}},
    {"every error of a file at once",
     R"({"objects": [{"name": "A", "size": 1, "children": [{"name": "A1", "scripts": [{"kind": "Nope"}]}]}],
         "templates": [{"name": "T", "scripts": [{"kind": "FixtureMover", "other": "@x"}]}]})",
     {"scenes/Bad.json: A: size: unknown key", "scenes/Bad.json: A/A1: scripts[0]: unknown script kind \"Nope\"",
      "scenes/Bad.json: T: FixtureMover.other: no object with id \"x\""}},
};

// GoogleTest finds this overload through the namespace of BadFile and prints the label when it
// shows a parameter, instead of the raw bytes of the struct.
void PrintTo(const BadFile& row, std::ostream* os) { *os << row.label; }

class SceneLoaderBadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(SceneLoaderBadFiles, GivesExactlyItsMessagesAndBuildsNothing) {
    const BadFile& row = GetParam();
    TestWorld world;
    // The catalog is not empty, so the row that asks for "Nope" fails on the name itself.
    world.game().system<Catalog>().add("sounds", "Splash", nlohmann::json::object());
    // A folder without scenes or templates: the texts are passed in directly, and "@template:Nope"
    // has nothing to match.
    TempDir empty;
    SceneLoader loader(empty.path());
    // Labels left by an earlier test in the same program would make the last expectation fail.
    createdLabels().clear();

    // Checking and loading must report the same errors. Running the check first also shows that it
    // leaves nothing behind that changes the load after it.
    EXPECT_EQ(lines(loader.checkText("scenes/Bad.json", row.text, world.game()).errors), row.errors);
    const SceneReport built = loader.loadText("scenes/Bad.json", row.text, world.game());
    EXPECT_EQ(lines(built.errors), row.errors);
    // A single error keeps the whole scene out, including objects that are faultless themselves,
    // such as B in the row with a reference to the wrong kind. No script may be live and none may
    // have had its onCreate.
    EXPECT_TRUE(world.game().sceneOrder().empty());
    EXPECT_TRUE(world.game().liveScripts().empty());
    EXPECT_TRUE(createdLabels().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SceneLoaderBadFiles, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so "a
                             // key twice" becomes "a_key_twice". The cast is needed because
                             // isalnum is undefined for negative char values.
                             std::string n;
                             for (const char* c = info.param.label; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// Each error keeps its place in parts, so a name holding ": " stays one name.
TEST(SceneLoader, ErrorsKeepFileObjectAndFieldApart) {
    const struct {
        const char* text;
        // The four parts are file, object, field and message. A fault at the top of the file
        // leaves the object empty, and an object without a name is placed by its position,
        // "objects[0]". For "Clock: 12" a split of the joined text at ": " would cut the name in
        // two.
        LoadError error;
    } rows[] = {
        {R"([])", {"scenes/Bad.json", "", "", "expected {\"objects\": [...], \"templates\": [...]}, found a list"}},
        {R"({"object": []})", {"scenes/Bad.json", "", "object", "unknown key"}},
        {R"({"objects": [{"tag": "tool"}]})", {"scenes/Bad.json", "objects[0]", "", "an object needs a \"name\""}},
        {R"({"objects": [{"name": "Clock: 12", "shown": 1}]})",
         {"scenes/Bad.json", "Clock: 12", "shown", "expected true or false, found a whole number"}},
        {R"({"objects": [{"name": "Root", "children": [{"name": "B", "scripts": [{"kind": "FixtureMover",
             "onDone": [{"target": "@self", "script": "FixtureMover", "method": "Say", "arg": 3}]}]}]}]})",
         {"scenes/Bad.json", "Root/B", "FixtureMover.onDone[0]",
          "\"FixtureMover.Say\" takes text, the binding gives a whole number"}},
        {R"({"objects": [{"name": "A", "scripts": [{"kind": "FixtureMover",
             "click": {"target": "@gone", "script": "FixtureMover", "method": "Ping"}}]}]})",
         {"scenes/Bad.json", "A", "FixtureMover.click.target", "no object with id \"gone\""}},
    };
    TestWorld world;
    TempDir empty;
    SceneLoader loader(empty.path());
    for (const auto& row : rows)
        EXPECT_EQ(loader.checkText("scenes/Bad.json", row.text, world.game()).errors, std::vector<LoadError>{row.error})
            << row.text;
}

TEST(SceneLoader, NestingDeeperThanTheLimitIsAnErrorNotACrash) {
    std::string text = R"({"objects": [)";
    // Each turn opens an object and its list of children, and the next loop closes them in pairs.
    // The text is therefore well formed, and depth is the only thing wrong with it.
    for (int i = 0; i < SceneLoader::kMaxDepth + 10; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < SceneLoader::kMaxDepth + 10; ++i) text += "]}";
    text += "]}";
    TestWorld world;
    TempDir empty;
    SceneLoader loader(empty.path());
    const auto r = loader.loadText("scenes/Deep.json", text, world.game());
    // One error for the whole chain: the levels beyond the limit do not each add their own.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].message.find("objects nested deeper than 64"), std::string::npos) << r.errors[0];
    EXPECT_TRUE(world.game().sceneOrder().empty());
}

TEST(SceneLoader, CommentsAndShorthandTransforms) {
    // Covers the three ways to write a transform: a single number, a list of two or three, and an
    // object that names its axes.
    const char* text = R"({
        // a line comment
        "objects": [ /* a block comment */
            {"name": "A", "position": [1, 2], "rotation": 90, "scale": 2},
            {"name": "B", "position": [1, 2, 3], "rotation": [10, 20, 30], "scale": [2, 3]},
            {"name": "C", "position": {"y": 5}, "scale": {"x": 4}}
        ]
    })";
    TestWorld world;
    TempDir empty;
    SceneLoader loader(empty.path());
    ASSERT_EQ(lines(loader.loadText("scenes/T.json", text, world.game()).errors), Lines{});
    const auto& a = world.get("A");
    EXPECT_EQ(a.localPosition(), Vec3(1, 2, 0));
    // A single rotation number turns about z, the axis that matters in 2D, while a single scale
    // number applies to all three axes, depth included.
    EXPECT_EQ(a.localRotation(), Vec3(0, 0, 90));
    EXPECT_EQ(a.localScale(), Vec3(2, 2, 2));
    const auto& b = world.get("B");
    EXPECT_EQ(b.localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(b.localRotation(), Vec3(10, 20, 30));
    EXPECT_EQ(b.localScale(), Vec3(2, 3, 1));  // a 2D scale leaves depth alone
    const auto& c = world.get("C");
    // Axes the object form does not name keep their defaults, which are 0 for a position and 1 for
    // a scale.
    EXPECT_EQ(c.localPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(c.localScale(), Vec3(4, 1, 1));
}

// ---- the index ------------------------------------------------------------------

void writeIndex(const TempDir& dir, const std::string& scenes) {
    std::filesystem::create_directories(dir.file("scenes"));
    // Callers pass only the inner object of names and files; the outer "scenes" key is added here.
    writeFile(dir.file("scenes/index.json"), R"({"scenes": )" + scenes + "}");
}

TEST(SceneIndex, NamesAreCaseSensitiveButFilesMustNotDifferOnlyByCase) {
    TempDir dir;
    writeIndex(dir, R"({"level1": "a.json", "Level1": "b.json", "Tub": "tub.json", "tub": "Tub.json",
                        "Gone": "gone.json", "Outside": "../a.json", "Number": 3})");
    writeFile(dir.file("scenes/a.json"), R"({"objects": [{"name": "small"}]})");
    writeFile(dir.file("scenes/b.json"), R"({"objects": [{"name": "big"}]})");
    // Both spellings are written, so what is reported for them below is the clash of names and not
    // a file that is absent.
    writeFile(dir.file("scenes/tub.json"), "{}");
    writeFile(dir.file("scenes/Tub.json"), "{}");
    SceneLoader loader(dir.path());
    // A fault in one entry is not an error of the index as a whole. It is held back until that
    // scene is checked, so the other scenes stay usable.
    EXPECT_EQ(lines(loader.indexErrors()), Lines{});
    // Faulty entries are listed as well. The order is by character code, which puts capitals
    // first, so "Tub" comes before "level1".
    EXPECT_EQ(loader.sceneNames(), (Lines{"Gone", "Level1", "Number", "Outside", "Tub", "level1", "tub"}));

    TestWorld world;
    const struct {
        const char* scene;
        Lines errors;
    } rows[] = {
        {"level1", {}},
        {"Level1", {}},
        {"Tub",
         {"scenes/index.json: scene \"Tub\": its file \"scenes/tub.json\" differs only by case from "
          "\"scenes/Tub.json\" of scene \"tub\""}},
        {"tub",
         {"scenes/index.json: scene \"tub\": its file \"scenes/Tub.json\" differs only by case from "
          "\"scenes/tub.json\" of scene \"Tub\""}},
        {"Gone", {"scenes/index.json: scene \"Gone\": no file \"scenes/gone.json\""}},
        {"Outside", {"scenes/index.json: scene \"Outside\": the file \"../a.json\" is not inside the scenes folder"}},
        {"Number", {"scenes/index.json: scene \"Number\": expected its file name as text, found a whole number"}},
        {"Missing", {"scenes/index.json: no scene named \"Missing\""}},
    };
    // The names level1 and Level1 may differ only by case because their files, a.json and b.json,
    // do not. Tub and tub each get the error, and each message names the other scene.
    for (const auto& row : rows) EXPECT_EQ(lines(loader.check(row.scene, world.game()).errors), row.errors) << row.scene;

    // The two spellings are two scenes.
    useDataScenes(world, dir.path());
    world.open("level1");
    EXPECT_TRUE(world.object("small"));
    // Opening the second scene replaces the first, so finding "big" and no longer "small" shows
    // that the name was matched with its exact case.
    world.open("Level1");
    EXPECT_TRUE(world.object("big"));
    EXPECT_FALSE(world.object("small"));
}

// A loader made again (or reloading) over the same index text still looks for
// the files anew, and a changed text is read anew.
TEST(SceneIndex, EachReadingLooksForTheFilesAgain) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    writeFile(dir.file("scenes/index.json"), R"({"scenes": {"A": "a.json", "B": "b.json"}})");
    writeFile(dir.file("scenes/a.json"), "{}");
    TestWorld world;
    auto errorsOf = [&](SceneLoader& loader, const char* scene) {
        return lines(loader.check(scene, world.game()).errors);
    };
    const Lines noB{"scenes/index.json: scene \"B\": no file \"scenes/b.json\""};
    // The index is read here, while b.json does not exist yet.
    SceneLoader first(dir.path());
    EXPECT_EQ(errorsOf(first, "B"), noB);
    writeFile(dir.file("scenes/b.json"), "{}");
    std::filesystem::remove(dir.file("scenes/a.json"));
    // The index text is the same as for the first loader, but the files have changed places:
    // b.json is now there and a.json is gone. Results remembered for the text alone would get both
    // wrong.
    SceneLoader second(dir.path());
    EXPECT_EQ(errorsOf(second, "B"), Lines{});
    EXPECT_EQ(errorsOf(second, "A"), Lines{"scenes/index.json: scene \"A\": no file \"scenes/a.json\""});
    // The first loader keeps the answer from its own reading, although the file exists by now,
    // until reloadIndex is called.
    EXPECT_EQ(errorsOf(first, "B"), noB);
    first.reloadIndex();
    EXPECT_EQ(errorsOf(first, "B"), Lines{});
    // Here the text itself changes: A disappears, and C has a number where a file name belongs.
    writeFile(dir.file("scenes/index.json"), R"({"scenes": {"B": "b.json", "C": 1}})");
    first.reloadIndex();
    EXPECT_EQ(first.sceneNames(), (Lines{"B", "C"}));
    EXPECT_EQ(errorsOf(first, "C"),
              Lines{"scenes/index.json: scene \"C\": expected its file name as text, found a whole number"});
}

TEST(SceneIndex, BrokenIndexFiles) {
    const struct {
        const char* text;
        Lines errors;
    } rows[] = {
        {R"({"scenes": {}, "extra": 1})", {"scenes/index.json: extra: unknown key"}},
        {R"({"scenes": []})", {"scenes/index.json: expected {\"scenes\": {\"Name\": \"file.json\", ...}}"}},
        {R"({"scenes": {"": "a.json"}})", {"scenes/index.json: a scene needs a name"}},
        {R"({"scenes": {"A": "a.json", "A": "b.json"}})",
         {"scenes/index.json: the key \"A\" is given twice in one object",
          "scenes/index.json: scene \"A\": no file \"scenes/b.json\""}},
        {"{", {"scenes/index.json: malformed JSON: parse error at line 1, column 2: syntax error while parsing "
               "object key - unexpected end of input; expected string literal"}},
    };
    // Each row gets its own folder and loader, so nothing from one index can reach the next.
    for (const auto& row : rows) {
        TempDir dir;
        std::filesystem::create_directories(dir.file("scenes"));
        writeFile(dir.file("scenes/index.json"), row.text);
        SceneLoader loader(dir.path());
        Lines all = lines(loader.indexErrors());
        // Adds the errors of each scene after those of the index. With "A" given twice the index
        // reports the key, and then the scene is checked with its last value, so the file that is
        // not found is b.json and not a.json. An index that yields no names adds nothing here.
        for (const auto& name : loader.sceneNames()) {
            TestWorld world;
            const Lines found = lines(loader.check(name, world.game()).errors);
            all.insert(all.end(), found.begin(), found.end());
        }
        EXPECT_EQ(all, row.errors) << row.text;
    }
    TempDir none;
    EXPECT_EQ(lines(SceneLoader(none.path()).indexErrors()),
              Lines{"scenes/index.json: missing from the data folder \"" + none.path() + "\""});
}

// ---- a whole scene from its file, and back out through spawn ---------------------

class RoundTrip : public ::testing::Test {
protected:
    // The labels are cleared before the scene is opened, so the list then holds just what this
    // scene created. useDataScenes has to come before open, because it connects the world to the
    // loader.
    RoundTrip() : world(options()) {
        createdLabels().clear();
        loader = useDataScenes(world);
        world.open("RoundTrip");
    }
    // Static because it is called to initialise world, before the rest of the fixture has been
    // constructed.
    static TestWorldOptions options() {
        TestWorldOptions o;
        o.dataDir = kFixtures + "/data";
        return o;
    }
    // For objects known to carry a FixtureMover; it is no test of whether one is there.
    FixtureMover& mover(const std::string& object) { return world.get(object).find<FixtureMover>().get(); }

    TestWorld world;
    // The loader that the world itself uses, kept so that a test can ask it for a shared template
    // and compare the result with what a scene refers to.
    std::shared_ptr<SceneLoader> loader;
};

TEST_F(RoundTrip, ObjectsPlacementAndFields) {
    ASSERT_EQ(world.sceneName(), "RoundTrip");
    // Data order, depth first; the template's script is made but never created.
    EXPECT_EQ(createdLabels(), (Lines{"manager", "tub", "hidden"}));
    const auto& tub = world.get("Tub");
    EXPECT_EQ(tub.tag(), "tool");
    EXPECT_EQ(tub.parent()->name(), "Bathroom");
    EXPECT_EQ(tub.localPosition(), Vec3(1.5f, -2.0f, 0.0f));
    EXPECT_EQ(tub.localRotation(), Vec3(0, 0, 45));
    EXPECT_EQ(tub.localScale(), Vec3(2, 2, 1));
    EXPECT_FALSE(world.get("Hidden").shown());
    EXPECT_TRUE(world.get("Hidden").find<FixtureMover>());  // scripts of hidden objects exist

    auto& box = world.get("Tub").find<FixtureBox>().get();
    EXPECT_EQ(box.size, Vec2(3, 1));
    EXPECT_EQ(box.colour, (Rgba{1.0f, 0.0f, 0.0f, 1.0f}));
    // The part is attached once, so onAttached must not run again when its fields are filled in.
    EXPECT_EQ(box.attachedCalls, 1);

    auto& m = mover("Tub");
    EXPECT_EQ(m.speed, 2.5f);
    EXPECT_EQ(m.count, 3);
    EXPECT_EQ(m.home, Vec3(4, 5, 0));
    EXPECT_EQ(m.sound.name, "Splash");
    // Manager's script is disabled, yet "manager" is among the labels above: onCreate runs for a
    // disabled script too, as it does for one on a hidden object.
    EXPECT_FALSE(world.get("Manager").find<FixtureMover>()->enabled());
}

TEST_F(RoundTrip, ReferencesAndBoundCalls) {
    auto& tub = mover("Tub");
    auto& manager = mover("Manager");
    EXPECT_EQ(tub.other, world.object("Manager"));
    // Compares the addresses of the parts, so an equal but separate FixtureBox would not pass.
    EXPECT_EQ(tub.box.tryGet(), world.get("Tub").find<FixtureBox>().tryGet());
    EXPECT_EQ(tub.partner.tryGet(), &manager);
    ASSERT_EQ(tub.list.size(), 2u);
    EXPECT_EQ(tub.list[0], world.object("Tub"));  // "@self"
    EXPECT_EQ(tub.list[1], world.object("Hidden"));

    EXPECT_TRUE(tub.click.invoke(world.game()));
    tub.onDone.invoke(world.game());
    // The calls land in the order they were made, first click and then the entries of onDone.
    // Follow and Pick write down the name of what they were given, so "Tub" shows that the
    // argument arrived as a live reference and not as the text of an id. They reach Manager
    // although its script is disabled.
    EXPECT_EQ(manager.heard, (Lines{"Say splash", "Ping", "Follow Tub", "Pick Tub"}));
}

TEST_F(RoundTrip, SpawnedTemplatesKeepTheirOwnReferences) {
    auto& manager = mover("Manager");
    ASSERT_TRUE(manager.prefab);
    // A template inside a scene file is reachable by reference like an object, but it gave no
    // label when the scene was opened.
    EXPECT_TRUE(manager.prefab->isTemplate());
    EXPECT_EQ(manager.prefab->name(), "Star");

    auto copy = world.game().spawn(manager.prefab, Vec3(7, 8, 0));
    EXPECT_EQ(copy->position(), Vec3(7, 8, 0));
    // Only the copy gets onCreate, at the moment it is spawned, which puts "star" at the end of
    // the list.
    EXPECT_EQ(createdLabels().back(), "star");
    auto& star = copy->find<FixtureMover>().get();
    ASSERT_EQ(copy->childTotal(), 1);
    // Inside the template: moved to the copy; outside: kept.
    EXPECT_EQ(star.other, copy->childAt(0));
    EXPECT_EQ(star.box.tryGet(), copy->childAt(0)->find<FixtureBox>().tryGet());
    EXPECT_EQ(star.partner.tryGet(), &manager);
    // The target of a bound call is moved to the copy in the same way as a plain reference;
    // otherwise a click on the copy would act on the template.
    EXPECT_EQ(star.click.target, copy);
}

TEST_F(RoundTrip, SharedTemplatesAreBuiltOnceAndKeptAcrossScenes) {
    auto coin = mover("Manager").other;  // "@template:Coin"
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->isTemplate());
    EXPECT_EQ(coin->name(), "Coin");  // named after its file
    // Asking by name gives the very object the scene refers to, not a second build of the file.
    EXPECT_EQ(loader->sharedTemplate(world.game(), "Coin"), coin);
    EXPECT_EQ(coin->find<FixtureMover>()->label, "coin");
    EXPECT_EQ(coin->find<FixtureMover>()->other, coin->childAt(0));

    // The Ref taken in the first scene must still hold after the switch, and Visitor in the new
    // scene must get the same object. Shared templates therefore do not end with the scene that
    // used them first.
    world.open("Other");
    ASSERT_TRUE(coin);
    EXPECT_EQ(loader->sharedTemplate(world.game(), "Coin"), coin);
    EXPECT_EQ(mover("Visitor").prefab, coin);
    auto copy = world.game().spawn(coin, Vec3(1, 1, 0));
    // The copy's reference leads to its own child, so spawning still moves inner references after
    // a change of scene.
    EXPECT_EQ(copy->find<FixtureMover>()->other, copy->childAt(0));
}

TEST_F(RoundTrip, ABrokenSceneLeavesTheLogAndStays) {
    world.open("Broken");
    // The switch itself goes through: the world reports the new name but has no objects. The
    // reason is found in the log, once as the loader's message and once as the switcher's.
    EXPECT_EQ(world.sceneName(), "Broken");
    EXPECT_TRUE(world.game().sceneOrder().empty());
    EXPECT_TRUE(world.log().contains("scene data: scenes/Broken.json: Thing: FixtureMover.speed: expected a number, "
                                     "found text"));
    EXPECT_TRUE(world.log().contains("SceneSwitcher: scene \"Broken\" could not be built"));
}

// ---- shared templates with problems ---------------------------------------------

TEST(SharedTemplates, AnyErrorKeepsThemAllOutAndFailsOnlyScenesThatUseThem) {
    TempDir dir;
    writeIndex(dir, R"({"Uses": "uses.json", "Plain": "plain.json"})");
    std::filesystem::create_directories(dir.file("templates"));
    // Good gives no name, so it takes that of its file. Its partner refers to Bad, which has no
    // FixtureMover, and that makes a second, separate error.
    writeFile(dir.file("templates/Good.json"), R"({"scripts": [{"kind": "FixtureMover", "partner": "@template:Bad"}]})");
    writeFile(dir.file("templates/Bad.json"), R"({"name": "Bad", "shown": 0})");
    writeFile(dir.file("templates/good.json"), "{}");
    writeFile(dir.file("scenes/uses.json"),
              R"({"objects": [{"name": "U", "scripts": [{"kind": "FixtureMover", "prefab": "@template:Good"}]}]})");
    writeFile(dir.file("scenes/plain.json"), R"({"objects": [{"name": "P"}]})");
    SceneLoader loader(dir.path());
    TestWorld world;
    // Good's wrong reference comes last, after the faults of the files themselves, so the order
    // here is not simply that of the file names.
    EXPECT_EQ(lines(loader.loadSharedTemplates(world.game()).errors),
              (Lines{"templates/Bad.json: Bad: shown: expected true or false, found a whole number",
                     "templates/good.json: differs only by case from \"templates/Good.json\"",
                     "templates/Good.json: Good: FixtureMover.partner: \"@template:Bad\" (object \"Bad\") has no "
                     "FixtureMover"}));
    // A template with an error cannot be had by asking the loader directly either.
    EXPECT_FALSE(loader.sharedTemplate(world.game(), "Bad"));
    // The scene is told that the set has errors, not that "Good" does not exist, since its file is
    // there.
    EXPECT_EQ(lines(loader.check("Uses", world.game()).errors),
              Lines{"scenes/uses.json: U: FixtureMover.prefab: the shared templates have errors, so \"Good\" is not loaded"});
    // A scene that refers to no shared template passes in spite of the broken set.
    EXPECT_EQ(lines(loader.check("Plain", world.game()).errors), Lines{});
}

}  // namespace
