#include <benchmark/benchmark.h>

#include "core/message_box.h"
#include "core/screen_scale.h"
#include "play/form_digi_model.h"

namespace {

class NoBoxes final : public MessageBoxPort {
public:
    MbResult show(const MessageBoxRequest&) override { return MbResult::Ok; }
};

// Booked spins through the model at the default premises with the display
// hidden: each spin is one Timer1 and one Timer3 event, day after day.
void BM_BookedSpins(benchmark::State& state) {
    TwipsX = TwipsY = 15;
    ZenteiSettings z;
    SeededRandom random(12345);
    NoBoxes boxes;
    FormDigiModel m{z, random, boxes};
    m.Load();
    m.b3_Hide();
    m.a3_Start();
    double clock = 32400.0;
    for (auto _ : state) {
        m.Timer1_Timer(clock);
        m.Timer3_Timer(clock);
        clock += 0.001;
    }
    benchmark::DoNotOptimize(m.s.day.soukaitensuu);
    state.SetItemsProcessed(state.iterations());
    state.counters["days"] = m.s.day.nissuu;
}
BENCHMARK(BM_BookedSpins)->MinTime(2.0);

} // namespace
