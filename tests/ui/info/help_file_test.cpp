// The help viewer against files that are no proper help: too big, not a
// file, not text, and help files that name what lies elsewhere.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "tests/ui/info/info_test_support.h"
#include "ui/info/help_file.h"
#include "ui/info/help_viewer.h"

namespace {
const char* const kHelp = "TARVIX.HLP";
const qint64 kFiftyMegabytes = 50LL * 1024 * 1024;

QByteArray page(const QByteArray& body, const QByteArray& head = QByteArray()) {
    return "<html><head><meta charset=\"utf-8\"><title>t</title>" + head + "</head><body><p>本文</p>" + body +
           "</body></html>";
}

void writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
    if (size > bytes.size()) {
        ASSERT_TRUE(f.resize(size)); // sparse: no time spent writing it
    }
}

void writePicture(const QString& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path, "PNG"));
}

QTextBrowser* viewerText() {
    QWidget* v = helpViewerWindow();
    return v ? v->findChild<QTextBrowser*>() : nullptr;
}

QString shownText() {
    QTextBrowser* b = viewerText();
    return b ? b->toPlainText() : QString();
}

// "ヘルプ" in Shift-JIS.
const QByteArray kSjisHelp("\x83\x77\x83\x8b\x83\x76");
} // namespace

// What stands in the help file's place, and the page the viewer shows for it.
struct StandIn {
    const char* name;
    std::function<void(const QString& file)> make;
    const char* shows; // the heading of the viewer's own page, or the file's text
    bool shown;        // the file itself is shown
};

class HelpStandInTest : public InfoWindowTest, public ::testing::WithParamInterface<StandIn> {};

TEST_P(HelpStandInTest, TheViewerShowsTheFileOrSaysWhyNot) {
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QString::fromLatin1(kHelp));
    GetParam().make(file);
    QWidget owner;
    EXPECT_EQ(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()}) != 0, GetParam().shown);
    const QString text = shownText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().shows))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("見つかりません"))) << text.toStdString();
    if (!GetParam().shown) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(kHelp)));
        EXPECT_TRUE(text.contains(QStringLiteral("シミュレーションはこのまま続けられます。")));
        EXPECT_EQ(helpViewerWindow()->windowTitle(), QStringLiteral("ヘルプ"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpStandInTest,
    ::testing::Values(
        StandIn{"FiftyMegabytes", [](const QString& f) { writeFile(f, page(""), kFiftyMegabytes); },
                "ヘルプファイルが大きすぎます", false},
        StandIn{"JustOverTheLimit", [](const QString& f) { writeFile(f, page(""), kHelpFileLimit + 1); },
                "ヘルプファイルが大きすぎます", false},
        StandIn{"BinaryGarbage",
                [](const QString& f) {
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
                    writeFile(f, "<html><head><meta charset=\"Shift_JIS\"></head><body>" + kSjisHelp +
                                     "</body></html>");
                },
                "ヘルプ", true},
        StandIn{"Utf8WithByteOrderMark", [](const QString& f) { writeFile(f, "\xef\xbb\xbf" + page("")); }, "本文",
                true}),
    [](const ::testing::TestParamInfo<StandIn>& info) { return std::string(info.param.name); });

TEST(HelpBoundedRead, ReadsNoMoreThanTheLimitAllowsWhateverTheFileIs) {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small")), big = dir.filePath(QStringLiteral("big"));
    writeFile(small, "12345");
    writeFile(big, "x", kFiftyMegabytes);
    EXPECT_EQ(readBounded(small, 5).result, BoundedRead::Read);
    EXPECT_EQ(readBounded(small, 5).data, QByteArray("12345"));
    EXPECT_EQ(readBounded(small, 4).result, BoundedRead::TooLarge);
    EXPECT_TRUE(readBounded(small, 4).data.isEmpty());
    EXPECT_EQ(readBounded(big, kHelpFileLimit).result, BoundedRead::TooLarge);
    // A file that says it is empty yet reads without end.
    EXPECT_EQ(readBounded(QStringLiteral("/proc/self/stat"), 4).result, BoundedRead::TooLarge);
    for (const char* device : {"/dev/zero", "/dev/urandom"})
        EXPECT_EQ(readBounded(QString::fromLatin1(device), kHelpFileLimit).result, BoundedRead::NotAFile) << device;
    EXPECT_EQ(readBounded(dir.path(), kHelpFileLimit).result, BoundedRead::NotAFile);
    EXPECT_EQ(readBounded(dir.filePath(QStringLiteral("none")), kHelpFileLimit).result, BoundedRead::Unreadable);
}

// A help file beside a picture and a page of its own, in a folder beside
// another that holds a picture and a page the help may not reach.
class HelpResourceTest : public InfoWindowTest {
protected:
    void SetUp() override {
        InfoWindowTest::SetUp();
        owner = std::make_unique<QWidget>();
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("help")));
        help = QDir(root.path()).filePath(QStringLiteral("help"));
        writePicture(QDir(help).filePath(QStringLiteral("inside.png")), 8, 8);
        writePicture(root.filePath(QStringLiteral("outside.png")), 8, 8);
        writeFile(QDir(help).filePath(QStringLiteral("other.html")), page("<h3>別のページ</h3>"));
        writeFile(root.filePath(QStringLiteral("outside.html")), page("<h3>外のページ</h3>"));
    }

    QString inHelp(const char* name) const { return QDir(help).filePath(QString::fromLatin1(name)); }

    // Opens a help file whose body is body.
    QTextBrowser* open(const QByteArray& body, const QByteArray& head = QByteArray()) {
        writeFile(inHelp(kHelp), page(body, head));
        EXPECT_NE(WinHelpIn(owner.get(), kHelp, HELP_CONTENTS, {help}), 0);
        return viewerText();
    }

    QTemporaryDir root;
    QString help;
    std::unique_ptr<QWidget> owner;
};

TEST_F(HelpResourceTest, PicturesComeOnlyFromTheHelpFilesOwnFolder) {
    ASSERT_EQ(mkfifo(QFile::encodeName(inHelp("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside.png")), inHelp("link.png")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), inHelp("zero.png")));
    writePicture(inHelp("wide.png"), kHelpImageSide + 1, 1);
    writeFile(inHelp("huge.png"), "\x89PNG", kFiftyMegabytes);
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
        {QStringLiteral("link.png"), false},
        {QStringLiteral("zero.png"), false},
        {QStringLiteral("pipe.png"), false},
        {QStringLiteral("wide.png"), false},
        {QStringLiteral("huge.png"), false},
        {QStringLiteral("http://example.com/a.png"), false},
    };
    QByteArray body;
    for (const auto& c : cases) body += "<img src=\"" + c.src.toHtmlEscaped().toUtf8() + "\">";
    QTextBrowser* b = open(body, "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\">");
    ASSERT_NE(b, nullptr);
    b->grab(); // lays the page out and draws it, pictures and all: nothing is read without end
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("本文")));
    for (const auto& c : cases) {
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
    for (const auto& c : cases) {
        emit b->anchorClicked(QUrl(QString::fromLatin1(c.href)));
        EXPECT_EQ(b->source() != contents, c.follows) << c.href;
        if (c.follows) b->setSource(contents);
    }
    emit b->anchorClicked(QUrl(QStringLiteral("other.html")));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("別のページ")));
    // A page beside the help file that is no page gets the viewer's word.
    writeFile(inHelp("bad.html"), QByteArray("\x83\x77\0", 3));
    emit b->anchorClicked(QUrl(QStringLiteral("bad.html")));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("ヘルプファイルを表示できません")));
    EXPECT_TRUE(b->toPlainText().contains(QStringLiteral("bad.html")));
}
