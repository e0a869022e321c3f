#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/data/FieldCodec.h"
#include "platform/physics/HitBox.h"
#include "platform/tween/Tweener.h"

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

// A script with no frame or physics-step hook, as most of a scene's are.
class Listener : public ObjectScript {
public:
    int heard = 0;
    static void describe(ClassBuilder<Listener>& c) { c.field("heard", &Listener::heard); }
    void onOverlapBegin(Ref<SceneObject>) override { ++heard; }
};
CAREDAY_REGISTER(Listener);

// Carries its box across the static ones, back and forth.
class Sweeper : public ObjectScript {
public:
    float width = 1.0f;
    float t = 0.0f;
    static void describe(ClassBuilder<Sweeper>& c) { c.field("width", &Sweeper::width); }
    void onFrame() override {
        t += game().time().frameDelta;
        Vec3 p = object().localPosition();
        p.x = std::fmod(t, width);
        object().setLocalPosition(p);
    }
};
CAREDAY_REGISTER(Sweeper);

constexpr int kSceneScripts = 300;
constexpr int kFrameScriptEvery = 10;  // one script in ten has a frame hook
constexpr int kSceneTweens = 200;
constexpr int kStaticBoxes = 64;
constexpr int kMovingBoxes = 8;
constexpr float kBoxSpacing = 1.5f;

// A busy scene's frame without drawing: 300 active scripts (one in ten with a
// frame hook), 200 looping bounce tweens, 64 static and 8 moving hit boxes;
// the argument multiplies every count.
void BM_FrameOfScriptsTweensBoxes(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    Game game(options);
    Tweener& tweens = game.system<Tweener>();
    const int statics = kStaticBoxes * k;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(statics))));
    const float width = kBoxSpacing * static_cast<float>(side);
    int scripts = 0;
    for (int i = 0; i < statics; ++i, ++scripts) {
        auto o = game.create("box" + std::to_string(i));
        o->setPosition(Vec3(kBoxSpacing * static_cast<float>(i % side), kBoxSpacing * static_cast<float>(i / side), 0));
        o->add<HitBox>();
        o->add<Listener>();
    }
    for (int i = 0; i < kMovingBoxes * k; ++i, ++scripts) {
        auto o = game.create("mover" + std::to_string(i));
        o->setPosition(Vec3(0, kBoxSpacing * static_cast<float>(i % side), 0));
        o->add<HitBox>().size = Vec2(0.8f, 0.8f);
        o->add<Sweeper>().width = width;
    }
    for (int i = 0; scripts < kSceneScripts * k; ++i, ++scripts) {
        auto o = game.create("item" + std::to_string(i));
        if (i % kFrameScriptEvery == 0)
            o->add<Spinner>();
        else
            o->add<Listener>();
        if (i < kSceneTweens * k)
            tweens.tweenScale(o, TweenArgs()
                                     .target(Vec3(1.2f))
                                     .time(0.5f + 0.01f * static_cast<float>(i % 50))
                                     .ease(EaseKind::easeOutBounce)
                                     .loop(LoopKind::pingPong));
    }
    game.step(1.0 / 60.0);
    game.step(1.0 / 60.0);
    for (auto _ : state) game.step(1.0 / 60.0);
    state.counters["frame_budget_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Targets: 0.0005 of the frame, and 0.006 at ten times the counts.
BENCHMARK(BM_FrameOfScriptsTweensBoxes)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
