/*
 * Drives the main window through its menus and checks what each step leaves behind: captions and
 * enabled states at load, the timers that Start runs and Reset stops, Alt-letter menu picks, the
 * display toggle, which windows closing takes down, and premises from the dialog reaching the next
 * run. Menu items are reached by object name through menuItem, controls through control, and
 * timers by number. Zentei is global and shared by every test, so the tests that change it set its
 * defaults again at their end.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "core/zentei_settings.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "support/stepped_clock.h"
#include "ui/info/info_windows.h"
#include "ui/info/help_viewer.h"
#include "ui/main/form_digi.h"
#include "ui/premises/zenteif_window.h"

namespace {

// Windows of a scripted random source; those that start a run also take a
// fixed clock.
struct MainWindowTest : ::testing::Test {
    // Every test needs the Qt application before it builds any widget.
    MainWindowTest() { qtApp(); }
    ScriptedRandom random;
    // Only windows that start a run are given this clock.
    FormDigi::ClockReading clock = steppedClock();
};

bool enabled(const FormDigi& w, const char* item) { return w.menuItem(item)->isEnabled(); }

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndStartStates) {
    FormDigi w(random);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ﾀｰｳﾞｨｸｽｼﾐｭﾚｰｼｮﾝ"));
    QStringList titles;
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"実行(&G&ｷ)", "ﾃﾞｼﾞﾀﾙ(&D&ｼ)", "累計(&K&ﾉ)", "履歴(&R&ｽ)", "ﾍﾙﾌﾟ(&H&ｸ)"}));
    // Each entry holds an object name, its caption and whether it is enabled at load; in each
    // show/hide pair exactly one item starts enabled.
    const std::tuple<const char*, const char*, bool> items[] = {
        {"a2", "前提(&Z&ﾂ)", true},   {"a3", "ｽﾀｰﾄ(&S&ﾄ)", true},      {"a4", "ﾘｾｯﾄ(&R&ｽ)", false},
        {"a5", "終了(&Q&ﾀ)", true},   {"b2", "表示(&O&ﾗ)", false},      {"b3", "非表示(&C&ｿ)", true},
        {"c2", "表示(&O&ﾗ)", true},   {"c3", "非表示(&C&ｿ)", false},    {"e2", "表示(&O&ﾗ)", true},
        {"e3", "非表示(&C&ｿ)", false}, {"d2", "ﾍﾙﾌﾟ(&H&ｸ)", true},       {"d3", "使い方(&T&ｶ)", true},
        {"d4", "ﾀｰｳﾞｨｸｽについて(&P&ｾ)", true}, {"d7", "作者ｿﾌﾄ紹介(&E&ｲ)", true},
        {"d6", "ﾊﾞｰｼﾞｮﾝ情報(&A&ﾁ)", true},
    };
    for (const auto& [name, caption, on] : items) {
        // Asserts first so that a missing item stops the loop instead of dereferencing null.
        ASSERT_NE(w.menuItem(name), nullptr) << name;
        EXPECT_EQ(w.menuItem(name)->text(), QString::fromUtf8(caption)) << name;
        EXPECT_EQ(enabled(w, name), on) << name;
    }
}

TEST_F(MainWindowTest, LoadLeavesNoRunGoingWithTheDefaultsAndTheIdleLook) {
    // Value-initialised settings, so the expectations below show what the window's load puts into
    // Zentei.
    Zentei = ZenteiSettings{};
    FormDigi w(random);
    // Timers 1 to 3 all exist but none runs until Start.
    for (int n : {1, 2, 3}) EXPECT_FALSE(w.timer(n).isActive()) << n;
    const FormDigiState& s = w.model().s;
    EXPECT_EQ(s.spin.digijoutai[1], Joutai_Taiki);
    EXPECT_EQ(s.spin.digijoutai[0], 0);
    EXPECT_EQ(Zentei.kakuritu, 331.5f);
    EXPECT_EQ(Zentei.kankin, 2.27f);
    EXPECT_EQ(Zentei.hakokisei, 3);
    for (const char* hidden :
         {"PicRireki2", "picruikei", "picgraph(2)", "PicReach(0)", "PicReach(1)", "PicReach(2)", "PicReach(10)",
          "PicReach(12)", "PicOatari", "PicOatariBox(1)", "PicTimeService", "Pichakokisei", "fuda(0)", "fuda(1)",
          "imgdorubako(1)", "imgdorubako(40)"})
        EXPECT_TRUE(w.control(QString::fromLatin1(hidden))->isHidden()) << hidden;
    for (const char* shown : {"PictureDigi", "picrireki", "pictennai", "piczentei", "pichyouji", "picgraph(1)",
                              "PicOatariBox(0)", "MainDigi", "Image_Reach_0(3)"})
        EXPECT_FALSE(w.control(QString::fromLatin1(shown))->isHidden()) << shown;
    EXPECT_EQ(static_cast<QLabel*>(w.control(QStringLiteral("MainDigi")))->text(), QStringLiteral("1 2 3"));
}

TEST_F(MainWindowTest, StartRunsTheTimersAndResetStopsThem) {
    FormDigi w(random, clock);
    w.menuItem("a3")->trigger();
    EXPECT_TRUE(w.timer(1).isActive());
    EXPECT_EQ(w.timer(1).interval(), 1);
    EXPECT_EQ(w.timer(2).interval(), 10);
    EXPECT_EQ(w.timer(3).interval(), 1);
    // During a run the premises and Start items are off and only Reset is on.
    EXPECT_FALSE(enabled(w, "a2"));
    EXPECT_FALSE(enabled(w, "a3"));
    EXPECT_TRUE(enabled(w, "a4"));
    w.menuItem("a4")->trigger();
    for (int n : {1, 2, 3}) EXPECT_FALSE(w.timer(n).isActive()) << n; // Interval 0 stops, never spins
    EXPECT_TRUE(enabled(w, "a3"));
    EXPECT_FALSE(enabled(w, "a4"));
}

TEST_F(MainWindowTest, TheRomanLetterOpensTheMenuAndPicksTheItem) {
    struct Case {
        Qt::Key title;
        const char* menu;
        Qt::Key item;
        std::function<bool(FormDigi&)> picked;
    };
    // Alt+G opens menu a1, where S starts a run; Alt+H opens menu d1, where P opens the "setumeif"
    // info window.
    const Case cases[] = {
        {Qt::Key_G, "a1", Qt::Key_S, [](FormDigi& w) { return w.timer(1).isActive(); }},
        {Qt::Key_H, "d1", Qt::Key_P, [](FormDigi&) { return infoWindow(QStringLiteral("setumeif")) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        FormDigi w(random, clock);
        w.show();
        // Key events only reach a window that is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::keyClick(&w, c.title, Qt::AltModifier);
        QMenu* menu = w.findChild<QMenu*>(QString::fromLatin1(c.menu));
        ASSERT_NE(menu, nullptr);
        // The menu opens asynchronously, so this waits up to 2000 ms for it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        QTest::keyClick(menu, c.item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.picked(w); }, 2000));
        // Stops the run and unloads the info windows so that the next case starts from a clean
        // state.
        w.menuItem("a4")->trigger();
        unloadInfoWindows();
    }
}

TEST_F(MainWindowTest, DisplayMenuKeepsExactlyOneItemEnabled) {
    FormDigi w(random);
    w.menuItem("b3")->trigger();
    EXPECT_TRUE(enabled(w, "b2"));
    EXPECT_FALSE(enabled(w, "b3"));
    // digijoutai[0] is 1 while the display is hidden and 0 while it is shown.
    EXPECT_EQ(w.model().s.spin.digijoutai[0], 1);
    w.menuItem("b2")->trigger();
    EXPECT_FALSE(enabled(w, "b2"));
    EXPECT_TRUE(enabled(w, "b3"));
    EXPECT_EQ(w.model().s.spin.digijoutai[0], 0);
}

} // namespace

namespace {

TEST_F(MainWindowTest, ClosingTheMainWindowClosesThePremisesDialog) {
    auto* w = new FormDigi(random);
    w->show();
    w->menuItem("a2")->trigger();
    ASSERT_NE(zenteifWindow(), nullptr);
    EXPECT_TRUE(zenteifWindow()->isVisible());
    w->close();
    // Runs the deferred deletes; the dialog must then be gone along with the closed main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zenteifWindow(), nullptr);
    delete w;
}

TEST_F(MainWindowTest, ClosingWhenNothingElseWasOpenedOpensNothing) {
    FormDigi w(random);
    w.show();
    w.close();
    EXPECT_EQ(zenteifWindow(), nullptr);
    // Closing must leave no top-level window visible, so it opens no other window.
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
}

} // namespace

namespace {

TEST_F(MainWindowTest, HelpWindowsOpenDuringARunWithoutStoppingIt) {
    auto* w = new FormDigi(random, clock);
    w->show();
    w->menuItem("a3")->trigger();
    for (const char* item : {"d2", "d3", "d4", "d6", "d7"}) {
        EXPECT_TRUE(w->menuItem(item)->isEnabled()) << item;
        w->menuItem(item)->trigger();
        // Opening each help window leaves all three timers running.
        for (int n : {1, 2, 3}) EXPECT_TRUE(w->timer(n).isActive()) << item;
    }
    ASSERT_NE(helpViewerWindow(), nullptr);
    // The help viewer is a child of the main window, which is why closing the main window hides it
    // as well.
    EXPECT_EQ(helpViewerWindow()->parentWidget(), w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->windowTitle().toStdString();
    delete w;
}

} // namespace

namespace {

TEST_F(MainWindowTest, AnAcceptedPremisesOkShowsInTheNextStart) {
    FormDigi w(random, clock);
    w.show();
    w.menuItem("a2")->trigger();
    QWidget* dialog = zenteifWindow();
    ASSERT_NE(dialog, nullptr);
    auto* limiter = dialog->findChild<QComboBox*>(QStringLiteral("entlimiter"));
    auto* kakuritu = dialog->findChild<QComboBox*>(QStringLiteral("entkakuritu"));
    ASSERT_TRUE(limiter && kakuritu);
    // Edit texts typed into the limiter and kakuritu combo boxes, then accepted with OK.
    limiter->setEditText(QStringLiteral("50"));
    kakuritu->setEditText(QStringLiteral("99.9"));
    dialog->findChild<QPushButton*>(QStringLiteral("okbutton"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zenteifWindow(), nullptr);
    w.menuItem("a3")->trigger();
    // A run shows the kakuritu text in panel 0 and the limiter text in panel 2.
    EXPECT_EQ(w.model().s.controls.panels.zentei[0], "99.9");
    EXPECT_EQ(w.model().s.controls.panels.zentei[2], "50");
    EXPECT_EQ(static_cast<QLineEdit*>(w.control(QStringLiteral("zentei(2)")))->text(), QStringLiteral("50"));
    w.menuItem("a4")->trigger();
    Zentei = ZenteiSettings::defaults();
}

} // namespace
