#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "core/screen_scale.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "ui/common/qt_message_box.h"
#include "ui/info/help_viewer.h"
#include "ui/info/info_windows.h"
#include "ui/main/form_digi.h"
#include "ui/premises/zenteif_window.h"

namespace {

// Expects every text of the window in layout pixels: a font left in points
// would be sized at the screen's own dots per inch, which the layout's
// boxes do not follow.
void expectSizedInLayoutPixels(QWidget* window) {
    ASSERT_NE(window, nullptr);
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* c : all) {
        EXPECT_GT(c->font().pixelSize(), 0) << window->objectName().toStdString() << ": "
                                           << c->metaObject()->className() << " "
                                           << c->objectName().toStdString();
    }
}

// The windows the program opens on the screen the tests run on (these
// tests run again at other dots per inch): the main window with its menus,
// the premises dialog, an information window, the help viewer and a
// message box, each at the scale the main window's Load took.
TEST(ScreenStartUp, EveryWindowSizesItsTextsAtTheScaleTaken) {
    qtApp();
    ScriptedRandom random;
    FormDigi w(random);
    w.show();
    EXPECT_EQ(QApplication::font().pixelSize(), fontPixelSize(9, TwipsX)) << "the menus' and boxes' font";
    expectSizedInLayoutPixels(&w);
    showZenteif();
    expectSizedInLayoutPixels(zenteifWindow());
    showSetumeif();
    expectSizedInLayoutPixels(infoWindow(QStringLiteral("setumeif")));
    // The help viewer, with the page the program carries.
    WinHelp(&w, "TARVIX.HLP", HELP_CONTENTS, 0);
    expectSizedInLayoutPixels(helpViewerWindow());

    bool seen = false;
    int looks = 0;
    std::function<void()> whenOpen = [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                seen = true;
                expectSizedInLayoutPixels(box);
                box->done(0);
                return;
            }
        }
        if (++looks < 1000) QTimer::singleShot(0, &w, whenOpen);
    };
    QTimer::singleShot(0, &w, whenOpen);
    QtMessageBox(&w).show({"エラー番号 = 6", "エラー", MbButtons::Ok, MbIcon::None, MbResult::Ok, "", 0});
    EXPECT_TRUE(seen);
    unloadZenteif();
    unloadInfoWindows();
}

} // namespace
