// libFuzzer target: any bytes as a scene file. The loader must report, never
// crash, and a file it accepts must build, spawn and run a frame cleanly.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"
#include "platform/data/SceneLoader.h"
#include "tests/support/TempDir.h"

using namespace careday;

namespace {

enum class FuzzShape { Square, Round };

class FuzzBox : public Part {
public:
    Vec2 size{1.0f, 1.0f};
    Rgba colour;
    FuzzShape shape = FuzzShape::Square;
    static void describe(ClassBuilder<FuzzBox>& c) {
        c.field("size", &FuzzBox::size).field("colour", &FuzzBox::colour).field("shape", &FuzzBox::shape);
    }
};
CAREDAY_REGISTER(FuzzBox);

// A field of every kind the codecs know, and a method of every argument kind.
class FuzzScript : public ObjectScript {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Vec3 home{0.0f};
    Ref<SceneObject> other;
    Ref<SceneObject> prefab;
    Ref<FuzzBox> box;
    Ref<FuzzScript> partner;
    std::vector<int> numbers;
    std::vector<Ref<SceneObject>> list;
    BoundCall click;
    EditorEvent onDone;

    static void describe(ClassBuilder<FuzzScript>& c) {
        c.field("flag", &FuzzScript::flag)
            .field("count", &FuzzScript::count)
            .field("speed", &FuzzScript::speed)
            .field("label", &FuzzScript::label)
            .field("home", &FuzzScript::home)
            .field("other", &FuzzScript::other)
            .field("prefab", &FuzzScript::prefab)
            .field("box", &FuzzScript::box)
            .field("partner", &FuzzScript::partner)
            .field("numbers", &FuzzScript::numbers)
            .field("list", &FuzzScript::list)
            .field("click", &FuzzScript::click)
            .field("onDone", &FuzzScript::onDone);
        c.method("Ping", &FuzzScript::Ping)
            .method("Say", &FuzzScript::Say)
            .method("Count", &FuzzScript::Count)
            .method("Scale", &FuzzScript::Scale)
            .method("Toggle", &FuzzScript::Toggle)
            .method("Follow", &FuzzScript::Follow)
            .method("Pick", &FuzzScript::Pick)
            .method("LoadScene", &FuzzScript::LoadScene).takesSceneName();
    }
    // Uses the loaded values, so odd positions and sizes reach the engine in the one frame that is
    // run. A file need not set either handle, hence the test before each use.
    void onFrame() override {
        if (other) other->setLocalPosition(home);
        if (box) box->size = Vec2(speed, speed);
    }
    void Ping() { ++count; }
    void Say(std::string text) { label = std::move(text); }
    void Count(int n) { count = n; }
    void Scale(float s) { speed = s; }
    void Toggle(bool on) { flag = on; }
    void Follow(Ref<SceneObject> o) { other = o; }
    void Pick(Ref<FuzzBox> b) { box = b; }
    // Only asks for the load. The scene changes in a later step, so the objects stay in place
    // while the bound calls below are run.
    void LoadScene(std::string name) { game().scenes().load(name); }
};
CAREDAY_REGISTER(FuzzScript);

constexpr double kFrame = 1.0 / 60.0;

// A data folder with one shared template and an empty index.
struct FuzzData {
    test::TempDir dir;
    FuzzData() {
        std::filesystem::create_directories(dir.file("scenes"));
        std::filesystem::create_directories(dir.file("templates"));
        test::writeFile(dir.file("scenes/index.json"), R"({"scenes": {}})");
        // The child has the id part, and the script names it twice as @part: once for an object
        // handle, once for a FuzzBox handle, so one reference has to serve both kinds.
        test::writeFile(dir.file("templates/Shared.json"),
                        R"({"scripts": [{"kind": "FuzzScript", "other": "@part", "box": "@part"}],
                            "children": [{"name": "Part", "id": "part", "parts": [{"kind": "FuzzBox"}]}]})");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the folder is made once, at the first input, and shared by the later ones. The
    // game and the loader are new for each input, so no scene carries over.
    static FuzzData fixture;
    GameOptions options;
    options.dataDir = fixture.dir.path();
    options.settingsPath = fixture.dir.file("settings.json");
    options.echoLog = false;
    Game game(options);
    auto loader = std::make_shared<SceneLoader>(fixture.dir.path());
    game.scenes().setProvider(loader);

    // Copied by size, since the input has no closing zero and may hold zeros in the middle.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SceneReport report = loader->loadText("scenes/Fuzz.json", text, game);
    // The trap ends the process, which libFuzzer reports as a crash, so objects left behind by a
    // refused file count as a failure.
    if (!report.ok()) {
        // A rejected file builds nothing.
        if (!game.sceneOrder().empty()) __builtin_trap();
        return 0;
    }
    // Gathered first, because the spawns below add objects, which must not happen while the scene
    // order is being walked. Handles are kept rather than pointers, and tryGet passes over a
    // script that is gone by its turn.
    std::vector<Ref<FuzzScript>> scripts;
    for (auto* o : game.sceneOrder())
        for (auto& s : o->findAll<FuzzScript>()) scripts.push_back(s);
    for (auto& s : scripts) {
        if (FuzzScript* script = s.tryGet()) {
            script->click.invoke(game);
            script->onDone.invoke(game);
            // Copies made here are not in the list, so their own prefab is not spawned in turn:
            // three scripts give at most three spawns, even when a prefab names another prefab.
            if (script->prefab) game.spawn(script->prefab, script->home);
        }
    }
    game.step(kFrame);
    return 0;
}
