// How long opening the help viewer holds the user-interface thread (and so
// a run), laying out and drawing the page included: for the program's own
// help file, for a page as large as the viewer takes, for a far larger
// file that it turns away, and for small pages that name far more than a
// page may load.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPair>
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

using Files = QList<QPair<QString, QByteArray>>;

bool writeFile(const QString& path, const QByteArray& bytes, qint64 size = 0) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && (size <= bytes.size() || f.resize(size));
}

// Opens the help file bytes (made size bytes long) with the files beside it.
void openHelp(benchmark::State& st, const QByteArray& bytes, qint64 size, const Files& beside = {}) {
    QTemporaryDir dir;
    bool written = writeFile(QDir(dir.path()).filePath(QString::fromLatin1(kHelp)), bytes, size);
    for (const auto& file : beside) written = written && writeFile(QDir(dir.path()).filePath(file.first), file.second);
    if (!written) st.SkipWithError("cannot write the help file");
    QWidget owner;
    for (auto _ : st) {
        WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()});
        benchmark::DoNotOptimize(helpViewerWindow()->grab());
        closeHelpViewer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The largest picture the help shows, as a file of a few kilobytes.
QByteArray largestPicture() {
    QImage image(kHelpImageSide, kHelpImageSide, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void BM_OpenTheProgramsHelp(benchmark::State& st) { openHelp(st, sourceHelpFile(), 0); }
void BM_OpenAHelpFileAtTheLimit(benchmark::State& st) { openHelp(st, helpOfSize(kHelpFileLimit), 0); }
void BM_TurnAwayFiftyMegabytes(benchmark::State& st) { openHelp(st, "<html><body>", 50LL * 1024 * 1024); }

// One picture named a thousand times, each name with its own query.
void BM_OpenOnePictureUnderAThousandNames(benchmark::State& st) {
    QByteArray body;
    for (int i = 0; i < 1000; ++i) body += "<img src=\"p.png?" + QByteArray::number(i) + "\">";
    openHelp(st, "<html><body>" + body + "</body></html>", 0, {{QStringLiteral("p.png"), largestPicture()}});
}

// A style sheet of 40 KB that imports itself under two thousand names.
void BM_OpenAStyleSheetThatImportsItself(benchmark::State& st) {
    QByteArray sheet;
    for (int i = 0; i < 2000; ++i) sheet += "@import \"a.css?" + QByteArray::number(i) + "\";\n";
    openHelp(st,
             "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\"></head>"
             "<body><p>x</p></body></html>",
             0, {{QStringLiteral("a.css"), sheet}});
}

BENCHMARK(BM_OpenTheProgramsHelp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAHelpFileAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayFiftyMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOnePictureUnderAThousandNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAStyleSheetThatImportsItself)->Unit(benchmark::kMillisecond);

} // namespace
