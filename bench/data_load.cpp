#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"
#include "platform/data/SceneLoader.h"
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

}  // namespace

BENCHMARK_MAIN();
