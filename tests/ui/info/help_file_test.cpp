// The help viewer against files that are no proper help: too big, not a
// file, not text, and help files that name what lies elsewhere.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "tests/ui/info/info_test_support.h"
#include "ui/info/help_file.h"
#include "ui/info/help_viewer.h"

namespace {
const char* const kHelp = "TARVIX.HLP";
// Built as 50 × 1024 × 1024 in 64-bit arithmetic, this is 52,428,800 bytes, far past the help file
// limit, and writeFile reaches it by resizing rather than writing.
const qint64 kFiftyMegabytes = 50LL * 1024 * 1024;

// The fixed paragraph 本文 is the text the tests look for to tell that the file itself was shown.
// Head markup lands inside head, after the title, and body markup follows that paragraph.
QByteArray page(const QByteArray& body, const QByteArray& head = QByteArray()) {
    return "<html><head><meta charset=\"utf-8\"><title>t</title>" + head + "</head><body><p>本文</p>" + body +
           "</body></html>";
}

// The bytes are written first. Only a size larger than their count then extends the file, so the
// default of -1 leaves it as written. An ASSERT failing here returns from this helper only, and
// gtest still records the failure.
void writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    if (size > bytes.size()) {
        ASSERT_TRUE(f.resize(size)); // sparse: no time spent writing it
    }
}

// Red is the default because holdsColour later looks for red in the drawn viewer to prove that a
// picture from inside the help folder was painted.
void writePicture(const QString& path, int width, int height, QColor colour = Qt::red) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
}

// Each pixel is compared exactly with the colour until the first match, so an empty image gives
// false.
bool holdsColour(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// A body of count pictures named after form (a printf form of one number).
QByteArray pictures(const char* form, int count) {
    QByteArray body;
    // Each i yields one img element. For example, pictures("p.png?%d", 3) gives p.png?0, p.png?1
    // and p.png?2: three names for one file. A form without %d repeats one name count times.
    for (int i = 0; i < count; ++i) body += "<img src=\"" + QString::asprintf(form, i).toUtf8() + "\">";
    return body;
}

// A row of count cells whose backgrounds are named after form.
QByteArray cells(const char* form, int count) {
    QByteArray row;
    // The same naming as pictures, used as cell backgrounds. For example, cells("p.png?b%d", 2)
    // names p.png?b0 and p.png?b1, which are resource names the page asks for without any img
    // element.
    for (int i = 0; i < count; ++i) row += "<td background=\"" + QString::asprintf(form, i).toUtf8() + "\">x</td>";
    return row;
}

// This gives null when no viewer window is open or it holds no text browser, so callers either
// assert on it or fall back to an empty text.
QTextBrowser* viewerText() {
    QWidget* v = helpViewerWindow();
    return v ? v->findChild<QTextBrowser*>() : nullptr;
}

// An empty string when nothing is shown makes the contains() checks fail instead of dereferencing
// null.
QString shownText() {
    QTextBrowser* b = viewerText();
    return b ? b->toPlainText() : QString();
}

// "ヘルプ" in Shift-JIS.
const QByteArray kSjisHelp("\x83\x77\x83\x8b\x83\x76");
} // namespace

// What stands in the help file's place, and the page the viewer shows for it.
struct StandIn {
    // The instantiation's name generator uses this as the gtest parameter name, so it must stay a
    // valid test name.
    const char* name;
    // This puts whatever the case needs at the help file's path before the viewer is asked to open
    // it.
    std::function<void(const QString& file)> make;
    const char* shows; // the heading of the viewer's own page, or the file's text
    bool shown;        // the file itself is shown
};

class HelpStandInTest : public InfoWindowTest, public ::testing::WithParamInterface<StandIn> {};

// The viewer must report nonzero exactly for the cases marked shown, and the text it shows must
// carry the expected heading or the file's own text.
TEST_P(HelpStandInTest, TheViewerShowsTheFileOrSaysWhyNot) {
    // Each case gets its own temporary folder, removed when the test ends, so a pipe or link from
    // one case never meets another.
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QString::fromLatin1(kHelp));
    GetParam().make(file);
    QWidget owner;
    // The owner widget and the single search folder make the viewer look for kHelp only in this
    // case's folder.
    EXPECT_EQ(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()}) != 0, GetParam().shown);
    const QString text = shownText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().shows))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("見つかりません"))) << text.toStdString();
    // When the viewer refuses the file, its page names the file, carries the fixed sentence, and
    // the window takes the fixed title.
    if (!GetParam().shown) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(kHelp)));
        EXPECT_TRUE(text.contains(QStringLiteral("シミュレーションはこのまま続けられます。")));
        EXPECT_EQ(helpViewerWindow()->windowTitle(), QStringLiteral("ヘルプ"));
    }
}

// Two sizes test the limit itself: one byte past kHelpFileLimit and 50 MB. Unreadable content,
// pipes and device links test the other refusals. Only the two cases whose encoding can be decoded
// are shown.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpStandInTest,
    ::testing::Values(
        StandIn{"FiftyMegabytes", [](const QString& f) { writeFile(f, page(""), kFiftyMegabytes); },
                "ヘルプファイルが大きすぎます", false},
        StandIn{"JustOverTheLimit", [](const QString& f) { writeFile(f, page(""), kHelpFileLimit + 1); },
                "ヘルプファイルが大きすぎます", false},
        StandIn{"BinaryGarbage",
                [](const QString& f) {
                    // These are deterministic bytes, the same on each run, with no markup in them.
                    QByteArray junk;
                    for (int i = 0; i < 4096; ++i) junk += char((i * 131 + 7) & 0xff);
                    writeFile(f, junk);
                },
                "ヘルプファイルを表示できません", false},
        StandIn{"ShiftJisUndeclared",
                [](const QString& f) { writeFile(f, "<html><body>" + kSjisHelp + "</body></html>"); },
                "ヘルプファイルを表示できません", false},
        StandIn{"TextWithoutMarkup", [](const QString& f) { writeFile(f, "ただの文章です。\n"); },
                "ヘルプファイルを表示できません", false},
        StandIn{"Empty", [](const QString& f) { writeFile(f, ""); }, "ヘルプファイルを表示できません", false},
        StandIn{"NulInsideHtml", [](const QString& f) { writeFile(f, page(QByteArray("a\0b", 3))); },
                "ヘルプファイルを表示できません", false},
        StandIn{"Pipe", [](const QString& f) { ASSERT_EQ(mkfifo(QFile::encodeName(f).constData(), 0600), 0); },
                "ヘルプファイルを読み込めません", false},
        StandIn{"LinkToADevice", [](const QString& f) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), f)); },
                "ヘルプファイルを読み込めません", false},
        StandIn{"ShiftJisDeclared",
                [](const QString& f) {
                    // Only the charset meta separates this case from the undeclared one. With it
                    // the same bytes decode, so the page is shown and the heading text appears.
                    writeFile(f, "<html><head><meta charset=\"Shift_JIS\"></head><body>" + kSjisHelp +
                                     "</body></html>");
                },
                "ヘルプ", true},
        StandIn{"Utf8WithByteOrderMark", [](const QString& f) { writeFile(f, "\xef\xbb\xbf" + page("")); }, "本文",
                true}),
    [](const ::testing::TestParamInfo<StandIn>& info) { return std::string(info.param.name); });

// readBounded reports Read, TooLarge, NotAFile or Unreadable. Data is only present on Read, so a
// caller never gets a truncated file.
TEST(HelpBoundedRead, ReadsNoMoreThanTheLimitAllowsWhateverTheFileIs) {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small")), big = dir.filePath(QStringLiteral("big"));
    writeFile(small, "12345");
    writeFile(big, "x", kFiftyMegabytes);
    // The limit is inclusive. Five bytes under a limit of 5 are read whole, while under a limit of
    // 4 the result is TooLarge with no partial data.
    EXPECT_EQ(readBounded(small, 5).result, BoundedRead::Read);
    EXPECT_EQ(readBounded(small, 5).data, QByteArray("12345"));
    EXPECT_EQ(readBounded(small, 4).result, BoundedRead::TooLarge);
    EXPECT_TRUE(readBounded(small, 4).data.isEmpty());
    // The big file is sparse, so this is refused by its size without any need to read 50 MB.
    EXPECT_EQ(readBounded(big, kHelpFileLimit).result, BoundedRead::TooLarge);
    // A file that says it is empty yet reads without end.
    EXPECT_EQ(readBounded(QStringLiteral("/proc/self/stat"), 4).result, BoundedRead::TooLarge);
    // Character devices are refused as not being files, even though reading them would never run
    // dry.
    for (const char* device : {"/dev/zero", "/dev/urandom"})
        EXPECT_EQ(readBounded(QString::fromLatin1(device), kHelpFileLimit).result, BoundedRead::NotAFile) << device;
    // A folder is also NotAFile, while a missing path below is Unreadable, so the two stay
    // distinct results.
    EXPECT_EQ(readBounded(dir.path(), kHelpFileLimit).result, BoundedRead::NotAFile);
    EXPECT_EQ(readBounded(dir.filePath(QStringLiteral("none")), kHelpFileLimit).result, BoundedRead::Unreadable);
}

// What takes a file's place after it was looked at, and what is read then.
struct Swap {
    const char* name;
    // This runs after the original file is removed and puts the replacement, if any, at the same
    // path.
    void (*replace)(const QString& path);
    BoundedRead::Result result;
};

// Each swap uses a fresh folder holding a 5-byte file that passes the first look, so only the
// second look can refuse what replaced it.
TEST(HelpBoundedRead, WhatTakesAFilesPlaceBeforeItIsOpenedIsOpenedWithoutWaitingAndLookedAtAgain) {
    const Swap swaps[] = {
        {"a pipe, which no one writes to",
         [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         BoundedRead::NotAFile},
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, BoundedRead::NotAFile},
        {"a file over the limit", [](const QString& p) { writeFile(p, "x", kFiftyMegabytes); }, BoundedRead::TooLarge},
        {"nothing", [](const QString&) {}, BoundedRead::Unreadable},
    };
    for (const Swap& swap : swaps) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("swapped"));
        writeFile(file, "12345");
        // The hook lambda captures nothing, so it reaches the current swap's replace through this
        // static, which is reassigned on each pass.
        static void (*replace)(const QString&);
        replace = swap.replace;
        // readBounded calls this hook between looking at the file and opening it, so the
        // replacement appears exactly in that gap.
        gHelpFileBeforeOpen = [](const QString& path) {
            QFile::remove(path);
            replace(path);
        };
        const BoundedRead read = readBounded(file, kHelpFileLimit);
        // The hook is cleared at once so that no later read, in this loop or another test, is
        // swapped.
        gHelpFileBeforeOpen = nullptr;
        EXPECT_EQ(read.result, swap.result) << swap.name;
        // In every case nothing is returned, including for the pipe, which no writer ever opens.
        EXPECT_TRUE(read.data.isEmpty()) << swap.name;
    }
}

// A help file beside a picture and a page of its own, in a folder beside
// another that holds a picture and a page the help may not reach.
class HelpResourceTest : public InfoWindowTest {
protected:
    // The help folder sits inside root. outside.png and outside.html sit one level above it,
    // reachable from the help file as ../ names but lying outside its folder.
    void SetUp() override {
        InfoWindowTest::SetUp();
        owner = std::make_unique<QWidget>();
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("help")));
        help = QDir(root.path()).filePath(QStringLiteral("help"));
        writePicture(QDir(help).filePath(QStringLiteral("inside.png")), 8, 8);
        // The outside picture has its own colour, kOutside, so finding that colour in a grab
        // proves an outside picture was drawn.
        writePicture(root.filePath(QStringLiteral("outside.png")), 8, 8, kOutside);
        writeFile(QDir(help).filePath(QStringLiteral("other.html")), page("<h3>別のページ</h3>"));
        writeFile(root.filePath(QStringLiteral("outside.html")), page("<h3>外のページ</h3>"));
    }

    QString inHelp(const char* name) const { return QDir(help).filePath(QString::fromLatin1(name)); }

    // Opens a help file whose body is body.
    QTextBrowser* open(const QByteArray& body, const QByteArray& head = QByteArray()) {
        // The page is written into the help folder, which is the only folder given to the viewer.
        // EXPECT is used instead of ASSERT so the browser is still returned, and callers assert
        // that it is not null.
        writeFile(inHelp(kHelp), page(body, head));
        EXPECT_NE(WinHelpIn(owner.get(), kHelp, HELP_CONTENTS, {help}), 0);
        return viewerText();
    }

    const QColor kOutside = QColor(0x12, 0x34, 0x56); // no colour the page draws of its own
    QTemporaryDir root;
    QString help;
    std::unique_ptr<QWidget> owner;
};

TEST_F(HelpResourceTest, PicturesComeOnlyFromTheHelpFilesOwnFolder) {
    // There are pipes both inside and outside the folder, and neither may be read or waited on.
    ASSERT_EQ(mkfifo(QFile::encodeName(inHelp("pipe.png")).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(root.filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    // This link's name lies in the folder but its target lies outside, so it must be refused like
    // the outside path itself.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside.png")), inHelp("link.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), inHelp("zero.png")));
    // This picture is one pixel wider than kHelpImageSide, so it is refused by its dimensions
    // rather than its location.
    writePicture(inHelp("wide.png"), kHelpImageSide + 1, 1);
    // A sparse 50 MB file with a short header must be refused before it is decoded.
    writeFile(inHelp("huge.png"), "\x89PNG", kFiftyMegabytes);
    // Only inside.png loads, whether it is named relative to the help file or by its absolute
    // path. Every other form, scheme or target is refused.
    const struct {
        QString src;
        bool loads;
    } cases[] = {
        {QStringLiteral("inside.png"), true},
        {inHelp("inside.png"), true}, // absolute, but in the folder
        {QStringLiteral("/dev/zero"), false},
        {QStringLiteral("file:///dev/zero"), false},
        {QStringLiteral("../outside.png"), false},
        {root.filePath(QStringLiteral("outside.png")), false},
        {root.filePath(QStringLiteral("pipe.png")), false},
        {QStringLiteral("link.png"), false},
        {QStringLiteral("zero.png"), false},
        {QStringLiteral("pipe.png"), false},
        {QStringLiteral("wide.png"), false},
        {QStringLiteral("huge.png"), false},
        {QStringLiteral("http://example.com/a.png"), false},
    };
    QByteArray body;
    // Escaping keeps each path in one src attribute, whatever characters the temporary path holds.
    for (const auto& c : cases) body += "<img src=\"" + c.src.toHtmlEscaped().toUtf8() + "\">";
    // The head also links a style sheet at /dev/zero, so the page must open without reading that
    // device.
    QTextBrowser* b = open(body, "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\">");
    ASSERT_NE(b, nullptr);
    // Lays the page out and draws it, pictures and all: nothing is read
    // without end, and nothing from outside the folder is drawn.
    const QImage drawn = b->grab().toImage();
    EXPECT_TRUE(holdsColour(drawn, Qt::red));
    EXPECT_FALSE(holdsColour(drawn, kOutside));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("本文")));
    for (const auto& c : cases) {
        // Each name is also asked of loadResource directly, and a null image means the viewer
        // refused it.
        const QVariant v = b->loadResource(QTextDocument::ImageResource, QUrl(c.src));
        EXPECT_EQ(!v.value<QImage>().isNull(), c.loads) << c.src.toStdString();
    }
    // Style sheets by the same rules.
    writeFile(inHelp("help.css"), "h3 { color: red; }");
    const auto sheet = [b](const QString& name) {
        return b->loadResource(QTextDocument::StyleSheetResource, QUrl(name)).toString();
    };
    EXPECT_EQ(sheet(QStringLiteral("help.css")), QStringLiteral("h3 { color: red; }"));
    EXPECT_TRUE(sheet(QStringLiteral("/dev/zero")).isEmpty());
    EXPECT_TRUE(sheet(QStringLiteral("zero.png")).isEmpty());
}

TEST_F(HelpResourceTest, APageReadsEachFileOnceAndNoMoreThanAPageMay) {
    // junk is 250 × 1024 = 256,000 bytes per file.
    const qint64 side = kHelpImageSide, junk = 250 * 1024;
    // Each a few kilobytes, and 16 megabytes once decoded.
    for (const char* name : {"p.png", "a.png", "b.png", "c.png"}) writePicture(inHelp(name), side, side);
    // There are eight more one-pixel pictures than kHelpPageFiles, so the third case must stop
    // reading after kHelpPageFiles of them.
    for (int i = 0; i < kHelpPageFiles + 8; ++i)
        writePicture(inHelp(qPrintable(QStringLiteral("s%1.png").arg(i))), 1, 1);
    // Nine junk files that never decode: the last case expects nine files counted but only eight
    // files' bytes and no pixels, so the ninth file's bytes are refused.
    for (int i = 0; i < 9; ++i) writeFile(inHelp(qPrintable(QStringLiteral("j%1.png").arg(i))), "\x89PNG", junk);
    // Sizes on disk supply the expected byte counts, since each picture's compressed size depends
    // on the encoder.
    const qint64 p = QFileInfo(inHelp("p.png")).size(), a = QFileInfo(inHelp("a.png")).size();
    const struct {
        const char* name;
        QByteArray body;
        int files;
        qint64 bytes, pixels;
    } cases[] = {
        // As many pictures as a page may hold, and as many cells named as
        // their backgrounds: more names than a page may ask for.
        {"one picture under more names than a page may ask for",
         pictures("p.png?%d", kHelpPagePictures - 10) + pictures("p.png#%d", 9) + pictures("./p.png", 1) +
             "<table><tr>" + cells("p.png?b%d", kHelpPageNames) + "</tr></table>",
         1, p, side * side},
        {"three of the largest pictures", pictures("a.png", 1) + pictures("b.png", 1) + pictures("c.png", 1), 3,
         a + QFileInfo(inHelp("b.png")).size() + QFileInfo(inHelp("c.png")).size(), 2 * side * side},
        {"more pictures than a page may read", pictures("s%d.png", kHelpPageFiles + 8), kHelpPageFiles,
         kHelpPageFiles * QFileInfo(inHelp("s0.png")).size(), kHelpPageFiles},
        {"more bytes than a page may read", pictures("j%d.png", 9), 9, 8 * junk, 0},
    };
    // All four cases must stay within the names, bytes and pixels a page may use. The first case
    // shows one file read once under many names. The second case counts three files' bytes but
    // only two pictures' pixels.
    for (const auto& c : cases) {
        QTextBrowser* b = open(c.body);
        ASSERT_NE(b, nullptr);
        // Grabbing lays the page out and paints it, which is when the pictures are asked for.
        b->grab();
        const HelpPageLoadCounts loads = helpViewerPageLoads();
        EXPECT_EQ(loads.files, c.files) << c.name;
        EXPECT_EQ(loads.bytes, c.bytes) << c.name;
        EXPECT_EQ(loads.pixels, c.pixels) << c.name;
        EXPECT_LE(loads.names, kHelpPageNames) << c.name;
        EXPECT_LE(loads.bytes, kHelpPageBytes) << c.name;
        EXPECT_LE(loads.pixels, kHelpPagePixels) << c.name;
    }
}

// self.css imports itself 2,000 times under distinct query names. chain0 to chain19 each import
// the next. big0 imports big1, each about 40 KB.
TEST_F(HelpResourceTest, AStyleSheetIsReadOncePerPageAndImportsEndSoon) {
    QByteArray self;
    for (int i = 0; i < 2000; ++i) self += "@import \"self.css?" + QByteArray::number(i) + "\";\n"; // 40 KB
    writeFile(inHelp("self.css"), self + "h3 { color: #ff0000; }");
    for (int i = 0; i < 20; ++i)
        writeFile(inHelp(qPrintable(QStringLiteral("chain%1.css").arg(i))),
                  QStringLiteral("@import \"chain%1.css\";\nh3 { color: #0000ff; }").arg(i + 1).toUtf8());
    // Two sheets of 40 KB: the page takes the first, not the second.
    const QByteArray padding = "/*" + QByteArray(40 * 1024, ' ') + "*/\n";
    writeFile(inHelp("big0.css"), "@import \"big1.css\";\n" + padding);
    writeFile(inHelp("big1.css"), "h3 { color: #00ff00; }\n" + padding);
    const struct {
        const char* sheet;
        int read;
        QColor heading;
    } cases[] = {
        {"self.css", 1, Qt::red}, {"chain0.css", kHelpPageStyleSheets, Qt::blue}, {"big0.css", 2, Qt::black}};
    // For self.css, the sheet is read once and its red rule still applies. The chain stops at
    // kHelpPageStyleSheets but keeps blue. For big0, two sheets are counted, yet big1's green rule
    // is not applied, so the heading stays black.
    for (const auto& c : cases) {
        QTextBrowser* b =
            open("<h3>見出し</h3>", "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + QByteArray(c.sheet) + "\">");
        ASSERT_NE(b, nullptr);
        const HelpPageLoadCounts loads = helpViewerPageLoads();
        EXPECT_EQ(loads.styleSheets, c.read) << c.sheet;
        // Each sheet read counts as one file, so files equal to style sheets shows that no sheet
        // was read twice.
        EXPECT_EQ(loads.files, c.read) << c.sheet;
        EXPECT_LE(loads.names, kHelpPageNames) << c.sheet;
        EXPECT_LE(loads.styleBytes, kHelpPageStyleBytes) << c.sheet;
        // The sheets it did read still style the page.
        EXPECT_EQ(b->document()->find(QStringLiteral("見出し")).charFormat().foreground().color(), c.heading) << c.sheet;
    }
}

// Only a fragment and pages beside the help file may change what the browser shows. Other schemes,
// parent paths and devices leave the source unchanged.
TEST_F(HelpResourceTest, LinksOpenPagesBesideTheHelpFileAndNothingElse) {
    QTextBrowser* b = open("<a href=\"#x\">x</a>");
    ASSERT_NE(b, nullptr);
    const QUrl contents = b->source();
    const struct {
        const char* href;
        bool follows;
    } cases[] = {
        {"http://example.com/", false}, {"mailto:a@example.com", false}, {"../outside.html", false},
        {"/dev/zero", false},           {"#x", true},                    {"other.html", true},
    };
    // A followed link is reset to the contents page, so each case starts from the same source.
    for (const auto& c : cases) {
        emit b->anchorClicked(QUrl(QString::fromLatin1(c.href)));
        EXPECT_EQ(b->source() != contents, c.follows) << c.href;
        if (c.follows) b->setSource(contents);
    }
    emit b->anchorClicked(QUrl(QStringLiteral("other.html")));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("別のページ")));
    // A page beside the help file that is no page gets the viewer's word.
    writeFile(inHelp("bad.html"), QByteArray("\x83\x77\0", 3));
    // And so does one that would build more than a page may.
    writeFile(inHelp("deep.html"), page(QByteArray("<table><tr><td>").repeated(20) + "x"));
    for (const char* name : {"bad.html", "deep.html"}) {
        emit b->anchorClicked(QUrl(QString::fromLatin1(name)));
        EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("ヘルプファイルを表示できません"))) << name;
        EXPECT_TRUE(b->toPlainText().contains(QString::fromLatin1(name))) << name;
    }
}
