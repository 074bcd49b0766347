/*
 * Checks that, under a locale whose decimal mark is a comma, the premises dialog's OK writes 331.5
 * and 2.27 into the shared premises, and that a started run then shows them in boxes 0 and 5 with
 * a point.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/zentei_settings.h"
#include "support/comma_locale.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "support/stepped_clock.h"
#include "ui/main/form_digi.h"
#include "ui/premises/zenteif_window.h"

namespace {

// Assumes the control named "zentei(i)" is a QLineEdit.
QString boxText(FormDigi& w, int i) {
    return static_cast<QLineEdit*>(w.control(QStringLiteral("zentei(%1)").arg(i)))->text();
}

TEST(CommaLocaleWindow, DesignedPremisesGoThroughTheDialogAndShowWithTheirPoint) {
    qtApp();
    CommaLocale comma;
    // Skips rather than fails where the comma locale cannot be set, with comma.why as the reason.
    if (!comma.ready()) GTEST_SKIP() << comma.why;
    ScriptedRandom random;
    FormDigi w(random, steppedClock());
    w.show();
    // Both premises start at 1.0, so the expectations after OK can only pass if the dialog wrote
    // them.
    Zentei.kakuritu = Zentei.kankin = 1.0f;
    w.menuItem("a2")->trigger();
    QWidget* dialog = zenteifWindow();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("okbutton"))->click();
    // Flushes deferred deletes so the closed dialog is gone before the run starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Zentei.kakuritu, 331.5f);
    EXPECT_EQ(Zentei.kankin, 2.27f);
    w.menuItem("a3")->trigger();
    EXPECT_EQ(boxText(w, 0), QStringLiteral("331.5"));
    EXPECT_EQ(boxText(w, 5), QStringLiteral("2.27"));
    w.menuItem("a4")->trigger();
    // Zentei is shared across tests, so the defaults go back.
    Zentei = ZenteiSettings::defaults();
}

} // namespace
