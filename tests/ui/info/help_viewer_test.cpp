// The help viewer: the help page the program carries, where the viewer
// opens, and what its links do.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "tests/ui/info/info_test_support.h"
#include "ui/info/help_viewer.h"

namespace {
// The bare help name handed to WinHelp; StrayHelpFile also uses it as the file name, so each stray
// page on disk carries exactly the name the program asks for.
const char* const kHelp = "TARVIX.HLP";
// The title the viewer shows only when the carried page is loaded; tests compare against it to
// tell that page from a stray one, whose title is "stray".
const QString kTitle = QStringLiteral("ターヴィクス シミュレーション ヘルプ");

// Looks up the first QTextBrowser inside the open viewer, or gives null when no viewer is open, so
// callers can assert before using it.
QTextBrowser* shownBrowser() {
    QWidget* v = helpViewerWindow();
    return v ? v->findChild<QTextBrowser*>() : nullptr;
}

// Gives an empty string when no viewer is open, so a contains() check then fails instead of
// crashing.
QString shownText() {
    QTextBrowser* browser = shownBrowser();
    return browser ? browser->toPlainText() : QString();
}

// Dereferences without a null check, so call it only while a viewer is shown; 0 means the page is
// at its top.
int scrolledTo() { return shownBrowser()->verticalScrollBar()->value(); }

// A help page of another title in folder, removed again when it goes.
class StrayHelpFile {
public:
    // Writes a small HTML page titled "stray" to folder/TARVIX.HLP; if the open fails nothing is
    // written, close() still runs, and written() then reports false.
    explicit StrayHelpFile(const QString& folder) : f_(QDir(folder).filePath(QString::fromLatin1(kHelp))) {
        if (f_.open(QIODevice::WriteOnly))
            f_.write("<html><head><title>stray</title></head><body><p>stray page</p></body></html>");
        f_.close();
    }
    // Removing the file here keeps a page beside the program from outliving the test; declared
    // after a QTemporaryDir, the object goes before its folder does.
    ~StrayHelpFile() { f_.remove(); }
    bool written() const { return f_.exists(); }

private:
    QFile f_;
};
} // namespace

TEST_F(InfoWindowTest, HelpOpensAtItsContentsInAViewerOwnedByTheMainWindow) {
    QWidget owner;
    // A nonzero return means the viewer was opened.
    EXPECT_NE(WinHelp(&owner, kHelp, HELP_CONTENTS, 0), 0);
    QWidget* v = helpViewerWindow();
    ASSERT_NE(v, nullptr);
    // The viewer is a child of the owner yet still a window of its own, as the next check
    // requires.
    EXPECT_EQ(v->parentWidget(), &owner);
    EXPECT_TRUE(v->isWindow());
    EXPECT_EQ(v->windowTitle(), kTitle);
    EXPECT_TRUE(shownText().contains(QStringLiteral("目次")));
    EXPECT_EQ(scrolledTo(), 0);
    // Gone down to a topic, a second call brings the one viewer back to
    // the contents.
    emit shownBrowser()->anchorClicked(QUrl(QStringLiteral("#day")));
    EXPECT_GT(scrolledTo(), 0);
    EXPECT_NE(WinHelp(&owner, kHelp, HELP_CONTENTS, 0), 0);
    // The same viewer object comes back; no second viewer is made.
    EXPECT_EQ(helpViewerWindow(), v);
    EXPECT_EQ(scrolledTo(), 0);
    // No fragment in the source means the browser shows the contents, not the topic it was
    // scrolled to.
    EXPECT_FALSE(shownBrowser()->source().hasFragment());
    closeHelpViewer();
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

// The bare name is found among the program's resources and nowhere else: a
// file of that name in the current folder or beside the program is never
// read.
TEST_F(InfoWindowTest, TheHelpPageIsTheProgramsOwnWhateverLiesOnDisk) {
    EXPECT_EQ(helpResource(QString::fromLatin1(kHelp)), QStringLiteral(":/help/TARVIX.HLP"));
    QTemporaryDir elsewhere;
    // Two pages of the same name: one in a folder that becomes the current one, one in the
    // program's own folder; only the first is asserted written, since the program folder may
    // refuse the write.
    const StrayHelpFile inCurrent(elsewhere.path());
    const StrayHelpFile besideProgram(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(inCurrent.written());
    const QString saved = QDir::currentPath();
    // The current folder is switched only around the WinHelp call and restored straight after, so
    // later tests see the usual folder.
    QDir::setCurrent(elsewhere.path());
    QWidget owner;
    WinHelp(&owner, kHelp, HELP_CONTENTS, 0);
    QDir::setCurrent(saved);
    ASSERT_NE(helpViewerWindow(), nullptr);
    EXPECT_EQ(helpViewerWindow()->windowTitle(), kTitle);
    // The carried title together with no "stray" text shows the resource page was read, not either
    // file.
    EXPECT_FALSE(shownText().contains(QStringLiteral("stray")));
}

TEST_F(InfoWindowTest, ANameThatIsNotTheProgramsHelpShowsNothing) {
    QTemporaryDir dir;
    const StrayHelpFile stray(dir.path());
    const QString strayPath = QDir(dir.path()).filePath(QString::fromLatin1(kHelp));
    QWidget owner;
    // Covers another name, an empty name, the full path of the stray file, and two relative paths
    // with folder parts; none of them may map to a resource or open a viewer.
    for (const QString& name : {QStringLiteral("OTHER.HLP"), QString(), strayPath,
                                QStringLiteral("../help/TARVIX.HLP"), QStringLiteral("help/TARVIX.HLP")}) {
        EXPECT_TRUE(helpResource(name).isEmpty()) << name.toStdString();
        // The temporary QByteArray lives until the end of the full expression, so the pointer
        // stays valid for the call.
        EXPECT_EQ(WinHelp(&owner, name.toUtf8().constData(), HELP_CONTENTS, 0), 0) << name.toStdString();
        EXPECT_EQ(helpViewerWindow(), nullptr) << name.toStdString();
    }
    // A null name is refused the same way.
    EXPECT_EQ(WinHelp(&owner, nullptr, HELP_CONTENTS, 0), 0);
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, OnlyTheContentsCommandIsAnswered) {
    // Any command other than HELP_CONTENTS returns 0 and opens nothing, even with a null owner.
    EXPECT_EQ(WinHelp(nullptr, kHelp, 1, 0), 0);
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

// Links within the page move within it; any other link, and any name of a
// page, picture or style sheet outside the resources, leads nowhere.
TEST_F(InfoWindowTest, HelpLinksStayWithinThePage) {
    QTemporaryDir dir;
    const StrayHelpFile stray(dir.path());
    const QString strayPath = QDir(dir.path()).filePath(QString::fromLatin1(kHelp));
    QWidget owner;
    WinHelp(&owner, kHelp, HELP_CONTENTS, 0);
    QTextBrowser* browser = shownBrowser();
    ASSERT_NE(browser, nullptr);
    emit browser->anchorClicked(QUrl(QStringLiteral("#menus")));
    // The source at the "menus" topic, against which every refused link below is compared.
    const QUrl atMenus = browser->source();
    EXPECT_EQ(atMenus.fragment(), QStringLiteral("menus"));
    // A web link, a file link to the stray page, a bare other name and a mail link; clicking any
    // of them must leave the source unchanged.
    for (const QUrl& link : {QUrl(QStringLiteral("https://example.com/")), QUrl::fromLocalFile(strayPath),
                             QUrl(QStringLiteral("OTHER.HLP")), QUrl(QStringLiteral("mailto:a@example.com"))}) {
        emit browser->anchorClicked(link);
        EXPECT_EQ(browser->source(), atMenus) << link.toString().toStdString();
    }
    // An unchanged title also shows the stray page was never loaded.
    EXPECT_EQ(helpViewerWindow()->windowTitle(), kTitle);
    for (int type : {int(QTextDocument::HtmlResource), int(QTextDocument::ImageResource),
                     int(QTextDocument::StyleSheetResource)}) {
        // An invalid QVariant means the browser loaded nothing, for each of the three resource
        // kinds.
        EXPECT_FALSE(browser->loadResource(type, QUrl::fromLocalFile(strayPath)).isValid());
        EXPECT_FALSE(browser->loadResource(type, QUrl(QStringLiteral("OTHER.HLP"))).isValid());
    }
    // Back from a topic to where the page was.
    emit browser->anchorClicked(QUrl(QStringLiteral("#day")));
    // History still records the in-page move, so going back returns to "menus".
    browser->backward();
    EXPECT_EQ(browser->source(), atMenus);
}

TEST_F(InfoWindowTest, HelpViewerClosesWithItsOwner) {
    // Made on the heap so it can be deleted in the middle of the test, taking its child viewer
    // with it.
    auto* owner = new QWidget;
    WinHelp(owner, kHelp, HELP_CONTENTS, 0);
    QPointer<QWidget> v = helpViewerWindow();
    ASSERT_TRUE(v);
    delete owner;
    EXPECT_TRUE(v.isNull());
    // The accessor must not hand back a pointer to the viewer that went with its owner.
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, HelpCommandShowsTheViewerAndUnloadClosesIt) {
    QWidget owner;
    // The Help menu command opens the help viewer parented to the owner and none of the four
    // information windows.
    d2_Help(&owner);
    ASSERT_NE(helpViewerWindow(), nullptr);
    EXPECT_EQ(helpViewerWindow()->parentWidget(), &owner);
    for (const char* n : {"siyouf", "setumeif", "versionf", "salesf"})
        EXPECT_EQ(infoWindow(QString::fromLatin1(n)), nullptr);
    // Unloading the information windows also closes the help viewer.
    unloadInfoWindows();
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, TheHelpPageHasItsTopicsAndEveryLinkLeadsToOne) {
    const QString html = helpPageText();
    ASSERT_FALSE(html.isEmpty());
    QWidget owner;
    ASSERT_NE(WinHelp(&owner, kHelp, HELP_CONTENTS, 0), 0);
    for (const char* topic : {"メニュー", "前提", "画面"}) EXPECT_TRUE(shownText().contains(QString::fromUtf8(topic)));
    QSet<QString> anchors;
    // Gathers the value of every name="..." attribute as the set of anchors that links may point
    // to.
    for (const auto& m : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(html)) anchors << m.captured(1);
    EXPECT_TRUE(anchors.contains(QStringLiteral("contents")));
    int links = 0;
    // The pattern also matches an empty href, which then fails the check because it does not start
    // with '#'.
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
        ++links;
        const QString link = m.captured(1);
        // mid(1) drops the leading '#' before the anchor lookup.
        EXPECT_TRUE(link.startsWith(QLatin1Char('#')) && anchors.contains(link.mid(1))) << link.toStdString();
    }
    EXPECT_GT(links, 5);
    // It names no picture or style sheet, which the viewer would not load.
    for (const char* other : {"<img", "<link", "@import", "src="}) EXPECT_FALSE(html.contains(QLatin1String(other)));
}

TEST_F(InfoWindowTest, HelpViewerIsPlacedBesideItsOwnerAndOnTheScreen) {
    // Frame margins of 4 left, 24 top, 4 right and 4 bottom around the viewer's size give the
    // frame rectangles that the cases expect.
    const QMargins frame(4, 24, 4, 4); // 608 x 548 with the viewer's 600 x 520 inside
    const struct {
        const char* name;
        QRect available, owner, place;
    } cases[] = {
        {"640x480, shrunk to the screen's height", {0, 0, 640, 480}, {0, 0, 640, 478}, {32, 0, 608, 480}},
        {"800x600", {0, 0, 800, 600}, {80, 60, 640, 478}, {120, 52, 608, 548}},
        {"1280x1024, where it opens", {0, 0, 1280, 1024}, {320, 273, 640, 478}, {360, 313, 608, 548}},
        {"owner near the bottom-right", {0, 0, 1280, 1024}, {1200, 1000, 640, 478}, {672, 476, 608, 548}},
        {"panel above, owner off the left", {0, 30, 1280, 994}, {-100, 0, 640, 478}, {0, 40, 608, 548}},
        {"second screen", {1280, 0, 1024, 768}, {2000, 100, 640, 478}, {1696, 140, 608, 548}},
        {"no owner: centred", {0, 0, 1280, 1024}, {}, {336, 238, 608, 548}},
        {"no screen known", {}, {2000, 100, 640, 478}, {2040, 140, 608, 548}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(helpViewerPlace(c.owner, kHelpViewerSize, frame, c.available), c.place) << c.name;
}

TEST_F(InfoWindowTest, HelpViewerOfAnOwnerNearTheScreensCornerStaysOnTheScreen) {
    QWidget owner;
    const QRect screen = owner.screen()->availableGeometry();
    // The owner is set so it reaches past the bottom-right of the real available area; it is never
    // shown, only its geometry counts.
    owner.setGeometry(screen.right() - 100, screen.bottom() - 60, 632, 430);
    WinHelp(&owner, kHelp, HELP_CONTENTS, 0);
    ASSERT_NE(helpViewerWindow(), nullptr);
    EXPECT_TRUE(screen.contains(helpViewerWindow()->frameGeometry()))
        << helpViewerWindow()->frameGeometry().x() << "," << helpViewerWindow()->frameGeometry().y();
}

TEST_F(InfoWindowTest, TheHelpFileSaysWhatResetKeeps) {
    const QString html = helpPageText();
    // The lazy group with DotMatchesEverythingOption spans line breaks but stops at the first
    // closing cell of the Reset row.
    const QRegularExpression row(QStringLiteral("<tr><td>ﾘｾｯﾄ\\(R\\)</td><td>(.*?)</td></tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    // Dropping newlines lets a phrase that the page wraps over two lines still match as one
    // string.
    const QString reset = row.match(html).captured(1).remove(QLatin1Char('\n'));
    ASSERT_FALSE(reset.isEmpty());
    // This wording must not appear in the Reset row.
    EXPECT_FALSE(reset.contains(QStringLiteral("まっさら")));
    // What Reset sets: the clock at day 1, 9:00, both panels at 0, an empty
    // list; and what it leaves as it is.
    for (const char* said : {"時計は１日目の９時０分に戻り", "当日成績と前日までの累計の欄はどれも 0 になります",
                             "大当りリストは空になり", "デジタルの図柄", "メインデジタル", "前提欄",
                             "ラッキータイムの案内", "ドル箱規制のお知らせ"})
        EXPECT_TRUE(reset.contains(QString::fromUtf8(said))) << said;
}
