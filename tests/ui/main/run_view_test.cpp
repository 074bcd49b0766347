#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <limits>

#include "core/zentei_settings.h"
#include "play/form_digi_model.h"
#include "support/qt_app.h"
#include "support/stepped_clock.h"
#include "ui/common/qt_message_box.h"
#include "ui/main/form_digi.h"
#include "ui/main/graph_canvas.h"

namespace {

QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

template <class W> W* widget(FormDigi& w, const QString& name) { return static_cast<W*>(w.control(name)); }

std::string boxText(FormDigi& w, const char* name, int i) {
    return us(widget<QLineEdit>(w, indexed(name, i))->text());
}

std::vector<std::string> linesOf(QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(us(list->item(i)->text()));
    return lines;
}

std::vector<std::string> itemsOf(QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i) items.push_back(us(combo->itemText(i)));
    return items;
}

template <std::size_t N>
void expectBoxes(FormDigi& w, const char* name, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(boxText(w, name, static_cast<int>(i)), texts[i]) << name << i;
}

// Every panel, menu item and timer of the window against the model.
void expectShowsTheModel(FormDigi& w) {
    const Controls& c = w.model().s.controls;
    const PanelControls& p = c.panels;
    expectBoxes(w, "jikan", p.jikan);
    expectBoxes(w, "zentei", p.zentei);
    expectBoxes(w, "hyouji", p.hyouji);
    expectBoxes(w, "rhyouji", p.rhyouji);
    EXPECT_EQ(linesOf(widget<QListWidget>(w, "rireki")), p.rireki.lines);
    EXPECT_EQ(linesOf(widget<QListWidget>(w, "rireki2")), p.rireki2.lines);
    auto* combo = widget<QComboBox>(w, "ComboRireki");
    EXPECT_EQ(itemsOf(combo), p.ComboRireki.lines);
    EXPECT_EQ(combo->currentIndex(), p.ComboRireki.listIndex);
    EXPECT_EQ(us(combo->currentText()), p.ComboRirekiText);
    const std::pair<const char*, bool> shown[] = {
        {"PicRireki2", p.PicRireki2Visible}, {"picruikei", p.picruikeiVisible},
        {"picgraph(2)", p.picgraph2.visible}, {"PicTimeService", p.PicTimeServiceVisible},
        {"Pichakokisei", p.PichakokiseiVisible}, {"fuda(0)", p.fudaVisible[0]}, {"fuda(1)", p.fudaVisible[1]}};
    for (const auto& [name, on] : shown) EXPECT_EQ(!w.control(QLatin1String(name))->isHidden(), on) << name;
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(!w.control(indexed("imgdorubako", n))->isHidden(), p.imgdorubakoVisible[n]) << n;
    EXPECT_TRUE(widget<GraphCanvas>(w, "picgraph(1).canvas")->shows(p.picgraph1));
    EXPECT_TRUE(widget<GraphCanvas>(w, "picgraph(2).canvas")->shows(p.picgraph2));
    const MenuControls& m = c.menus;
    const std::pair<const char*, bool> menus[] = {{"a2", m.a2}, {"a3", m.a3}, {"a4", m.a4},
                                                  {"b2", m.b2}, {"b3", m.b3}, {"c2", m.c2},
                                                  {"c3", m.c3}, {"e2", m.e2}, {"e3", m.e3}};
    for (const auto& [name, on] : menus) EXPECT_EQ(w.menuItem(name)->isEnabled(), on) << name;
    const int intervals[] = {c.timers.Timer1, c.timers.Timer2, c.timers.Timer3};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(w.timer(n).isActive(), intervals[n - 1] > 0) << n;
        if (intervals[n - 1] > 0) {
            EXPECT_EQ(w.timer(n).interval(), intervals[n - 1]) << n;
        }
    }
}

// The main window in a display-off run, its timers' events called one by
// one; the give-up amount of 1 yen ends a day every spin or two. The seed and
// the clock are fixed, so that a run takes the same path every time.
struct DisplayOffWindow {
    QApplication& app = qtApp();
    SeededRandom random{31337};
    FormDigi w{random, steppedClock()};

    ~DisplayOffWindow() { Zentei = ZenteiSettings::defaults(); }

    void start(float giveup = 1) {
        w.menuItem("b3")->trigger();
        w.model().zentei.giveup = giveup;
        w.menuItem("a3")->trigger();
    }
    const DayState& day() { return w.model().s.day; }
    // One spin: the draw and the booking.
    void spin() {
        w.timerTick(1);
        w.timerTick(3);
    }
    void spinToTheNextDay() {
        const float today = day().nissuu;
        while (day().nissuu == today) spin();
    }
};

struct DisplayOffRun : ::testing::Test, DisplayOffWindow {};

// What a run leaves behind: every text of the panels, the lists, the totals,
// and the next value of its random source.
std::vector<std::string> traceOf(DisplayOffWindow& run) {
    const FormDigiState& s = run.w.model().s;
    const PanelControls& p = s.controls.panels;
    std::vector<std::string> trace(p.hyouji.begin(), p.hyouji.end());
    trace.insert(trace.end(), p.rhyouji.begin(), p.rhyouji.end());
    trace.insert(trace.end(), p.jikan.begin(), p.jikan.end());
    for (const ListControl* list : {&p.rireki, &p.ComboRireki})
        trace.insert(trace.end(), list->lines.begin(), list->lines.end());
    trace.push_back(std::to_string(s.day.soukaitensuu) + " " + std::to_string(s.totals.rsyuusi));
    trace.push_back(std::to_string(run.random.next()));
    return trace;
}

// A failing run can be replayed: two windows of the same seed and clock take
// the same path through thousands of display-off timer events.
TEST(DisplayOffReplay, TheSameSeedAndClockTakeTheSamePath) {
    const auto runOnce = [] {
        DisplayOffWindow run;
        run.start(3000);
        for (int i = 0; i < 3000; ++i) run.spin();
        return traceOf(run);
    };
    const std::vector<std::string> first = runOnce();
    EXPECT_EQ(runOnce(), first);
}

TEST_F(DisplayOffRun, SpinsWaitForTheFrameThatShowsThemAll) {
    start(30000);
    w.refresh();
    const std::string before = boxText(w, "hyouji", 0);
    for (int i = 0; i < 5; ++i) spin();
    EXPECT_TRUE(w.refreshPending());
    EXPECT_EQ(boxText(w, "hyouji", 0), before);
    EXPECT_EQ(w.model().s.controls.panels.hyouji[0], "5");
    w.refresh();
    EXPECT_FALSE(w.refreshPending());
    expectShowsTheModel(w);
}

TEST_F(DisplayOffRun, ResetStopsTheRunAndShowsItsStateAtOnce) {
    start();
    for (int i = 0; i < 40; ++i) spin();
    ASSERT_TRUE(w.refreshPending());
    w.menuItem("a4")->trigger();
    EXPECT_FALSE(w.refreshPending());
    expectShowsTheModel(w);
}

TEST_F(DisplayOffRun, ADayEndInTheHistoryViewShowsAtOnce) {
    start();
    w.menuItem("e2")->trigger();
    for (int i = 0; i < 3; ++i) spinToTheNextDay();
    auto* combo = widget<QComboBox>(w, "ComboRireki");
    combo->setEditText(QStringLiteral("2")); // the user types a day
    ASSERT_EQ(w.model().s.controls.panels.ComboRirekiText, "2");
    spinToTheNextDay();
    EXPECT_FALSE(w.refreshPending());
    EXPECT_EQ(combo->currentText(), QString());
    expectShowsTheModel(w);
}

TEST_F(DisplayOffRun, AMessageBoxOpensOverTheModelsState) {
    start(30000);
    for (int i = 0; i < 30; ++i) spin();
    ASSERT_TRUE(w.refreshPending());
    // The next jackpot or day end cannot store its record.
    w.model().s.rireki.RirekiKensuu = -3;
    w.model().zentei.giveup = 1;
    bool seen = false;
    int looks = 0;
    std::function<void()> whenOpen = [&] {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<QMessageBox*>(top)) box = static_cast<QMessageBox*>(top);
        if (!box) {
            if (++looks < 1000) QTimer::singleShot(0, &w, whenOpen);
            return;
        }
        seen = true;
        expectShowsTheModel(w);
        box->done(0);
        // The day may hold more jackpots before it ends, each with its box.
        looks = 0;
        QTimer::singleShot(0, &w, whenOpen);
    };
    QTimer::singleShot(0, &w, whenOpen);
    spinToTheNextDay();
    EXPECT_TRUE(seen);
}

// Premises that overflow every booking: the failed booking is tried again at
// the next event, a millisecond after its box closed, so the timers hold off
// after it, and for as long as a menu is open, so Reset and Quit can be
// reached.
TEST_F(DisplayOffRun, AFailedBookingHoldsTheTimersOffWhileAMenuCanBeReached) {
    int closed = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                box->done(0);
                ++closed;
            }
    });
    closer.start(0);
    start();
    w.model().zentei.kaiten = std::numeric_limits<float>::denorm_min();
    spin();
    ASSERT_EQ(closed, 1);
    const float spins = day().soukaitensuu;
    for (int i = 0; i < 100; ++i) spin();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(day().soukaitensuu, spins);

    auto* run = qobject_cast<QMenu*>(w.menuItem("a4")->parent());
    ASSERT_NE(run, nullptr);
    run->popup(QPoint(0, 0));
    w.respite().stop();
    spin();
    EXPECT_EQ(closed, 1) << "the open menu holds the timers off";
    run->close();
    spin();
    EXPECT_EQ(closed, 2) << "the cause stays, and so does the failure";
    EXPECT_TRUE(w.respite().isActive());
    w.menuItem("a4")->trigger();
    EXPECT_FALSE(w.timer(3).isActive());
}

// A run of short days past the wrap of the history table, shown once a frame
// and for a while not at all: the chooser takes the model's changes, or all
// of its days where it fell too far behind.
TEST_F(DisplayOffRun, TheChooserFollowsTheModelPastTheWrap) {
    start();
    w.menuItem("e2")->trigger();
    auto* combo = widget<QComboBox>(w, "ComboRireki");
    const auto& items = w.model().s.controls.panels.ComboRireki.lines;
    int spins = 0;
    while (w.model().s.rireki.RirekiLoop == 0 || day().nissuu < 10300) {
        spin();
        if (day().nissuu == 1000) w.menuItem("e3")->trigger();
        if (day().nissuu == 9000) w.menuItem("e2")->trigger();
        const bool blind = day().nissuu > 3000 && day().nissuu < 6000;
        if (++spins % 8 == 0 && !blind) w.refresh();
        if (spins % 4001 == 0) {
            w.refresh();
            ASSERT_EQ(itemsOf(combo), items) << "day " << day().nissuu;
        }
    }
    w.refresh();
    EXPECT_EQ(itemsOf(combo), items);
    expectShowsTheModel(w);
}

// The clock boxes take typing; each step that writes them shows the model's
// text again, also where it is the text written before.
TEST_F(DisplayOffRun, TypingInAClockBoxLastsUntilTheModelWritesTheBox) {
    auto* dayBox = widget<QLineEdit>(w, "jikan(0)");
    w.menuItem("a3")->trigger();
    w.menuItem("a4")->trigger();
    ASSERT_EQ(dayBox->text(), QStringLiteral("1"));
    dayBox->setText(QStringLiteral("1gs"));
    w.menuItem("b3")->trigger();
    w.menuItem("a3")->trigger(); // Start writes no clock box
    EXPECT_EQ(dayBox->text(), QStringLiteral("1gs"));
    w.menuItem("a4")->trigger();
    EXPECT_EQ(dayBox->text(), QStringLiteral("1"));
    dayBox->setText(QStringLiteral("1gs"));
    w.menuItem("a3")->trigger();
    spin();
    w.refresh();
    EXPECT_EQ(dayBox->text(), QStringLiteral("1"));
}

} // namespace
