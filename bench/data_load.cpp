#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/Catalog.h"
#include "platform/data/FieldCodec.h"
#include "platform/data/SceneLoader.h"
#include "platform/services/Config.h"
#include "tests/support/TempDir.h"

using namespace careday;

namespace {

class LoadBenchBox : public Part {
public:
    Vec2 size{1.0f, 1.0f};
    Rgba colour;
    static void describe(ClassBuilder<LoadBenchBox>& c) {
        c.field("size", &LoadBenchBox::size).field("colour", &LoadBenchBox::colour);
    }
};
CAREDAY_REGISTER(LoadBenchBox);

class LoadBenchScript : public ObjectScript {
public:
    float speed = 0.0f;
    std::string label;
    Ref<SceneObject> other;
    Ref<LoadBenchBox> box;
    EditorEvent onDone;
    static void describe(ClassBuilder<LoadBenchScript>& c) {
        c.field("speed", &LoadBenchScript::speed)
            .field("label", &LoadBenchScript::label)
            .field("other", &LoadBenchScript::other)
            .field("box", &LoadBenchScript::box)
            .field("onDone", &LoadBenchScript::onDone);
        c.method("Ping", &LoadBenchScript::Ping);
    }
    void Ping() {}
};
CAREDAY_REGISTER(LoadBenchScript);

constexpr double kTargetSeconds = 0.020;
constexpr int kGroups = 100;
constexpr int kChildrenPerGroup = 9;  // 100 groups of 10: 1,000 objects

// One object as a scene author writes it: placement, a part, a script with a
// reference to its group's head and a bound call.
std::string object(int group, int index, const std::string& children) {
    const std::string id = "o" + std::to_string(group) + "_" + std::to_string(index);
    const std::string head = "@o" + std::to_string(group) + "_0";
    return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "tag": "tool",
        "position": [)" + std::to_string(index) + ", " + std::to_string(group) + R"(], "rotation": 15, "scale": [1, 1],
        "parts": [{"kind": "LoadBenchBox", "size": [2, 1], "colour": "#336699"}],
        "scripts": [{"kind": "LoadBenchScript", "speed": 1.5, "label": ")" + id + R"(",
            "other": ")" + head + R"(", "box": "@self",
            "onDone": [{"target": ")" + head + R"(", "script": "LoadBenchScript", "method": "Ping"}]}])" +
           (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

std::string bigScene() {
    std::string roots;
    for (int g = 0; g < kGroups; ++g) {
        std::string children;
        for (int i = 1; i <= kChildrenPerGroup; ++i) children += (i > 1 ? ", " : "") + object(g, i, "");
        roots += (g > 0 ? ",\n" : "") + object(g, 0, children);
    }
    return "{\"objects\": [\n" + roots + "\n]}";
}

// Reading, checking and building a 1,000-object scene file, against 20 ms.
void BM_Load1000ObjectSceneFile(benchmark::State& state) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("scenes"));
    test::writeFile(dir.file("scenes/index.json"), R"({"scenes": {"Big": "big.json"}})");
    test::writeFile(dir.file("scenes/big.json"), bigScene());
    GameOptions options;
    options.echoLog = false;
    options.dataDir = dir.path();
    options.settingsPath = dir.file("settings.json");
    Game game(options);
    SceneLoader loader(dir.path());
    for (auto _ : state) {
        const SceneReport r = loader.load("Big", game);
        state.PauseTiming();
        if (!r.ok()) throw std::runtime_error(r.errors.front().line());
        const auto roots = game.roots();
        for (auto* o : roots) game.destroy(o->ref());
        game.step(0.0);
        state.ResumeTiming();
    }
    // Time per load divided by 20 ms (target under 1).
    state.counters["target_ratio"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTargetSeconds,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Load1000ObjectSceneFile)->Unit(benchmark::kMillisecond);

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

GameOptions gameOptions(const std::string& dataDir, const std::string& scene) {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    options.dataDir = dataDir;
    options.firstScene = scene;
    return options;
}

void budgetRatio(benchmark::State& state, const std::string& scene) {
    state.SetLabel(scene);
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A real scene opened in a new game, as a test or a new window does: the
// game and the loader made, the scene read and built, its first frame
// stepped, the game taken down; nothing painted.
[[gnu::noinline]] bool openInNewGame(const std::string& dataDir, const std::string& scene) {
    auto loader = std::make_shared<SceneLoader>(dataDir);
    Game game(gameOptions(dataDir, scene));
    game.scenes().setProvider(loader);
    game.start();
    game.step(1.0 / 60.0);
    return game.scenes().built();
}

void BM_OpenSceneInNewGame(benchmark::State& state, const std::string& scene) {
    const std::string dataDir = defaultDataDir();
    // The program has read its catalog already, as the window has by then.
    Game(gameOptions(dataDir, scene)).system<Catalog>();
    for (auto _ : state)
        if (!openInNewGame(dataDir, scene)) state.SkipWithError("the scene was not built");
    budgetRatio(state, scene);
}

// The scene opened again in a running game, as the window opens it: the
// scene before taken down, the scene read and built, its first frame stepped.
void BM_SwitchToScene(benchmark::State& state, const std::string& scene) {
    const std::string dataDir = defaultDataDir();
    Game game(gameOptions(dataDir, scene));
    game.scenes().setProvider(std::make_shared<SceneLoader>(dataDir));
    game.start();
    game.step(1.0 / 60.0);
    for (auto _ : state) {
        game.scenes().load(scene);
        game.step(1.0 / 60.0);
        if (!game.scenes().built()) state.SkipWithError("the scene was not built");
    }
    budgetRatio(state, scene);
}

}  // namespace

// Every scene of the index is opened both ways.
int main(int argc, char** argv) {
    const SceneLoader index(defaultDataDir());
    for (const std::string& scene : index.sceneNames()) {
        benchmark::RegisterBenchmark(("BM_OpenSceneInNewGame/" + scene).c_str(), BM_OpenSceneInNewGame, scene)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SwitchToScene/" + scene).c_str(), BM_SwitchToScene, scene)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
