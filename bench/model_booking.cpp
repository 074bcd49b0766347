#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/message_box.h"
#include "core/screen_scale.h"
#include "play/form_digi_model.h"

namespace {

class NoBoxes final : public MessageBoxPort {
public:
    MbResult show(const MessageBoxRequest&) override { return MbResult::Ok; }
};

// The program's generator, counting what a run draws from it.
class CountedRandom final : public RandomSource {
public:
    explicit CountedRandom(uint64_t seed) : inner_(seed) {}
    void mixClock(double clock) override {
        ++mixings;
        inner_.mixClock(clock);
    }
    float next() override {
        ++draws;
        return inner_.next();
    }
    long mixings = 0, draws = 0;

private:
    SeededRandom inner_;
};

constexpr uint64_t kSeed = 12345;

// A display-off run at the default premises, or with days of a spin or two
// (a give-up amount of 1 yen): each spin is one Timer1 and one Timer3 event.
struct Run {
    ZenteiSettings z;
    NoBoxes boxes;
    FormDigiModel m;
    double clock = 32400.0;

    Run(RandomSource& random, bool shortDays) : m{z, random, boxes} {
        TwipsX = TwipsY = 15;
        m.Load();
        if (shortDays) z.giveup = 1;
        m.b3_Hide();
        m.a3_Start();
    }
    void spin() {
        m.Timer1_Timer(clock);
        m.Timer3_Timer(clock);
        clock += 0.001;
    }
};

double secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The same clock mixings and draws as `spins` spins of the run, without the
// run: what its random numbers alone cost.
double drawsSeconds(bool shortDays, long spins) {
    CountedRandom counted(kSeed);
    {
        auto run = std::make_unique<Run>(counted, shortDays);
        for (long i = 0; i < spins; ++i) run->spin();
    }
    SeededRandom plain(kSeed);
    RandomSource& random = plain;
    const auto start = std::chrono::steady_clock::now();
    double clock = 32400.0;
    float sum = 0;
    for (long i = 0; i < counted.mixings; ++i) random.mixClock(clock += 0.0005);
    for (long i = 0; i < counted.draws; ++i) sum += random.next();
    benchmark::DoNotOptimize(sum);
    return secondsSince(start);
}

// Booked spins per second, beside a loop of the same random draws measured
// in the same run.
void BM_BookedSpins(benchmark::State& state) {
    const bool shortDays = state.range(0) != 0;
    SeededRandom random(kSeed);
    auto run = std::make_unique<Run>(random, shortDays);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) run->spin();
    const double seconds = secondsSince(start);
    benchmark::DoNotOptimize(run->m.s.day.soukaitensuu);
    const auto spins = static_cast<long>(state.iterations());
    state.SetItemsProcessed(spins);
    state.counters["days"] = run->m.s.day.nissuu;
    state.counters["days_held"] = static_cast<double>(run->m.s.rireki.days().runs().size());
    const double draws = drawsSeconds(shortDays, spins);
    state.counters["draws_only_per_s"] = spins / draws;
    state.counters["times_the_draws"] = seconds / draws;
}
BENCHMARK(BM_BookedSpins)->ArgName("short_days")->Arg(0)->Arg(1)->MinTime(2.0);

} // namespace
