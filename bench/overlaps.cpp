#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/OverlapPass.h"

using namespace careday;

namespace {

// Counts what it hears, as a drag script's table would test it.
class OverlapCounter : public ObjectScript {
public:
    int heard = 0;
    static void describe(ClassBuilder<OverlapCounter>&) {}
    void onOverlapBegin(Ref<SceneObject>) override { ++heard; }
    void onOverlapStay(Ref<SceneObject>) override { ++heard; }
    void onOverlapEnd(Ref<SceneObject>) override { ++heard; }
};
CAREDAY_REGISTER(OverlapCounter);

constexpr int kTargetsPerSide = 8;  // 64 targets on a grid
constexpr int kMovers = 8;
constexpr float kSpacing = 1.5f;
constexpr float kMoverSpeed = 0.05f;  // world units per step
constexpr double kStepBudgetSeconds = 5e-6;

// One physics step's overlap pass: 64 targets (a tool list's pieces) and 8
// boxes sweeping across them, every box with a script listening.
void BM_OverlapPass64Targets8Movers(benchmark::State& state) {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    Game game(options);
    for (int i = 0; i < kTargetsPerSide * kTargetsPerSide; ++i) {
        auto o = game.create("target" + std::to_string(i));
        o->setPosition(Vec3(kSpacing * static_cast<float>(i % kTargetsPerSide),
                            kSpacing * static_cast<float>(i / kTargetsPerSide), 0.0f));
        o->add<HitBox>();
        o->add<OverlapCounter>();
    }
    std::vector<Ref<SceneObject>> movers;
    for (int i = 0; i < kMovers; ++i) {
        auto o = game.create("mover" + std::to_string(i));
        o->add<HitBox>().size = Vec2(0.8f, 0.8f);
        o->add<OverlapCounter>();
        movers.push_back(o);
    }
    OverlapPass& pass = game.system<OverlapPass>();
    const float width = kSpacing * static_cast<float>(kTargetsPerSide);
    float t = 0.0f;
    for (auto _ : state) {
        t += kMoverSpeed;
        for (int i = 0; i < kMovers; ++i) {
            const float x = std::fmod(t + static_cast<float>(i) * 1.1f, width);
            movers[static_cast<std::size_t>(i)]->setPosition(Vec3(x, kSpacing * static_cast<float>(i), 0.0f));
        }
        pass.run();
    }
    // Time per step divided by the 5 us budget (target under 1).
    state.counters["step_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStepBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapPass64Targets8Movers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

namespace {

constexpr int kColumns = 8;
constexpr int kColumnHeight = 80;  // 640 targets stacked in eight columns
constexpr int kColumnMovers = 80;

// Boxes stacked in columns (a tall tool list, a wall of bricks) with 80 boxes
// moving through them: the pass must not cost with the square of a column.
void BM_OverlapPassColumns640Targets80Movers(benchmark::State& state) {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    Game game(options);
    for (int i = 0; i < kColumns * kColumnHeight; ++i) {
        auto o = game.create("brick" + std::to_string(i));
        o->setPosition(Vec3(kSpacing * static_cast<float>(i % kColumns), 1.1f * static_cast<float>(i / kColumns), 0.0f));
        o->add<HitBox>();
        o->add<OverlapCounter>();
    }
    std::vector<Ref<SceneObject>> movers;
    for (int i = 0; i < kColumnMovers; ++i) {
        auto o = game.create("mover" + std::to_string(i));
        o->add<HitBox>().size = Vec2(0.8f, 0.8f);
        o->add<OverlapCounter>();
        movers.push_back(o);
    }
    OverlapPass& pass = game.system<OverlapPass>();
    const float width = kSpacing * static_cast<float>(kColumns);
    float t = 0.0f;
    for (auto _ : state) {
        t += kMoverSpeed;
        for (int i = 0; i < kColumnMovers; ++i) {
            const float x = std::fmod(t + static_cast<float>(i) * 1.1f, width);
            movers[static_cast<std::size_t>(i)]->setPosition(Vec3(x, 1.1f * static_cast<float>(i), 0.0f));
        }
        pass.run();
    }
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapPassColumns640Targets80Movers)->Unit(benchmark::kMicrosecond);

}  // namespace
