// The help viewer: where it looks for the help file, what it shows, and
// the help file itself.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <sys/stat.h>

#include "tests/ui/info/info_test_support.h"
#include "ui/info/help_viewer.h"

namespace {
const char* const kHelp = "TARVIX.HLP";

void writeHelp(const QString& folder, const QString& title) {
    QFile f(QDir(folder).filePath(QString::fromLatin1(kHelp)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                           "<body><a name=\"contents\"></a><h3>目次</h3><p>本文</p></body></html>")
                .arg(title)
                .toUtf8());
}

QString shownText() {
    QWidget* v = helpViewerWindow();
    auto* browser = v ? v->findChild<QTextBrowser*>() : nullptr;
    return browser ? browser->toPlainText() : QString();
}
} // namespace

TEST_F(InfoWindowTest, HelpFileIsFoundInTheFirstFolderThatHoldsIt) {
    QTemporaryDir a, b, empty;
    writeHelp(a.path(), QStringLiteral("A"));
    writeHelp(b.path(), QStringLiteral("B"));
    EXPECT_EQ(findHelpFile(QString::fromLatin1(kHelp), {empty.path(), b.path(), a.path()}),
              QDir(b.path()).filePath(QString::fromLatin1(kHelp)));
    EXPECT_TRUE(findHelpFile(QString::fromLatin1(kHelp), {empty.path()}).isEmpty());
    EXPECT_TRUE(findHelpFile(QString::fromLatin1(kHelp), {}).isEmpty());
    // Something by that name that cannot be read gives way to a readable
    // file further on, and is reported where there is none.
    QTemporaryDir odd;
    const QString pipe = QDir(odd.path()).filePath(QString::fromLatin1(kHelp));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(findHelpFile(QString::fromLatin1(kHelp), {odd.path(), b.path()}),
              QDir(b.path()).filePath(QString::fromLatin1(kHelp)));
    EXPECT_EQ(findHelpFile(QString::fromLatin1(kHelp), {empty.path(), odd.path()}), pipe);
    // Only a bare name, and only absolute folders: nothing resolves against
    // the current directory.
    EXPECT_TRUE(findHelpFile(QDir(a.path()).filePath(QString::fromLatin1(kHelp)), {empty.path()}).isEmpty());
    const QString saved = QDir::currentPath();
    QDir::setCurrent(a.path());
    EXPECT_TRUE(findHelpFile(QString::fromLatin1(kHelp), {QStringLiteral("."), QString()}).isEmpty());
    QDir::setCurrent(saved);
}

TEST_F(InfoWindowTest, HelpFoldersAreTheProgramsOwnNeverTheCurrentDirectory) {
    QTemporaryDir elsewhere;
    writeHelp(elsewhere.path(), QStringLiteral("cwd"));
    const QString saved = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    const QStringList folders = helpFolders();
    const QString found = findHelpFile(QString::fromLatin1(kHelp), folders);
    QDir::setCurrent(saved);
    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.first(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(folders.contains(QDir(elsewhere.path()).absolutePath()));
    EXPECT_FALSE(found.startsWith(QDir(elsewhere.path()).absolutePath()));
    for (const QString& f : folders) EXPECT_TRUE(QDir::isAbsolutePath(f)) << f.toStdString();
}

TEST_F(InfoWindowTest, HelpOpensAtItsContentsInAViewerOwnedByTheMainWindow) {
    QTemporaryDir dir;
    writeHelp(dir.path(), QStringLiteral("テストのヘルプ"));
    QWidget owner;
    EXPECT_NE(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()}), 0);
    QWidget* v = helpViewerWindow();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parentWidget(), &owner);
    EXPECT_TRUE(v->isWindow());
    EXPECT_EQ(v->windowTitle(), QStringLiteral("テストのヘルプ"));
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("目次")));
    // A second call reuses the one viewer, and reads the file afresh.
    writeHelp(dir.path(), QStringLiteral("改訂版"));
    EXPECT_NE(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()}), 0);
    EXPECT_EQ(helpViewerWindow(), v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("改訂版"));
    closeHelpViewer();
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, HelpViewerClosesWithItsOwner) {
    QTemporaryDir dir;
    writeHelp(dir.path(), QStringLiteral("x"));
    auto* owner = new QWidget;
    WinHelpIn(owner, kHelp, HELP_CONTENTS, {dir.path()});
    QPointer<QWidget> v = helpViewerWindow();
    ASSERT_TRUE(v);
    delete owner;
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, WithoutTheHelpFileTheViewerSaysSoAndNothingElseHappens) {
    QTemporaryDir empty;
    QWidget owner;
    EXPECT_EQ(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {empty.path()}), 0);
    EXPECT_TRUE(shownText().contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(shownText().contains(QString::fromLatin1(kHelp)));
    for (const char* n : {"siyouf", "setumeif", "versionf", "salesf"})
        EXPECT_EQ(infoWindow(QString::fromLatin1(n)), nullptr);
    // Once the file is there, the same viewer shows it.
    writeHelp(empty.path(), QStringLiteral("later"));
    EXPECT_NE(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {empty.path()}), 0);
    EXPECT_TRUE(shownText().startsWith(QStringLiteral("目次")));
}

TEST_F(InfoWindowTest, OnlyTheContentsCommandIsAnswered) {
    QTemporaryDir dir;
    writeHelp(dir.path(), QStringLiteral("x"));
    EXPECT_EQ(WinHelpIn(nullptr, kHelp, 1, {dir.path()}), 0);
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, HelpCommandAlwaysShowsTheViewerAndUnloadClosesIt) {
    QWidget owner;
    d2_Help(&owner); // found beside the program or not, the viewer answers
    ASSERT_NE(helpViewerWindow(), nullptr);
    EXPECT_EQ(helpViewerWindow()->parentWidget(), &owner);
    unloadInfoWindows();
    EXPECT_EQ(helpViewerWindow(), nullptr);
}

TEST_F(InfoWindowTest, TheHelpFileOpensAtItsContentsAndEveryLinkLeadsToATopic) {
    const QString path = sourceHelpFile();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    QWidget owner;
    ASSERT_NE(WinHelpIn(&owner, kHelp, HELP_CONTENTS, {QFileInfo(path).absolutePath()}), 0);
    EXPECT_FALSE(helpViewerWindow()->windowTitle().isEmpty());
    EXPECT_TRUE(shownText().contains(QStringLiteral("目次")));
    for (const char* topic : {"メニュー", "前提", "画面"}) EXPECT_TRUE(shownText().contains(QString::fromUtf8(topic)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QSet<QString> anchors;
    for (const auto& m : QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(html)) anchors << m.captured(1);
    EXPECT_TRUE(anchors.contains(QStringLiteral("contents")));
    int links = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_GT(links, 5);
}

TEST_F(InfoWindowTest, HelpViewerIsPlacedBesideItsOwnerAndOnTheScreen) {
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
    QTemporaryDir dir;
    writeHelp(dir.path(), QStringLiteral("x"));
    QWidget owner;
    const QRect screen = owner.screen()->availableGeometry();
    owner.setGeometry(screen.right() - 100, screen.bottom() - 60, 632, 430);
    WinHelpIn(&owner, kHelp, HELP_CONTENTS, {dir.path()});
    ASSERT_NE(helpViewerWindow(), nullptr);
    EXPECT_TRUE(screen.contains(helpViewerWindow()->frameGeometry()))
        << helpViewerWindow()->frameGeometry().x() << "," << helpViewerWindow()->frameGeometry().y();
}

TEST_F(InfoWindowTest, TheHelpFileSaysWhatResetKeeps) {
    QFile f(sourceHelpFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const QRegularExpression row(QStringLiteral("<tr><td>ﾘｾｯﾄ\\(R\\)</td><td>(.*?)</td></tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QString reset = row.match(html).captured(1).remove(QLatin1Char('\n'));
    ASSERT_FALSE(reset.isEmpty());
    EXPECT_FALSE(reset.contains(QStringLiteral("まっさら")));
    // What Reset sets: the clock at day 1, 9:00, both panels at 0, an empty
    // list; and what it leaves as it is.
    for (const char* said : {"時計は１日目の９時０分に戻り", "当日成績と前日までの累計の欄はどれも 0 になります",
                             "大当りリストは空になり", "デジタルの図柄", "メインデジタル", "前提欄",
                             "ラッキータイムの案内", "ドル箱規制のお知らせ"})
        EXPECT_TRUE(reset.contains(QString::fromUtf8(said))) << said;
}
