// The display-off run rate of the real main window, shown as a user sees it
// with today's panel in view, beside a pair of empty 1 ms timers measured in
// the same process: at the default premises, and with short days (a give-up
// amount of 1 yen) once the history table holds 10,000 of them. The window
// runs on the offscreen platform and, where DISPLAY names an X display, once
// more on it in a second process.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "core/random_source.h"
#include "ui/common/fonts.h"
#include "ui/common/layout.h"
#include "ui/main/form_digi.h"

namespace {

constexpr int kSeconds = 3;

// Times every event handed out by the event loop and keeps the longest one
// that a timer caused.
class TimedApp final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0) return QApplication::notify(receiver, event);
        ++depth_;
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Timer) longestTimerNs = std::max(longestTimerNs, clock.nsecsElapsed());
        --depth_;
        return done;
    }
    qint64 longestTimerNs = 0;

private:
    int depth_ = 0;
};

TimedApp& app() { return *static_cast<TimedApp*>(QCoreApplication::instance()); }

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Runs the event loop as the program does, for `ms` milliseconds.
void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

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
    runEventsFor(kSeconds * 1000);
    return std::min(na, nb) / (clock.elapsed() / 1000.0);
}

void showAndWait(FormDigi& w) {
    w.show();
    QElapsedTimer clock;
    clock.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && clock.elapsed() < 5000) runEventsFor(20);
    runEventsFor(200);
}

// Books one-spin days through the model alone until the history table has
// wrapped, so that it holds as many days as it can.
void fillTheHistory(FormDigi& w) {
    FormDigiModel& m = w.model();
    double clock = 32400.0;
    while (m.s.rireki.RirekiLoop == 0) {
        m.Timer1_Timer(clock);
        m.Timer3_Timer(clock);
        clock += 0.001;
    }
    w.refresh();
}

double msOf(const std::function<void()>& f) {
    QElapsedTimer clock;
    clock.start();
    f();
    QCoreApplication::processEvents(); // the painting it caused
    return clock.nsecsElapsed() / 1e6;
}

// Opening the history view after a Reset lists every held day anew; then the
// chooser's list is opened.
void timeTheHistoryView(FormDigi& w, benchmark::State& st) {
    w.menuItem("a4")->trigger();
    runEventsFor(100);
    st.counters["open_history_ms"] = msOf([&] { w.menuItem("e2")->trigger(); });
    runEventsFor(100);
    auto* chooser = static_cast<QComboBox*>(w.control(QStringLiteral("ComboRireki")));
    st.counters["open_list_ms"] = msOf([&] { chooser->showPopup(); });
    chooser->hidePopup();
    w.menuItem("e3")->trigger();
}

void runRate(benchmark::State& st, bool shortDays) {
    double spins = 0, pairs = 0;
    for (auto _ : st) {
        pairs = emptyPairRate();
        SeededRandom random(12345);
        FormDigi w(random);
        showAndWait(w);
        w.menuItem("b3")->trigger();
        if (shortDays) w.model().zentei.giveup = 1;
        w.menuItem("a3")->trigger();
        if (shortDays) fillTheHistory(w);
        runEventsFor(200);
        long booked = 0;
        bool drawn = false;
        const auto& state = w.model().s.spin.digijoutai[1];
        QObject::connect(&w.timer(1), &QTimer::timeout, [&] { drawn = state == Joutai_Kakutei; });
        QObject::connect(&w.timer(3), &QTimer::timeout, [&] {
            if (drawn && state == Joutai_Taiki) ++booked;
            drawn = false;
        });
        app().longestTimerNs = 0;
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = cpuSeconds();
        runEventsFor(kSeconds * 1000);
        const double seconds = clock.elapsed() / 1000.0;
        spins = booked / seconds;
        st.counters["cpu_share"] = (cpuSeconds() - cpu0) / seconds;
        st.counters["longest_timer_ms"] = app().longestTimerNs / 1e6;
        st.counters["days_held"] = static_cast<double>(w.model().s.rireki.days().runs().size());
        if (shortDays) timeTheHistoryView(w, st);
        w.menuItem("a4")->trigger();
    }
    st.counters["spins_per_s"] = spins;
    st.counters["empty_pairs_per_s"] = pairs;
    st.counters["ratio"] = pairs > 0 ? spins / pairs : 0;
}

void registerRunRates(const std::string& platform) {
    const std::string name = "BM_ShownWindowRunRate/" + platform;
    benchmark::RegisterBenchmark((name + "/default_premises").c_str(),
                                 [](benchmark::State& st) { runRate(st, false); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark((name + "/10000_one_spin_days").c_str(),
                                 [](benchmark::State& st) { runRate(st, true); })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

// The same benchmarks in a second process on the X display.
int runOnTheDisplay(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("TARVIX_BENCH_PLATFORM", "xcb", 1);
        execv("/proc/self/exe", argv);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc + 1); // before the options are taken out
    const char* chosen = std::getenv("TARVIX_BENCH_PLATFORM");
    const std::string platform = chosen ? chosen : "offscreen";
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    prepareScreenScaling(argc, argv);
    {
        TimedApp app(argc, argv);
        installFontSubstitutions();
        useProgramFont();
        registerRunRates(platform);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    const char* display = std::getenv("DISPLAY");
    if (!chosen && display && *display) return runOnTheDisplay(args.data());
    return 0;
}
