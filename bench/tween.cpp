#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/tween/Tweener.h"

// Every allocation of the program is counted, so a frame that allocates shows.
namespace {
std::size_t allocations = 0;
}  // namespace

// Kept out of line so the optimiser pairs the calls as new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace careday;

namespace {

class ScrollReceiver : public ObjectScript {
public:
    float last = 0.0f;
    static void describe(ClassBuilder<ScrollReceiver>&) {}
    void take(float v) { last = v; }
};
CAREDAY_REGISTER(ScrollReceiver);

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kChildEvery = 4;  // a quarter of the objects sit under a parent

enum class Mix { moves, everyOperation };

// One tween per object: looping, so every one is running in every measured frame.
void startTween(Tweener& tw, const Ref<SceneObject>& o, int i, Mix mix, ScrollReceiver* receiver) {
    const float f = static_cast<float>(i % 100) * 0.01f;
    const auto loop = TweenArgs().time(2.0f + f).loop(LoopKind::pingPong);
    const bool child = i % kChildEvery == 0;
    if (mix == Mix::moves) {
        // Children move parent-relative: a world move of a child goes through
        // the core's world-to-parent conversion.
        tw.tweenMove(o, TweenArgs(loop).target(Vec3(f, 1.0f, 0.0f)).local(child));
        return;
    }
    switch (i % 8) {
        case 0: tw.tweenMove(o, TweenArgs(loop).target(Vec3(f, 1.0f, 0.0f)).local(child)); break;
        case 1: tw.tweenScale(o, TweenArgs(loop).target(Vec3(2.0f)).ease(EaseKind::easeOutBounce)); break;
        case 2: tw.tweenRotate(o, TweenArgs(loop).target(Vec3(0.0f, 0.0f, 90.0f)).local()); break;
        case 3: tw.tweenMove(o, TweenArgs(loop).axisY(3.0f).ease(EaseKind::linear).local()); break;
        case 4: tw.tweenWobbleScale(o, TweenArgs(loop).amount(Vec3(1.0f))); break;
        case 5: tw.tweenJitterRotate(o, TweenArgs(loop).axisZ(4.0f).local()); break;
        case 6: tw.tweenWobbleRotate(o, TweenArgs(loop).amount(Vec3(0.0f, 0.0f, 5.0f)).local()); break;
        default:
            tw.tweenValue(o, TweenArgs(loop).from(0.0f).to(1.0f).onValue(receiver, &ScrollReceiver::take));
            break;
    }
}

// 10,000 running tweens advanced by one frame (step 7 alone); target under
// 50 ns per tween and no allocation.
void advanceOneFrame(benchmark::State& state, Mix mix) {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-tween-settings.json";
    Game game(options);
    Tweener& tw = game.system<Tweener>();
    Ref<SceneObject> parent = game.create("parent");
    parent->setLocalPosition(Vec3(1.0f, 2.0f, 0.0f));
    for (int i = 0; i < kTweens; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        auto o = game.create(name, i % kChildEvery == 0 ? parent : Ref<SceneObject>());
        ScrollReceiver* receiver = mix == Mix::everyOperation && i % 8 == 7 ? &o->add<ScrollReceiver>() : nullptr;
        startTween(tw, o, i, mix, receiver);
    }
    game.step(kFrame);  // every tween begins
    game.step(kFrame);

    const std::size_t before = allocations;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) tw.update();
    const auto took = std::chrono::steady_clock::now() - started;
    const std::size_t made = allocations - before;

    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_tween"] =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()) / (frames * kTweens);
    state.counters["allocations_per_frame"] = static_cast<double>(made) / frames;
    if (tw.tweenTotal() != static_cast<std::size_t>(kTweens)) state.SkipWithError("tweens ended during the run");
    if (made != 0) state.SkipWithError("the frame allocated");
}

void BM_TenThousandMovesOneFrame(benchmark::State& state) { advanceOneFrame(state, Mix::moves); }
void BM_TenThousandMixedTweensOneFrame(benchmark::State& state) { advanceOneFrame(state, Mix::everyOperation); }
BENCHMARK(BM_TenThousandMovesOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenThousandMixedTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// 2000 tweens, one per object, beginning together in one frame: each begin
// looks only at its own object's tweens. Against the 16.7 ms frame.
void BM_TwoThousandTweensBeginInOneFrame(benchmark::State& state) {
    constexpr int kBeginning = 2000;
    constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-tween-settings.json";
    Game game(options);
    Tweener& tw = game.system<Tweener>();
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < kBeginning; ++i) objects.push_back(game.create("b" + std::to_string(i)));
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const Ref<SceneObject>& o : objects) tw.stopTweens(o);
        game.step(kFrame);  // the stopped ones are let go
        for (int i = 0; i < kBeginning; ++i)
            tw.tweenMove(objects[static_cast<std::size_t>(i)],
                         TweenArgs().target(Vec3(static_cast<float>(i % 10), 1.0f, 0.0f)).time(1.0f));
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        game.step(kFrame);  // made before this frame: every one begins in it
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    if (tw.tweenTotal() != static_cast<std::size_t>(kBeginning)) state.SkipWithError("tweens were lost");
    state.counters["frame_budget_ratio"] = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds;
}
BENCHMARK(BM_TwoThousandTweensBeginInOneFrame)->Unit(benchmark::kMillisecond);
