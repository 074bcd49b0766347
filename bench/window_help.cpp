// How long opening the help viewer holds the user-interface thread (and so
// a run): the program's own help page shown, laid out and drawn.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "ui/info/help_viewer.h"

namespace {

void BM_OpenTheProgramsHelp(benchmark::State& st) {
    QWidget owner;
    for (auto _ : st) {
        if (WinHelp(&owner, "TARVIX.HLP", HELP_CONTENTS, 0) == 0) {
            st.SkipWithError("the program carries no help page");
            break;
        }
        benchmark::DoNotOptimize(helpViewerWindow()->grab());
        closeHelpViewer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

BENCHMARK(BM_OpenTheProgramsHelp)->Unit(benchmark::kMillisecond);
