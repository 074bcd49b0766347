// The help viewer against pages whose own markup would hold up the run
// while Qt reads and lays them out: a page up to each bound is shown, one
// past it gets the viewer's "cannot show" page, as do pages that took
// seconds or never ended.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextObjectInterface>
#include <QTextTable>
#include <algorithm>
#include <memory>

#include "tests/ui/info/info_test_support.h"
#include "ui/info/help_file.h"
#include "ui/info/help_page_shape.h"
#include "ui/info/help_viewer.h"

namespace {
const char* const kHelp = "TARVIX.HLP";

// rep repeats s n times, and num writes a number as page text.
QByteArray rep(const QByteArray& s, int n) { return s.repeated(n); }
QByteArray num(double n) { return QByteArray::number(n); }
// No head and no charset meta are added, so these pages carry only what each case writes.
QByteArray framed(const QByteArray& body) { return "<html><body>" + body + "</body></html>"; }

// n letters, in paragraphs no longer than a paragraph may be.
QByteArray letters(int n) {
    QByteArray text;
    // For example, letters(10000) gives paragraphs of 4,096, 4,096 and 1,808 letters.
    for (; n > 0; n -= 4096) text += "<p>" + QByteArray(std::min(n, 4096), 'a') + "</p>";
    return text;
}

QString shownText() {
    QWidget* v = helpViewerWindow();
    auto* b = v ? v->findChild<QTextBrowser*>() : nullptr;
    return b ? b->toPlainText() : QString();
}

const QString kCannotShow = QStringLiteral("ヘルプファイルを表示できません");
} // namespace

class HelpPageBoundsTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        owner = std::make_unique<QWidget>();
    }

    // Opens the help file bytes; whether the viewer shows it.
    bool opens(const QByteArray& bytes) {
        // Each call overwrites the same kHelp file in dir, so a loop of opens reuses one path.
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(kHelp)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes the written bytes before the viewer reads the file.
        f.close();
        const bool shown = WinHelpIn(owner.get(), kHelp, HELP_CONTENTS, {dir.path()}) != 0;
        const QString text = shownText();
        // Turned away, and said so, as for a file that is no help at all.
        const bool saysWhy = text.contains(kCannotShow) && text.contains(QString::fromLatin1(kHelp));
        // Shown and said-why must exclude each other. A refused page always names the file with
        // the refusal heading, and a shown page never does.
        EXPECT_EQ(!shown, saysWhy) << text.left(200).toStdString();
        return shown;
    }

    QTemporaryDir dir;
    std::unique_ptr<QWidget> owner;
};

// A page holding n of something; the most it may hold is shown, the
// least it may not is turned away.
struct Bound {
    const char* name;
    QByteArray (*page)(int n);
    // shown is the largest n that must still open, and refused is the smallest n that must be
    // turned away, usually shown + 1.
    int shown, refused;
};

TEST_F(HelpPageBoundsTest, APageUpToEachBoundIsShownAndOnePastItIsTurnedAway) {
    // Counts include the html and body that framed adds. For example, kHelpPageElements - 2 rules
    // plus those two make exactly kHelpPageElements elements.
    const Bound bounds[] = {
        {"elements", [](int n) { return framed(rep("<hr>", n)); }, kHelpPageElements - 2, kHelpPageElements - 1},
        // html, body, the last paragraph, the list and its last item.
        {"elements open at once, paragraphs and items left open",
         [](int n) { return framed(rep("<p>x", 50) + "<ul>" + rep("<li>x", 50) + rep("<span>", n) + "</ul>"); },
         kHelpPageDepth - 5, kHelpPageDepth - 4},
        {"tables in tables, none closed", [](int n) { return framed(rep("<table><tr><td>", n) + "x"); },
         kHelpTableNesting, kHelpTableNesting + 1},
        {"tables", [](int n) { return framed(rep("<table><tr><td>x</td></tr></table>", n)); }, kHelpPageTables,
         kHelpPageTables + 1},
        {"cells of one table, by its column span",
         [](int n) { return framed("<table><tr><td colspan=" + num(n) + ">x</td></tr></table>"); }, kHelpTableGrid,
         kHelpTableGrid + 1},
        {"cells of one table, written without a table or row", [](int n) { return framed(rep("<td>x", n)); },
         kHelpTableGrid, kHelpTableGrid + 1},
        {"cells of all tables", [](int n) { return framed(rep("<table><tr><td colspan=256>x</td></tr></table>", n)); },
         kHelpPageTableGrid / 256, kHelpPageTableGrid / 256 + 1},
        {"letters in tables", [](int n) { return framed("<table><tr><td>" + letters(n) + "</td></tr></table>"); },
         kHelpPageTableText, kHelpPageTableText + 1},
        {"pictures", [](int n) { return framed(rep("<img src=\"a.png\">", n)); }, kHelpPagePictures,
         kHelpPagePictures + 1},
        {"line breaks", [](int n) { return framed("<p>" + rep("x<br>", n) + "</p>"); }, kHelpPageLineBreaks,
         kHelpPageLineBreaks + 1},
        {"items of one list", [](int n) { return framed("<ol>" + rep("<li>x", n) + "</ol>"); }, kHelpListItems,
         kHelpListItems + 1},
        {"letters of one paragraph", [](int n) { return framed("<p>" + QByteArray(n, 'a') + "</p>"); },
         kHelpBlockCharacters, kHelpBlockCharacters + 1},
        {"style attribute characters",
         [](int n) { return framed("<p style=\"color:red;" + QByteArray(n - 10, ' ') + "\">x</p>"); },
         kHelpPageStyleAttributes, kHelpPageStyleAttributes + 1},
        // html, body, style and each paragraph are tried, each paragraph
        // once for itself and once for each element it lies in.
        {"rules for every element",
         [](int n) { return framed("<style>" + rep("*{}", n) + "</style>" + rep("<p>x</p>", 2000)); },
         int(kHelpPageStyleWork / 6006), int(kHelpPageStyleWork / 6006) + 1},
        {"margin in pixels", [](int n) { return framed("<p style=\"margin-top:" + num(n) + "px\">x</p>"); },
         int(kHelpPageLength), int(kHelpPageLength) + 1},
        {"font size in points", [](int n) { return framed("<p style=\"font: bold " + num(n) + "pt\">x</p>"); },
         int(kHelpPageLength * 0.75), int(kHelpPageLength * 0.75) + 1},
        {"line height in lines", [](int n) { return framed("<p style=\"line-height:" + num(n / 16.0) + "\">x</p>"); },
         int(kHelpPageLength), int(kHelpPageLength) + 1},
        {"table padding", [](int n) { return framed("<table cellpadding=" + num(n) + "><tr><td>x</td></tr></table>"); },
         int(kHelpTableSpacing), int(kHelpTableSpacing) + 1},
        // Whether Qt closes the first paragraph depends on the bold one
        // staying inline.
        {"paragraph inside another, with a style that sets display",
         [](int n) { return framed((n ? "<style>b{display:block}</style>" : "") + rep("<p><b>x<p>y</p>", 10)); }, 0, 1},
    };
    // Each bound is tested on both sides, so a check that is off by one in either direction fails
    // here.
    for (const Bound& b : bounds) {
        EXPECT_TRUE(opens(b.page(b.shown))) << b.name;
        EXPECT_FALSE(opens(b.page(b.refused))) << b.name;
    }
}

// Each page here would, without the viewer's checks, hold Qt for seconds or without end. Each must
// get the refusal page.
TEST_F(HelpPageBoundsTest, PagesThatHeldUpTheRunForSecondsOrForGoodAreTurnedAway) {
    const struct {
        const char* name;
        QByteArray page;
    } pages[] = {
        {"twenty tables in tables", framed(rep("<table><tr><td>", 20) + "x" + rep("</td></tr></table>", 20))},
        {"14,000 pictures in a paragraph", framed("<p>" + rep("<img src=\"a.png\">", 14000) + "</p>")},
        {"128 KB of style on 2,000 paragraphs",
         framed("<style>" + rep(".c{color:red}", 10000) + "</style>" + rep("<p>x</p>", 2000))},
        {"a margin taller than Qt lays out", framed("<p style=\"margin-bottom:16000000px\">x</p><p>y</p>")},
        {"a table padding taller than Qt lays out",
         framed("<table cellpadding=100000000><tr><td>x</td></tr><tr><td>y</td></tr></table>")},
        {"rows spanning 20,480 columns", framed("<table>" + rep("<tr><td colspan=20480>x</td></tr>", 10) + "</table>")},
        {"a word of 100,000 letters", framed("<p>" + QByteArray(100000, 'a') + "</p>")},
        {"2,000 lists in lists", framed(rep("<ul><li>", 2000) + "x")},
        {"8,000 items of one list", framed("<ol>" + rep("<li>x", 8000) + "</ol>")},
    };
    for (const auto& p : pages) EXPECT_FALSE(opens(p.page)) << p.name;
}

// Qt reads some named entities as a character, which the count does not
// know: where a name or what the count reads holds one, it cannot follow.
TEST_F(HelpPageBoundsTest, MarkupTheCountMayReadOtherwiseThanQtIsTurnedAway) {
    // Here the entity sits inside a tag name, a closing tag and a style value, where Qt might read
    // a character the count does not.
    for (const char* body : {"<t&alpha;ble><tr><td>x</td></tr></table>", "<b>x</b&alpha;>",
                             "<p style=\"margin-top:1&sup1;px\">x</p>"})
        EXPECT_FALSE(opens(framed(body))) << body;
    // Numbered entities, and the few named ones a page writes, it reads.
    EXPECT_TRUE(opens(framed("<t&#97;ble title=\"&copy;\"><tr><td style=\"font-family:&quot;a&quot;\">x</table>")));
}

// What Qt builds of a page: its tables, how deep they nest, the largest
// table's cells, its pictures and the longest list.
struct Built {
    int tables = 0, nesting = 0, largestGrid = 0, pictures = 0, longestList = 0;
};

// Nesting grows only through tables, so a frame that is not a table passes its depth on unchanged.
// For example, a table in a table gives depths 1 and 2.
void countFrames(QTextFrame* frame, int nesting, Built* b) {
    for (QTextFrame* child : frame->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(child);
        if (table) {
            ++b->tables;
            b->nesting = std::max(b->nesting, nesting + 1);
            b->largestGrid = std::max(b->largestGrid, table->rows() * table->columns());
        }
        countFrames(child, nesting + (table ? 1 : 0), b);
    }
}

// Qt's own parser reads the raw markup without framed, and the result gives what Qt really builds
// for comparison.
Built built(const QByteArray& html) {
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(html));
    Built b;
    countFrames(doc.rootFrame(), 0, &b);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // Every block of a list reports the list's full count, so taking the maximum yields the
        // longest list.
        if (block.textList()) b.longestList = std::max(b.longestList, block.textList()->count());
        for (auto f = block.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isImageFormat()) b.pictures += f.fragment().length();
    }
    return b;
}

// These pages use comments, quoted '>', odd spacing, entities in names and implied closings. The
// viewer's count must never be lower than what Qt builds, though it may be higher.
TEST_F(InfoWindowTest, TheCountNeverFallsShortOfWhatQtBuilds) {
    const char* const pages[] = {
        "<td>a<td>b<tr><td>c",
        "<table><tr><td><table><tr><td>x</table>y</table>",
        "<table><tbody><tr><td>a</td></tr></tbody><tfoot><tr><td>b</td></tr></tfoot></table>",
        "<!-- <table><tr><td> --><table><tr><td>x</td></tr></table>",
        "<table><tr><td title=\"a>b</table>\"><table><tr><td>x</td></tr></table></td></tr></table>",
        "<\"table\"><tr><td>x</td></tr>< table ><tr><td>y",
        "<table><tr><td>x</ table><table><tr><td>y</td></tr></table>",
        "<table><tr><td>x</td></tr></table x><table/><tr><td>y",
        "<t&#97;ble><tr><td>x</td></tr></t&#x61;ble><table><tr><td>y",
        "<table><caption>c</caption><tr><td colspan=3>x<td rowspan=2>y<tr><td>z</table>",
        "<dl><dt>a<dd>b<table><tr><td>x</dl><td>y<tr><td>z",
        "<p>a<table><tr><td><p>b<p>c<td>d</table>e<p>f",
        "<ol><li>a<li>b<ol><li>c<li>d<li>e</ol><li>f</ol><li>g<li>h",
        "<ul><li>a<p>b<li>c<li>d</ul>",
        "<p><img src=\"a.png\"><img src='b.png'/></img><img src=c.png></p><img>",
    };
    for (const char* page : pages) {
        const Built qt = built(page);
        const HelpPageShape s = helpPageShape(QString::fromUtf8(page));
        EXPECT_GE(s.tables, qt.tables) << page;
        EXPECT_GE(s.tableNesting, qt.nesting) << page;
        EXPECT_GE(s.largestTableGrid, qt.largestGrid) << page;
        EXPECT_GE(s.pictures, qt.pictures) << page;
        EXPECT_GE(s.longestList, qt.longestList) << page;
    }
}

// The shipped help must use at most a quarter of each bound, since 4 × count ≤ bound.
TEST_F(InfoWindowTest, TheProgramsHelpStaysFarInsideEveryBound) {
    QFile f(sourceHelpFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const HelpPageShape s = helpPageShape(QString::fromUtf8(f.readAll()));
    EXPECT_TRUE(s.readable);
    EXPECT_FALSE(s.largeLength);
    const struct {
        qint64 count, bound;
    } counts[] = {{s.elements, kHelpPageElements},
                  {s.depth, kHelpPageDepth},
                  {s.tableNesting, kHelpTableNesting},
                  {s.tables, kHelpPageTables},
                  {s.largestTableGrid, kHelpTableGrid},
                  {s.tableGrid, kHelpPageTableGrid},
                  {s.tableText, kHelpPageTableText},
                  {s.pictures, kHelpPagePictures},
                  {s.lineBreaks, kHelpPageLineBreaks},
                  {s.longestList, kHelpListItems},
                  {s.longestBlock, kHelpBlockCharacters},
                  {s.styleAttributes, kHelpPageStyleAttributes},
                  {s.styleWork, kHelpPageStyleWork}};
    for (const auto& c : counts) EXPECT_LE(4 * c.count, c.bound) << c.count << " of " << c.bound;
}

// A help file beside a picture one pixel wide and 2,048 tall, and beside
// style sheets.
class HelpPageLinksTest : public HelpPageBoundsTest {
protected:
    // This writes a file beside the help file in the same dir that opens() uses.
    void write(const char* name, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTextBrowser* browser() {
        QWidget* v = helpViewerWindow();
        return v ? v->findChild<QTextBrowser*>() : nullptr;
    }
};

TEST_F(HelpPageLinksTest, ALinkedStyleSheetIsTakenOnlyWithinWhatThePageHasLeft) {
    // The red rule for h3 marks whether a sheet was taken. The heading is red only when the viewer
    // applied it.
    const QByteArray red = "h3{color:#ff0000}\n";
    const QByteArray paragraphs = rep("<p>x</p>", 2000), nested = rep("<p><b>x<p>y</p>", 10);
    const struct {
        const char* name;
        QByteArray sheet, body;
        bool taken;
    } cases[] = {
        {"a sheet of a few rules", red + "p{margin:0 0 8px 0}", paragraphs, true},
        {"rules for every element, more than the page has left", red + rep("*{}", 40), paragraphs, false},
        {"a margin taller than a page may give", red + "p{margin-bottom:100px}", "", false},
        {"display, where the page's paragraphs nest", red + "b{display:block}", nested, false},
        {"display, where nothing relies on it", red + "b{display:block}", "", true},
    };
    for (const auto& c : cases) {
        write("help.css", c.sheet);
        ASSERT_TRUE(opens("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\"></head>"
                          "<body><h3>見出し</h3>" + c.body + "</body></html>")) << c.name;
        const QTextCursor heading = browser()->document()->find(QStringLiteral("見出し"));
        EXPECT_EQ(heading.charFormat().foreground().color() == Qt::red, c.taken) << c.name;
        // Whether the sheet is taken or not, the style work counted for the page never passes
        // kHelpPageStyleWork.
        EXPECT_LE(helpViewerPageLoads().styleWork, kHelpPageStyleWork) << c.name;
    }
}

TEST_F(HelpPageLinksTest, APictureIsNeverLaidOutLargerThanTheLargestTheHelpShows) {
    // A picture one pixel wide and kHelpImageSide tall is the largest the help shows in height.
    QImage tall(1, kHelpImageSide, QImage::Format_RGB32);
    tall.fill(Qt::red);
    ASSERT_TRUE(tall.save(QDir(dir.path()).filePath(QStringLiteral("tall.png")), "PNG"));
    const struct {
        const char* attributes;
        QSize laidOut;
    } cases[] = {
        {"", {1, kHelpImageSide}},
        {"width=2048", {1, kHelpImageSide}},
        {"width=2048 height=4096", {kHelpImageSide / 2, kHelpImageSide}},
    };
    // With no attributes, the picture keeps its own size. A width alone does not widen it. Asked
    // for 2048×4096, it is scaled by one factor until its height is kHelpImageSide, which leaves
    // kHelpImageSide / 2 across.
    for (const auto& c : cases) {
        ASSERT_TRUE(opens(framed("<p><img src=\"tall.png\" " + QByteArray(c.attributes) + "></p>"))) << c.attributes;
        QTextDocument* doc = browser()->document();
        QTextCursor at(doc);
        // charFormat gives the format of the character before the cursor, and the picture is the
        // first character, so the cursor moves past it.
        at.movePosition(QTextCursor::NextCharacter);
        const QTextFormat picture = at.charFormat();
        // intrinsicSize is in the paint device's pixels, and dividing by dpi / 96 brings it back
        // to page pixels on any screen.
        const qreal scale = doc->documentLayout()->paintDevice()->logicalDpiY() / 96.0;
        const QSizeF size = doc->documentLayout()->handlerForObject(QTextFormat::ImageObject)
                                ->intrinsicSize(doc, 0, picture);
        EXPECT_EQ((size / scale).toSize(), c.laidOut) << c.attributes;
    }
}
