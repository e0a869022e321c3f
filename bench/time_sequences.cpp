#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/Game.h"
#include "platform/core/Reflection.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Sequence.h"

// Every allocation of the program is counted, to report what a started
// sequence costs the heap. The array forms call these by default. Kept out
// of line so that the compiler does not pair a new it sees with free().
namespace {
std::atomic<std::size_t> allocations{0};
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace careday;

namespace {

class BenchRunner : public ObjectScript {
public:
    std::uint64_t steps = 0;
    static void describe(ClassBuilder<BenchRunner>&) {}
    Sequence EveryFrame() {
        for (;;) {
            ++steps;
            co_await waitFrame();
        }
    }
    Sequence Sleeper() {
        for (;;) co_await wait(kLongWait);
    }
    static constexpr float kLongWait = 1000.0f;
};
CAREDAY_REGISTER(BenchRunner);

constexpr int kSequences = 10000;
constexpr int kOwners = 100;
constexpr double kFrame = 1.0 / 60.0;

GameOptions quietOptions() {
    GameOptions options;
    options.echoLog = false;
    options.settingsPath = "/tmp/careday-bench-settings.json";
    return options;
}

// Starts the sequences over kOwners scripts; returns allocations per start.
double startAll(Game& game, Sequence (BenchRunner::*fn)()) {
    std::vector<BenchRunner*> owners;
    for (int i = 0; i < kOwners; ++i) owners.push_back(&game.create("runner")->add<BenchRunner>());
    game.system<Scheduler>();
    game.step(kFrame);
    const std::size_t before = allocations.load();
    for (int i = 0; i < kSequences; ++i) startSequence(owners[static_cast<std::size_t>(i % kOwners)], fn);
    const std::size_t after = allocations.load();
    game.step(kFrame);  // takes the new ones into the schedule
    return static_cast<double>(after - before) / kSequences;
}

void report(benchmark::State& state, double allocationsPerStart) {
    // Seconds per sequence per frame (target under 50 ns).
    state.counters["per_sequence_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kSequences, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_start"] = allocationsPerStart;
}

// 10,000 sequences that each resume in every frame.
void BM_AdvanceRunningSequences(benchmark::State& state) {
    Game game(quietOptions());
    const double perStart = startAll(game, &BenchRunner::EveryFrame);
    for (auto _ : state) game.step(kFrame);
    report(state, perStart);
}
BENCHMARK(BM_AdvanceRunningSequences)->Unit(benchmark::kMicrosecond);

// 10,000 sequences in a long wait: what looking at them costs.
void BM_AdvanceWaitingSequences(benchmark::State& state) {
    Game game(quietOptions());
    const double perStart = startAll(game, &BenchRunner::Sleeper);
    for (auto _ : state) game.step(kFrame);
    report(state, perStart);
}
BENCHMARK(BM_AdvanceWaitingSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
