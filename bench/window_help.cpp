// How long opening the help viewer holds the user-interface thread (and so
// a run), laying out and drawing the page included: for the program's own
// help file, for a page as large as the viewer takes, and for a far larger
// file that it turns away.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/info/help_file.h"
#include "ui/info/help_viewer.h"

namespace {

const char* const kHelp = "TARVIX.HLP";

QByteArray sourceHelpFile() {
    QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    dir.cdUp();
    QFile f(dir.filePath(QStringLiteral("help/TARVIX.HLP")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body of the program's help file, repeated up to size bytes.
QByteArray helpOfSize(qint64 size) {
    const QByteArray help = sourceHelpFile(), end = "</body></html>";
    const qsizetype start = help.indexOf('>', help.indexOf("<body")) + 1;
    const QByteArray body = help.mid(start, help.lastIndexOf("</body>") - start);
    QByteArray page = help.left(start);
    while (page.size() + body.size() + end.size() <= size) page += body;
    return page + end;
}

void openHelp(benchmark::State& st, const QByteArray& bytes, qint64 size) {
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QString::fromLatin1(kHelp)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || (size > bytes.size() && !f.resize(size)))
        st.SkipWithError("cannot write the help file");
    f.close();
    QWidget owner;
    for (auto _ : st) {
        WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()});
        benchmark::DoNotOptimize(helpViewerWindow()->grab());
        closeHelpViewer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_OpenTheProgramsHelp(benchmark::State& st) { openHelp(st, sourceHelpFile(), 0); }
void BM_OpenAHelpFileAtTheLimit(benchmark::State& st) { openHelp(st, helpOfSize(kHelpFileLimit), 0); }
void BM_TurnAwayFiftyMegabytes(benchmark::State& st) { openHelp(st, "<html><body>", 50LL * 1024 * 1024); }

BENCHMARK(BM_OpenTheProgramsHelp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAHelpFileAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayFiftyMegabytes)->Unit(benchmark::kMillisecond);

} // namespace
