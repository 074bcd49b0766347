/*
 * Exercises the premises dialog: its layout and font sizes at 15 and 12 twips a pixel, the items
 * and designed texts of its ten combo boxes, tab order, single-window showing, centring, and what
 * OK and closing do to the global Zentei record. Each test starts at 15 twips with Zentei set to
 * otherPremises. Message boxes are routed into a RecordingBoxes, so failed checks can be read back
 * instead of blocking. Windows are reached through showZenteif and zenteifWindow, or built
 * directly when a test needs a given scale. Teardown unloads the window and drains deferred
 * deletes, so no dialog survives into the next test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScreen>

#include "core/screen_scale.h"
#include "core/zentei_settings.h"
#include "support/recording_boxes.h"
#include "ui/common/fonts.h"
#include "ui/premises/zenteif.h"
#include "ui/premises/zenteif_window.h"

namespace {

// The statics keep argc, argv and the one QApplication alive for the whole process. Font
// substitutions are installed once, right after the application is made.
void ensureApp() {
    static int argc = 1;
    static char name[] = "test_ui_premises";
    static char* argv[] = {name, nullptr};
    static QApplication* app = nullptr;
    if (!app) {
        app = new QApplication(argc, argv);
        installFontSubstitutions();
    }
}

// Lets closed windows delete themselves.
void settle() {
    // Posted DeferredDelete events are sent first, so a window scheduled for deletion is gone
    // before openDialogs counts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// topLevelWidgets also lists hidden windows, so a closed dialog still counts here until settle has
// run.
int openDialogs() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<Zenteif*>(w)) ++n;
    return n;
}

QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

// Texts are read in boxes() order, the same order as kDesigned and the lists in ListsInTheirOrder.
QStringList designedTexts(const Zenteif& w) {
    QStringList list;
    for (const QComboBox* box : w.boxes()) list << box->currentText();
    return list;
}

// The leading blanks are part of each text. ListsInTheirOrder checks that each entry is one of its
// own box's items.
const QStringList kDesigned = {"  331.5", "     4", "     9", "   30", "   10",
                               " 2.27",   " 30000", "確変後無制限", "9:00-10:00", " ４箱"};

// Every compared field uses exact equality, so any value OK writes, even a near one, shows as a
// difference.
bool same(const ZenteiSettings& a, const ZenteiSettings& b) {
    return a.kakuritu == b.kakuritu && a.kakuhenritu == b.kakuhenritu && a.limiter == b.limiter &&
           a.kaiten == b.kaiten && a.playjikan == b.playjikan && a.kankin == b.kankin &&
           a.giveup == b.giveup && a.eigyo == b.eigyo && a.timeservice == b.timeservice &&
           a.hakokisei == b.hakokisei;
}

// Four fields are set apart from the defaults. Comparing Zentei with this record tells whether OK
// stored the defaults, or whether closing stored nothing.
ZenteiSettings otherPremises() {
    ZenteiSettings z = ZenteiSettings::defaults();
    z.kakuritu = 99.0f;
    z.limiter = 999.0f;
    z.eigyo = 1;
    z.hakokisei = 6;
    return z;
}

class ZenteifTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApp();
        // The scale must be set before any window is built; FontsFollowTheScreenScale shows the
        // fonts take their pixel sizes from it.
        TwipsX = TwipsY = 15;
        Zentei = otherPremises();
        setZenteifMessageBoxes(&boxes);
    }
    // The window is unloaded and deleted before the recorder is detached, so nothing it does on
    // the way out reaches a null box.
    void TearDown() override {
        unloadZenteif();
        settle();
        setZenteifMessageBoxes(nullptr);
    }
    // The result is null if no window is open or the open one is not a Zenteif.
    Zenteif* open() {
        showZenteif();
        return dynamic_cast<Zenteif*>(zenteifWindow());
    }
    RecordingBoxes boxes;
};

} // namespace

TEST_F(ZenteifTest, LayoutAndDesignedTexts) {
    Zenteif* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "前提入力");
    EXPECT_EQ(w->size(), QSize(339, 434));
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 192, 192));
    EXPECT_EQ(w->Picture1->geometry(), QRect(24, 16, 289, 393));

    const char* const labels[] = {"大当たり確率 (1/?)", "確変率 (1/?)", "最高継続回数（リミッター）",
                                  "千円あたり回転率", "一日あたりﾌﾟﾚｲ時間", "換金率（円／個）",
                                  "ｷﾞﾌﾞｱｯﾌﾟ金額", "営業形態", "ﾗｯｷｰﾀｲﾑｻｰﾋﾞｽ",
                                  "ﾄﾞﾙ箱規制（2,500個/箱）"};
    const int labelWidths[] = {153, 153, 153, 153, 153, 153, 153, 97, 97, 145};
    for (int i = 0; i < 10; ++i) {
        const QLabel* l = w->labelzentei[i];
        EXPECT_EQ(l->text(), QString::fromUtf8(labels[i])) << i;
        // Rows sit 32 pixels apart from y 24; row 9, for example, lands at 24 + 32 * 9 = 312, the
        // same y as its box.
        EXPECT_EQ(l->geometry(), QRect(40, 24 + 32 * i, labelWidths[i], 21)) << i;
        EXPECT_EQ(l->font().pixelSize(), fontPixelSize(10, 15)) << i;
        EXPECT_EQ(l->font().family(), kFacePGothic) << i;
    }
    const QPoint boxPlaces[] = {{191, 24},  {191, 56},  {191, 88},  {191, 120}, {191, 152},
                                {191, 184}, {191, 216}, {136, 248}, {136, 280}, {176, 312}};
    const int boxWidths[] = {65, 65, 65, 65, 65, 65, 65, 120, 121, 81};
    const auto all = w->boxes();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(all[i]->pos(), boxPlaces[i]) << i;
        EXPECT_EQ(all[i]->width(), boxWidths[i]) << i;
        EXPECT_EQ(all[i]->font().pixelSize(), fontPixelSize(10, 15)) << i;
        EXPECT_TRUE(all[i]->isEditable()) << i;
        // The boxes are children of the picture's inner widget, not of the window itself.
        EXPECT_EQ(all[i]->parentWidget(), w->Picture1->inside()) << i;
    }
    EXPECT_EQ(designedTexts(*w), kDesigned);
    EXPECT_EQ(w->Image1->geometry(), QRect(40, 344, 32, 32));
    EXPECT_EQ(w->Image1->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(w->okbutton->text(), "ＯＫ！");
    EXPECT_EQ(w->okbutton->geometry(), QRect(184, 344, 73, 33));
    EXPECT_EQ(w->okbutton->font().pixelSize(), fontPixelSize(14, 15));
}

TEST_F(ZenteifTest, ListsInTheirOrder) {
    Zenteif* w = open();
    QStringList kaiten;
    for (int n = 10; n <= 50; ++n) kaiten << QStringLiteral("   %1").arg(n);
    const QStringList lists[] = {
        {"    1", "    3", "    5", "   10", "   20", "   30", "   40", "   50", "  100", "  150",
         "  200", "  250", "  300", "  331.5", "  350", "  400", "  450", "  500"},
        {"     1", "     2", "     3", "     4", "     5", "     6", "     7", "     8"},
        {"     5", "     6", "     7", "     8", "     9", "    10", "無制限"},
        kaiten,
        {"    1", "    2", "    3", "    4", "    5", "    6", "    7", "    8", "    9", "   10",
         "   11", "   12", "   13", "   14"},
        {" 2.00", " 2.10", " 2.20", " 2.27", " 2.30", " 2.40", " 2.50", " 2.60", " 2.70",
         " 2.80", " 2.90", " 3.00", " 3.10", " 3.20", " 3.30", " 3.40", " 3.50", " 4.00"},
        {"  5000", " 10000", " 20000", " 25000", " 30000", " 35000", " 40000", " 45000", " 50000",
         "無制限"},
        {"確変中持玉", "オール無制限", "確変後無制限"},
        {"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"},
        {"規制なし", " ３箱", " ４箱", " ５箱", " ６箱", " ７箱"},
    };
    int total = 0;
    const auto all = w->boxes();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(items(all[i]), lists[i]) << i;
        EXPECT_TRUE(lists[i].contains(kDesigned[i])) << i;
        total += all[i]->count();
    }
    // 18 + 8 + 7 + 41 + 14 + 18 + 10 + 3 + 4 + 6 = 129 items across the ten boxes.
    EXPECT_EQ(total, 129);
    // Picking an item puts its exact text, blanks and all, into the box.
    w->entkankin->setCurrentIndex(17);
    // Index 17 is the last of the 18 exchange-rate items.
    EXPECT_EQ(w->entkankin->currentText(), " 4.00");
}

// At 12 twips the window and box geometry keep their pixel values, and only the fonts change: 10
// points become 8 and 14 become 11.
TEST_F(ZenteifTest, FontsFollowTheScreenScale) {
    TwipsX = TwipsY = 12;
    Zenteif w(&boxes);
    EXPECT_EQ(w.size(), QSize(339, 434));
    EXPECT_EQ(w.labelzentei[3]->font().pixelSize(), fontPixelSize(8, 12));
    EXPECT_EQ(w.enthakokisei->font().pixelSize(), fontPixelSize(8, 12));
    EXPECT_EQ(w.okbutton->font().pixelSize(), fontPixelSize(11, 12));
    EXPECT_EQ(w.enthakokisei->geometry().topLeft(), QPoint(176, 312));
    EXPECT_EQ(w.enthakokisei->width(), 81);
}

TEST_F(ZenteifTest, EveryCaptionShowsWholeLeftOfTheBoxThatCoversItsLabelsEnd) {
    for (int16_t twips : {15, 12}) {
        TwipsX = TwipsY = twips;
        Zenteif w(&boxes);
        const auto all = w.boxes();
        for (int i = 0; i < 10; ++i) {
            const QLabel* l = w.labelzentei[i];
            // Room for a caption is the gap from the label's left edge to its box's left edge,
            // less the frame on both sides. For row 0 that is 191 - 40 = 151 minus the frames.
            const double open = all[i]->x() - l->x() - 2 * l->frameWidth();
            EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), open)
                << "row " << i << " at " << twips;
            EXPECT_EQ(l->font().pixelSize(), fontPixelSize(twips == 15 ? 10 : 8, twips)) << i;
            EXPECT_EQ(l->width(), i == 7 || i == 8 ? 97 : i == 9 ? 145 : 153) << i;
        }
    }
}

TEST_F(ZenteifTest, FocusStartsOnThePictureAndGoesRoundInItsOrder) {
    Zenteif* w = open();
    QApplication::setActiveWindow(w);
    // Focus starts on Picture1, not on the first box.
    EXPECT_EQ(w->focusWidget(), w->Picture1);
    const QWidget* const order[] = {w->entlimiter, w->enthakokisei, w->okbutton, w->entgiveup,
                                    w->enteigyo, w->entkakuhenritu, w->enttimeservice,
                                    w->entkaiten, w->entjikan, w->entkankin, w->entkakuritu,
                                    w->Picture1};
    for (const QWidget* expected : order) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // Each tab goes to whatever widget holds the focus now, so one step that goes astray
        // misplaces every later comparison.
        QApplication::sendEvent(w->focusWidget(), &tab);
        const QWidget* got = w->focusWidget();
        // An editable box takes the focus in its line edit.
        if (got && got->parentWidget() && dynamic_cast<const QComboBox*>(got->parentWidget()))
            got = got->parentWidget();
        EXPECT_EQ(got, expected) << expected->objectName().toStdString();
    }
}

TEST_F(ZenteifTest, AtMostOneWindowAndShowingAgainKeepsItsTexts) {
    Zenteif* w = open();
    w->entkaiten->setEditText(QStringLiteral("77"));
    // Showing again returns the same window. It keeps the typed "77", and the 41 items for 10 to
    // 50 are not added twice.
    EXPECT_EQ(open(), w);
    EXPECT_EQ(open(), w);
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_EQ(w->entkaiten->currentText(), "77");
    EXPECT_EQ(w->entkaiten->count(), 41);
}

void expectCentred(const QWidget* w) {
    const QRect screen = w->screen()->geometry();
    const QRect frame = w->frameGeometry();
    // The frame geometry's centre is used, title bar included, with one pixel allowed for odd
    // sizes.
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), screen.center().y(), 1);
}

TEST_F(ZenteifTest, CentredWhenLoadedButNotWhenOnlyBroughtForward) {
    Zenteif* w = open();
    expectCentred(w);
    w->move(w->pos() + QPoint(41, 17));
    const QPoint moved = w->pos();
    EXPECT_EQ(open(), w);
    EXPECT_EQ(w->pos(), moved) << "an open window stays where the user put it";
    unloadZenteif();
    settle();
    // Only a window built anew after an unload is centred again.
    expectCentred(open());
}

TEST_F(ZenteifTest, ClosingDiscardsTheWindowAndReopeningShowsTheDesignedTexts) {
    for (int how = 0; how < 2; ++how) {
        Zenteif* w = open();
        w->entkakuritu->setEditText(QStringLiteral("5"));
        // Both ways clear zenteifWindow() at once. The widget itself lingers until settle runs,
        // which is why openDialogs is checked after it.
        if (how == 0) unloadZenteif(); // the main window's Unload
        else w->close();               // the window's close box
        EXPECT_EQ(zenteifWindow(), nullptr);
        settle();
        EXPECT_EQ(openDialogs(), 0);
        Zenteif* again = open();
        EXPECT_EQ(designedTexts(*again), kDesigned);
        // 18 items means a fresh window: the typed "5" is gone and the list was not filled twice.
        EXPECT_EQ(again->entkakuritu->count(), 18);
        EXPECT_TRUE(same(Zentei, otherPremises())); // closing stores nothing
        unloadZenteif();
        settle();
    }
}

TEST_F(ZenteifTest, OkWithTheDesignedTextsStoresTheDefaultsAndUnloads) {
    Zenteif* w = open();
    w->okbutton->click();
    // No message is recorded: every designed text passes the checks.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(same(Zentei, ZenteiSettings::defaults()));
    EXPECT_EQ(zenteifWindow(), nullptr);
    settle();
    EXPECT_EQ(openDialogs(), 0);
    // Other values accepted: the next showing still has the designed texts.
    Zentei = otherPremises();
    // The designed texts come from the window, not from Zentei, so a changed record does not show
    // in the boxes.
    EXPECT_EQ(designedTexts(*open()), kDesigned);
}

TEST_F(ZenteifTest, FailedChecksKeepTheWindowAndTheRecord) {
    Zenteif* w = open();
    w->entkakuritu->setEditText(QString());
    w->entgiveup->setCurrentIndex(9); // 無制限
    w->okbutton->click();
    // An empty probability gives two messages in turn, first the demand for a number and then the
    // probability error. The window stays open and Zentei is not written.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "大当り確率は数字を入力して下さい。");
    EXPECT_EQ(boxes.shown[1].text, "確率入力エラーです。");
    EXPECT_EQ(w->errflag(), 1);
    EXPECT_EQ(zenteifWindow(), w);
    // The unlimited item is rewritten in the box as 9999999 even though OK failed.
    EXPECT_EQ(w->entgiveup->currentText(), "9999999");
    EXPECT_TRUE(same(Zentei, otherPremises()));
    // Mended, the same window accepts: 無制限 was taken as 9999999.
    w->entkakuritu->setEditText(QStringLiteral("100"));
    w->okbutton->click();
    // No new message is added, so the second OK passed its checks and stored the mended values.
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(Zentei.kakuritu, 100.0f);
    EXPECT_EQ(Zentei.giveup, 9999999.0f);
    EXPECT_EQ(zenteifWindow(), nullptr);
}

TEST_F(ZenteifTest, NumberBeyondASingleIsReportedAndTheWindowStays) {
    Zenteif* w = open();
    // Forty nines exceed the largest float, about 3.4e38. The record must stay untouched and one
    // error box must be recorded while the window stays shown.
    w->entkakuritu->setEditText(QString(40, QChar('9')));
    w->okbutton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "エラー");
    EXPECT_TRUE(QString::fromStdString(boxes.shown[0].text).startsWith("エラー番号 =  6、"));
    EXPECT_EQ(zenteifWindow(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(same(Zentei, otherPremises()));
}
