// An animated spin of the real main window on the offscreen platform: its
// duration beside the sum of the intervals its ticks asked for, and the
// process's CPU time per spin.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <ctime>

#include "core/random_source.h"
#include "ui/main/form_digi.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void BM_AnimatedSpin(benchmark::State& st) {
    SeededRandom random(777);
    FormDigi w(random);
    w.show();
    const auto& state = w.model().s.spin.digijoutai[1];
    const auto& tick = w.model().s.anim.hendoucount;
    QTimer& timer2 = w.timer(2);
    double nominalMs = 0, actualMs = 0, cpu = 0;
    int spins = 0;
    for (auto _ : st) {
        w.menuItem("a3")->trigger();
        // Wait for the draw, then time the animation from its first tick.
        while (state != Joutai_Hendou) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = cpuSeconds();
        double nominal = timer2.interval(); // the interval before tick 1
        int lastTick = 0;
        while (state == Joutai_Hendou) {
            const int before = timer2.interval();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (tick != lastTick && state == Joutai_Hendou) {
                lastTick = tick;
                nominal += before;
            }
        }
        actualMs += clock.nsecsElapsed() / 1e6;
        cpu += cpuSeconds() - cpu0;
        nominalMs += nominal;
        ++spins;
        w.menuItem("a4")->trigger();
    }
    st.counters["nominal_ms"] = nominalMs / spins;
    st.counters["actual_ms"] = actualMs / spins;
    st.counters["over_nominal_pct"] = 100.0 * (actualMs - nominalMs) / nominalMs;
    st.counters["cpu_ms_per_spin"] = 1000.0 * cpu / spins;
}
BENCHMARK(BM_AnimatedSpin)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
