#include <benchmark/benchmark.h>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"

using namespace careday;

namespace {

class Spinner : public ObjectScript {
public:
    float angle = 0.0f;
    static void describe(ClassBuilder<Spinner>& c) { c.field("angle", &Spinner::angle); }
    void onFrame() override {
        angle += 90.0f * game().time().frameDelta;
        object().setLocalRotation(Vec3(0, 0, angle));
    }
};
CAREDAY_REGISTER(Spinner);

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr int kObjects = 1000;
constexpr int kActiveScripts = 300;

// One frame of a busy scene: 1,000 objects in small trees, 300 active scripts
// (and as many switched off), measured against a 60 fps frame.
void BM_FrameOf1000Objects(benchmark::State& state) {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    Game game(options);
    Ref<SceneObject> parent;
    for (int i = 0; i < kObjects; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        auto o = game.create(name, i % 10 == 0 ? Ref<SceneObject>() : parent);
        if (i % 10 == 0) parent = o;
        if (i < 2 * kActiveScripts) o->add<Spinner>().setEnabled(i % 2 == 0);
    }
    game.step(1.0 / 60.0);
    for (auto _ : state) game.step(1.0 / 60.0);
    // Time per frame divided by 16.7 ms (target under 0.01).
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
