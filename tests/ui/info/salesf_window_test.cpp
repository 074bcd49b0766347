// The author's-programs window: layout, list, pictures and the race.
#include <QImage>
#include <QLabel>
#include <cmath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "tests/support/scripted_random.h"
#include "tests/ui/info/info_test_support.h"
#include "ui/common/pictures.h"
#include "ui/info/salesf_window.h"

namespace {
// Opens or raises the window with the given random source, then fetches it from the registry; the
// dynamic_cast gives null if the window is missing or of another type.
SalesfWindow* openSalesf(RandomSource& random) {
    showSalesf(random);
    return dynamic_cast<SalesfWindow*>(infoWindow(QStringLiteral("salesf")));
}

// Object names follow the design's indexed style, such as "Label1(3)".
QString rowName(int i) { return QStringLiteral("Label1(%1)").arg(i); }

QLabel* row(QWidget* w, int i) { return w->findChild<QLabel*>(rowName(i)); }

// Row 14 is the heading at 8; rows 0 to 9 sit at 32 + 16i, so row 9 is at 176; rows 10 to 13 sit
// one line lower at 48 + 16i, so row 10 is at 208, leaving a blank line.
int rowTop(int i) { return i == 14 ? 8 : i <= 9 ? 32 + 16 * i : 48 + 16 * i; }
} // namespace

class SalesfLayout : public InfoWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SalesfLayout, EveryControlHasItsPlaceSizeAndScaledFont) {
    const int twips = GetParam();
    useTwips(static_cast<int16_t>(twips));
    ScriptedRandom random;
    SalesfWindow* w = openSalesf(random);
    ASSERT_NE(w, nullptr);
    // The client size is the same at 15 and at 12 twips; only fonts follow the scale.
    EXPECT_EQ(w->size(), QSize(490, 380));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("作者ソフト紹介"));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint) << "an ordinary resizable frame";
    // Unlike the text windows, this frame can be resized.
    EXPECT_NE(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0, 192, 192));
    QWidget* panel = control(w, "Picture1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(24, 24, 441, 329));
    for (int i = 0; i <= 14; ++i) {
        SCOPED_TRACE(i);
        QLabel* l = row(w, i);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->geometry(), QRect(16, rowTop(i), 420, 17));
        // The design size is scaled in integer steps: at 12 twips 10 * 12 / 15 = 8 points, then
        // turned into pixels for that scale.
        EXPECT_EQ(l->font().pixelSize(), fontPixelSize(10 * twips / 15, twips));
        EXPECT_EQ(l->font().family(), kFacePGothic);
        // Rows 0, 10 and 14 are bold, and only the heading row 14 is centred.
        EXPECT_EQ(l->font().bold(), i == 0 || i == 10 || i == 14);
        EXPECT_EQ(bool(l->alignment() & Qt::AlignHCenter), i == 14);
    }
    for (int i = 0; i < 4; ++i) {
        QWidget* c = control(w, QStringLiteral("ImageSensyu(%1)").arg(i).toLatin1().constData());
        ASSERT_NE(c, nullptr);
        // Each cyclist starts 32 px further left and 8 px higher: cyclist 0 at (296, 296), cyclist
        // 3 at (200, 272).
        EXPECT_EQ(c->geometry(), QRect(296 - 32 * i, 296 - 8 * i, 32, 32));
    }
    auto* ok = control<QPushButton>(w, "Command1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(352, 280, 65, 33));
    EXPECT_EQ(ok->font().pixelSize(), fontPixelSize(12 * twips / 15, twips));
    EXPECT_EQ(ok->text().toStdString(), "ＯＫ！");
    EXPECT_EQ(w->timer().interval(), 100);
    // A 100 ms timer that is already running right after the window is shown.
    EXPECT_TRUE(w->timer().isActive()) << "runs from the moment the window is loaded";
}

INSTANTIATE_TEST_SUITE_P(Twips, SalesfLayout, ::testing::Values(15, 12));

TEST_F(InfoWindowTest, SalesListKeepsItsHeadingPrefixesAndIndents) {
    ScriptedRandom random;
    SalesfWindow* w = openSalesf(random);
    ASSERT_NE(w, nullptr);
    // Row text as UTF-8, so it compares directly with the literal prefixes.
    auto t = [&](int i) { return row(w, i)->text().toStdString(); };
    EXPECT_EQ(t(14), "（作者ソフト紹介）");
    // U+3000, the ideographic space used for indents.
    const std::string sp = "\u3000";
    const struct { int row; std::string start; } starts[] = {
        {0, "１．"},
        {1, sp + "①"}, {2, sp + sp + "掲載場所："}, {3, sp + sp + "内　　　容："},
        {4, sp + "②"}, {5, sp + sp + "掲載場所："}, {6, sp + sp + "内　　　容："},
        {7, sp + "③"}, {8, sp + sp + "掲載場所："}, {9, sp + sp + "内　　　容："},
        {10, "２．"}, {12, sp + sp + "掲載場所："}, {13, "     内　　　容："},
    };
    // rfind(prefix, 0) == 0 is a starts-with test; row 13 is indented with five ASCII spaces, not
    // ideographic ones.
    for (const auto& s : starts) EXPECT_EQ(t(s.row).rfind(s.start, 0), 0u) << "row " << s.row << ": " << t(s.row);
    // The remark of row 11 is indented by exactly one ideographic space.
    EXPECT_EQ(t(11).rfind(sp, 0), 0u);
    EXPECT_NE(t(11).rfind(sp + sp, 0), 0u);
    // The indents are exact: nothing beyond them is a further blank.
    for (int i : {1, 4, 7}) EXPECT_NE(t(i).rfind(sp + sp, 0), 0u) << i;
    for (int i : {2, 3, 5, 6, 8, 9, 12}) EXPECT_NE(t(i).rfind(sp + sp + sp, 0), 0u) << i;
    for (int i : {0, 10}) EXPECT_NE(t(i).rfind(sp, 0), 0u) << i;
}

TEST_F(InfoWindowTest, OkButtonStandsInFrontOfTheCyclistsAndHigherIndicesRideInFront) {
    ScriptedRandom random;
    SalesfWindow* w = openSalesf(random);
    ASSERT_NE(w, nullptr);
    QWidget* ok = control(w, "Command1");
    // In Qt later siblings are drawn over earlier ones, so the order in this list is the stacking
    // order.
    const QObjectList& order = ok->parentWidget()->children();
    int previous = -1;
    for (int i = 0; i < 4; ++i) {
        QWidget* c = control(w, QStringLiteral("ImageSensyu(%1)").arg(i).toLatin1().constData());
        ASSERT_EQ(c->parentWidget(), ok->parentWidget());
        EXPECT_GT(order.indexOf(c), previous);
        previous = order.indexOf(c);
    }
    // The OK button comes after every cyclist, so it is drawn over them.
    EXPECT_GT(order.indexOf(ok), previous);
}

TEST_F(InfoWindowTest, TimerTickMovesTheCyclistsWithTheSharedRandomSource) {
    useTwips(12);
    // The first four values serve the first tick, one per cyclist in index order; the next four
    // serve the second.
    ScriptedRandom random({0.0f, 0.3f, 0.6f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f});
    SalesfWindow* w = openSalesf(random);
    ASSERT_NE(w, nullptr);
    w->Timer1_Timer();
    EXPECT_EQ(random.mixings, 1);
    EXPECT_EQ(random.draws, 4);
    // At 12 twips a value r moves a cyclist 200 * r / 12 px: 5 px for 0.3, 10 px for 0.6 and 15 px
    // for 0.9, computed in float to match exactly.
    const float first[4] = {296.0f, 264.0f - 200.0f * 0.3f / 12.0f, 232.0f - 200.0f * 0.6f / 12.0f,
                            200.0f - 200.0f * 0.9f / 12.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w->race().left[i], first[i]);
        QWidget* c = control(w, QStringLiteral("ImageSensyu(%1)").arg(i).toLatin1().constData());
        // The widget goes to the floor of the float position, and its top stays in its lane.
        EXPECT_EQ(c->pos(), QPoint(static_cast<int>(std::floor(first[i])), 296 - 8 * i)) << "no Top changes";
    }
    w->Timer1_Timer();
    EXPECT_EQ(random.mixings, 2);
    EXPECT_EQ(random.draws, 8);
}

TEST_F(InfoWindowTest, ReopeningAfterOkRestartsTheRaceButShowingAgainLeavesItRunning) {
    ScriptedRandom random;
    // Every draw gives 0.9, so the first tick surely moves each cyclist.
    random.setFallback(0.9f);
    SalesfWindow* w = openSalesf(random);
    ASSERT_NE(w, nullptr);
    w->Timer1_Timer();
    const auto moved = w->race().left;
    // Showing while the window is open reuses it and keeps the race where it is.
    showSalesf(random);
    EXPECT_EQ(infoWindow(QStringLiteral("salesf")), w);
    EXPECT_EQ(w->race().left, moved) << "the race goes on where it is";
    QPointer<QWidget> old = w;
    // OK closes the window, which stops the timer; the window is deleted once the deferred deletes
    // run.
    control<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(w->timer().isActive()) << "the timer stops with the window";
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    SalesfWindow* again = openSalesf(random);
    ASSERT_NE(again, nullptr);
    // A freshly loaded window starts the race again from the start positions.
    EXPECT_EQ(again->race().left, (std::array<float, 4>{296, 264, 232, 200}));
    const QRect screen = again->screen()->geometry();
    EXPECT_NEAR(again->frameGeometry().center().x(), screen.center().x(), 1);
}

TEST_F(InfoWindowTest, ResizingTheWindowMovesNoControl) {
    ScriptedRandom random;
    SalesfWindow* w = openSalesf(random);
    ASSERT_NE(w, nullptr);
    // Controls keep their design places; no layout moves them when the window grows.
    w->resize(700, 600);
    EXPECT_EQ(control(w, "Picture1")->geometry(), QRect(24, 24, 441, 329));
    EXPECT_EQ(control(w, "Command1")->geometry(), QRect(352, 280, 65, 33));
}

TEST(InfoPictures, EveryPictureIs32By32) {
    // A plain TEST has no fixture, so it needs the application made here before any picture is
    // built.
    ensureQtApp();
    for (const char* name : {"sales_apple", "sales_apple_half", "sales_banana", "sales_peach", "cyclist_0",
                             "cyclist_1", "cyclist_2", "cyclist_3"}) {
        EXPECT_EQ(pictureSize(QString::fromLatin1(name)), QSize(32, 32)) << name;
        const QImage image = Picture(QString::fromLatin1(name)).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32)) << name;
        // Pixel (0, 31), the bottom-left corner, must be fully transparent.
        EXPECT_EQ(image.pixelColor(0, 31).alpha(), 0) << name << ": a transparent ground";
    }
}
