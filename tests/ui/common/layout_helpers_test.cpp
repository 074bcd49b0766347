/*
 * Checks the screen-scaling helpers against the global TwipsX: font sizes, widget placement,
 * window centring and the text-box look. Each test that changes TwipsX sets it back to 15 at its
 * end, since the value is shared by every later test. EXPECT failures do not stop a test, so the
 * reset still runs.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include "core/screen_scale.h"
#include "support/qt_app.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"

namespace {

// At 12 twips a size is scaled by 12/15 and cut to its whole part: 8→6.4→6, 9→7.2→7, 10→8,
// 12→9.6→9, 14→11.2→11. At 15 twips every size stays as it is.
TEST(FontRule, ScalesByTheScreenAndTakesTheWholePart) {
    qtApp();
    const int sizes[] = {8, 9, 10, 12, 14};
    const int at12[] = {6, 7, 8, 9, 11};
    for (int i = 0; i < 5; ++i) {
        TwipsX = 15;
        EXPECT_EQ(scaledFontSize(sizes[i]), sizes[i]);
        TwipsX = 12;
        EXPECT_EQ(scaledFontSize(sizes[i]), at12[i]) << sizes[i];
    }
    TwipsX = 15;
}

TEST(LayoutHelpers, PlaceSetsSizeAndPlaceAndTheFontKeepsItsFace) {
    qtApp();
    TwipsX = 12;
    QWidget parent;
    QLabel label(&parent);
    QFont f(QStringLiteral("ＭＳ Ｐ明朝"));
    f.setBold(true);
    label.setFont(f);
    // The expected geometry shows the argument order: font size, width, height, x, y. A negative x
    // is kept as given.
    Ctl_PlaceFont(&label, 12, 50, 20, -3, 7);
    EXPECT_EQ(label.geometry(), QRect(-3, 7, 50, 20));
    EXPECT_EQ(label.font().pixelSize(), 15); // 9 points at 12 twips
    EXPECT_EQ(label.font().family(), QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_TRUE(label.font().bold());
    // Ctl_Place takes width, height, x, y, in the same order but without the font size.
    Ctl_Place(&label, 10, 11, 12, 13);
    EXPECT_EQ(label.geometry(), QRect(12, 13, 10, 11));
    TwipsX = 15;
}

// The expected place is half of the screen minus the frame size, using integer division.
TEST(FrmPlace, AWindowOfTheRightSizeIsOnlyCentred) {
    qtApp();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget w;
    w.resize(339, 434);
    Frm_Place(&w, 339, 434);
    EXPECT_EQ(w.size(), QSize(339, 434));
    EXPECT_EQ(w.x(), (screen.width() - w.frameGeometry().width()) / 2);
    EXPECT_EQ(w.y(), (screen.height() - w.frameGeometry().height()) / 2);
}

// No clamping happens: half of a negative spare space gives a negative x and y.
TEST(FrmPlace, AWindowLargerThanTheScreenGetsNegativePlaces) {
    qtApp();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget w;
    Frm_Place(&w, screen.width() + 200, screen.height() + 100);
    EXPECT_EQ(w.size(), QSize(screen.width() + 200, screen.height() + 100));
    EXPECT_LT(w.x(), 0);
    EXPECT_LT(w.y(), 0);
}

// A text box is a multi-line box showing one line: right-aligned from its
// top, like the label beside it, white and without a frame.
TEST(TextBox, ShowsItsLineRightAlignedFromTheTop) {
    qtApp();
    QWidget parent;
    QLineEdit* box = makeTextBox(&parent, QFont(), true);
    EXPECT_EQ(box->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_FALSE(box->hasFrame());
    EXPECT_TRUE(box->isReadOnly());
    // Base is the fill colour of the field behind the text.
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
}

} // namespace
