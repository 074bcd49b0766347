// The display-off run rate of the real main window on the offscreen
// platform, beside a pair of empty 1 ms timers measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "core/random_source.h"
#include "ui/common/fonts.h"
#include "ui/main/form_digi.h"

namespace {

constexpr int kSeconds = 3;

// Pairs of events per second that two empty 1 ms timers get.
double emptyPairRate() {
    QTimer a, b;
    long na = 0, nb = 0;
    for (QTimer* t : {&a, &b}) t->setTimerType(Qt::PreciseTimer);
    QObject::connect(&a, &QTimer::timeout, [&] { ++na; });
    QObject::connect(&b, &QTimer::timeout, [&] { ++nb; });
    a.start(1);
    b.start(1);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kSeconds * 1000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return std::min(na, nb) / (clock.elapsed() / 1000.0);
}

// Spins booked per second with the display off.
double spinRate() {
    SeededRandom random(12345);
    FormDigi w(random);
    w.menuItem("b3")->trigger();
    w.menuItem("a3")->trigger();
    long spins = 0;
    bool drawn = false;
    const auto& state = w.model().s.spin.digijoutai[1];
    QObject::connect(&w.timer(1), &QTimer::timeout, [&] { drawn = state == Joutai_Kakutei; });
    QObject::connect(&w.timer(3), &QTimer::timeout, [&] {
        if (drawn && state == Joutai_Taiki) ++spins;
        drawn = false;
    });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kSeconds * 1000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double rate = spins / (clock.elapsed() / 1000.0);
    w.menuItem("a4")->trigger();
    return rate;
}

void BM_DisplayOffRunRate(benchmark::State& st) {
    double spins = 0, pairs = 0;
    for (auto _ : st) {
        pairs = emptyPairRate();
        spins = spinRate();
    }
    st.counters["spins_per_s"] = spins;
    st.counters["empty_pairs_per_s"] = pairs;
    st.counters["ratio"] = pairs > 0 ? spins / pairs : 0;
}
BENCHMARK(BM_DisplayOffRunRate)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
