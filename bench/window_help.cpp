// How long opening the help viewer holds the user-interface thread (and so
// a run), laying out and drawing the page included: for the program's own
// help file, for a page as large as the viewer takes, for a far larger
// file that it turns away, for small pages that name far more than a
// page may load, for pages whose own markup took Qt seconds or for ever
// to lay out, which it turns away, and for pages at the bounds of what a
// page may build, which it shows.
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
#include "ui/info/help_page_shape.h"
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

enum class Expect { Anything, Shown, TurnedAway };

// Opens the help file bytes (made size bytes long) with the files beside
// it; the viewer must show it, or turn it away, as expected.
void openHelp(benchmark::State& st, const QByteArray& bytes, qint64 size, const Files& beside = {},
              Expect expect = Expect::Anything) {
    QTemporaryDir dir;
    bool written = writeFile(QDir(dir.path()).filePath(QString::fromLatin1(kHelp)), bytes, size);
    for (const auto& file : beside) written = written && writeFile(QDir(dir.path()).filePath(file.first), file.second);
    if (!written) st.SkipWithError("cannot write the help file");
    QWidget owner;
    const bool shown = WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()}) != 0;
    closeHelpViewer();
    if (expect != Expect::Anything && shown != (expect == Expect::Shown))
        st.SkipWithError(shown ? "the viewer shows the page" : "the viewer turns the page away");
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

// One picture named a thousand times, each name with its own query: more
// pictures than a page may hold.
void BM_TurnAwayOnePictureUnderAThousandNames(benchmark::State& st) {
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

QByteArray framed(const QByteArray& body, const QByteArray& head = QByteArray()) {
    return "<html><head><meta charset=\"utf-8\">" + head + "</head><body>" + body + "</body></html>";
}

void turnAway(benchmark::State& st, const QByteArray& html) { openHelp(st, html, 0, {}, Expect::TurnedAway); }
void show(benchmark::State& st, const QByteArray& html) { openHelp(st, html, 0, {}, Expect::Shown); }

// Markup that Qt reads and lays out in time growing as two to the power
// of its nesting, or as the square of its length, or without end.
void BM_TurnAwayFourteenTablesInTables(benchmark::State& st) {
    const QByteArray open = QByteArray("<table><tr><td>").repeated(14);
    const QByteArray close = QByteArray("</td></tr></table>").repeated(14);
    turnAway(st, framed(open + "x" + close));
}
void BM_TurnAwayFourThousandPicturesInAParagraph(benchmark::State& st) {
    turnAway(st, framed("<p>" + QByteArray("<img src=\"a.png\">").repeated(4000) + "</p>"));
}
void BM_TurnAway128KBOfStyleOn2000Paragraphs(benchmark::State& st) {
    QByteArray sheet;
    for (int i = 0; i < 8000; ++i) sheet += ".c" + QByteArray::number(i) + "{color:red}";
    turnAway(st, framed(QByteArray("<p>x</p>").repeated(2000), "<style>" + sheet + "</style>"));
}
void BM_TurnAwayRowsSpanning20480Columns(benchmark::State& st) {
    turnAway(st, framed("<table>" + QByteArray("<tr><td colspan=20480>x</td></tr>").repeated(10) + "</table>"));
}
void BM_TurnAwayAWordOf100000Letters(benchmark::State& st) {
    turnAway(st, framed("<p>" + QByteArray(100000, 'a') + "</p>"));
}
void BM_TurnAwayAMarginTallerThanQtLaysOut(benchmark::State& st) {
    turnAway(st, framed("<p style=\"margin-bottom:16000000px\">x</p><p>y</p>"));
}

// Pages at a bound, which the viewer shows: the elements that cost the
// most each, tables, text squeezed into a column one pixel wide, and rules
// tried on every element.
void BM_OpenParagraphsUpToTheElementBound(benchmark::State& st) {
    show(st, framed(QByteArray("<p>x</p>").repeated(kHelpPageElements - 10)));
}
void BM_OpenTablesUpToTheGridBound(benchmark::State& st) {
    const QByteArray row = "<tr>" + QByteArray("<td>x</td>").repeated(8) + "</tr>";
    const QByteArray table = "<table>" + row.repeated(kHelpTableGrid / 8) + "</table>";
    show(st, framed(table.repeated(kHelpPageTableGrid / kHelpTableGrid)));
}
void BM_OpenTextInAOnePixelColumnUpToTheBound(benchmark::State& st) {
    const QByteArray paragraph = "<p>" + QByteArray("\xe3\x81\x82").repeated(1024) + "</p>"; // あ
    const QByteArray text = paragraph.repeated(kHelpPageTableText / 1024 - 1);
    show(st, framed("<table><tr><td width=1>" + text + "</td></tr></table>"));
}
void BM_OpenRulesForEveryElementUpToTheBound(benchmark::State& st) {
    // Each rule is tried for 2,000 paragraphs, about 6,000 times.
    const QByteArray rules = QByteArray("*{}").repeated(int(kHelpPageStyleWork / 6100));
    show(st, framed(QByteArray("<p>x</p>").repeated(2000), "<style>" + rules + "</style>"));
}

// All of the above on one page, each near its bound: tables of 8 columns
// to the grid bound, text in a column one pixel wide to the bound, and
// paragraphs with and without style attributes up to the element bound.
void BM_OpenAPageNearSeveralBoundsAtOnce(benchmark::State& st) {
    const QByteArray row = "<tr>" + QByteArray("<td>x</td>").repeated(8) + "</tr>";
    const QByteArray tables = ("<table>" + row.repeated(kHelpPageTableGrid / 24 - 1) + "</table>").repeated(3);
    const QByteArray paragraph = "<p>" + QByteArray("\xe3\x81\x82").repeated(1024) + "</p>"; // あ
    const QByteArray text = paragraph.repeated(kHelpPageTableText / 1024 - 3);
    const QByteArray column = "<table><tr><td width=1>" + text + "</td></tr></table>";
    const QByteArray styled = QByteArray("<p style=\"color:red;margin:1px\">x</p>").repeated(440);
    show(st, framed(tables + column + styled + QByteArray("<p>x</p>").repeated(1500)));
}

BENCHMARK(BM_OpenTheProgramsHelp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAHelpFileAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayFiftyMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayOnePictureUnderAThousandNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAStyleSheetThatImportsItself)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayFourteenTablesInTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayFourThousandPicturesInAParagraph)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAway128KBOfStyleOn2000Paragraphs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayRowsSpanning20480Columns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayAWordOf100000Letters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnAwayAMarginTallerThanQtLaysOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenParagraphsUpToTheElementBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTablesUpToTheGridBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTextInAOnePixelColumnUpToTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRulesForEveryElementUpToTheBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAPageNearSeveralBoundsAtOnce)->Unit(benchmark::kMillisecond);

} // namespace
