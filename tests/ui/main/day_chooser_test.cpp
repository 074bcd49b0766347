#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/screen_scale.h"
#include "core/zentei_settings.h"
#include "play/form_digi_model.h"
#include "play/history.h"
#include "support/drawn_text.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "support/stepped_clock.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/main/day_chooser.h"
#include "ui/main/form_digi.h"

namespace {

class DayChooserList : public ::testing::TestWithParam<int> {};

// From day 1,000 on the items are wider than the box: the open list shows
// every item whole, at either screen scale, and the box keeps its size.
TEST_P(DayChooserList, ShowsEveryItemWhole) {
    qtApp();
    overrideScreenTwips(static_cast<int16_t>(GetParam()));
    ScriptedRandom random;
    FormDigi w(random);
    overrideScreenTwips(0);
    w.show();
    FormDigiModel& m = w.model();
    for (float day : {1.0f, 7.0f, 10.0f, 99.0f, 100.0f, 999.0f, 1000.0f, 1068.0f, 4444.0f, 9999.0f,
                      10000.0f, 32767.0f, 32768.0f, 88888.0f, 100000.0f, 1234567.0f}) {
        m.s.day.nissuu = day;
        rireki_count(m, 1);
    }
    w.menuItem("e2")->trigger();
    auto* chooser = static_cast<DayChooser*>(w.control(QStringLiteral("ComboRireki")));
    ASSERT_EQ(chooser->count(), 16);
    chooser->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* list = chooser->view();
    ASSERT_TRUE(list->isVisible());
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    option.fontMetrics = QFontMetrics(option.font);
    for (int i = 0; i < chooser->count(); ++i) {
        const int needs = list->itemDelegate()->sizeHint(option, chooser->model()->index(i, 0)).width();
        EXPECT_GE(list->viewport()->width(), needs) << chooser->itemText(i).toStdString();
    }
    EXPECT_GT(list->width(), chooser->width());
    chooser->hidePopup();
    EXPECT_EQ(chooser->width(), 65);
}

INSTANTIATE_TEST_SUITE_P(Scales, DayChooserList, ::testing::Values(15, 12));

// The rows of items that a list draws, top to bottom.
std::vector<std::string> drawnRows(QAbstractItemView* list) {
    QWidget* port = list->viewport();
    DrawnTextRecorder recorder(port->size());
    port->render(&recorder);
    std::map<qreal, std::string> rows;
    for (const DrawnRun& run : recorder.runs) {
        EXPECT_GE(run.at.x(), 0) << us(run.text);
        EXPECT_LE(run.at.x() + QFontMetricsF(run.font).horizontalAdvance(run.text), port->width()) << us(run.text);
        rows[run.at.y()] += us(run.text);
    }
    std::vector<std::string> texts;
    for (const auto& [y, text] : rows) texts.push_back(text);
    return texts;
}

std::string trimmed(const std::string& s) { return us(qs(s).trimmed()); }

// A display-off run whose every spin ends a day, its timers' events called
// one by one, with the history view open.
struct ShortDaysRun {
    ShortDaysRun() {
        w.show();
        w.menuItem("b3")->trigger();
        m.zentei.playjikan = 0.0000001f;
        w.menuItem("a3")->trigger();
        w.menuItem("e2")->trigger();
    }
    ~ShortDaysRun() { Zentei = ZenteiSettings::defaults(); }

    void spin() {
        w.timerTick(1);
        w.timerTick(3);
    }
    void spinToTheNextDay() {
        const float today = m.s.day.nissuu;
        while (m.s.day.nissuu == today) spin();
    }
    // The chooser's list, open.
    QAbstractItemView* openList() {
        chooser->showPopup();
        QCoreApplication::processEvents();
        return chooser->view();
    }
    const std::vector<std::string>& days() const { return m.s.controls.panels.ComboRireki.lines; }
    QModelIndex row(int i) const { return chooser->model()->index(i, 0); }

    QApplication& app = qtApp();
    SeededRandom random{2024};
    FormDigi w{random, steppedClock()};
    FormDigiModel& m = w.model();
    DayChooser* chooser = static_cast<DayChooser*>(w.control(QStringLiteral("ComboRireki")));
};

// The rows that an open list shows: the days from its top row on, each
// whole, as many as it has room for.
void expectShowsTheDaysInSight(ShortDaysRun& run, QAbstractItemView* list, int inSight) {
    const std::vector<std::string> drawn = drawnRows(list);
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    ASSERT_TRUE(top.isValid());
    const auto rows = static_cast<std::size_t>(std::min<int>(inSight, run.chooser->count() - top.row()));
    ASSERT_GE(drawn.size(), rows);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(trimmed(drawn[i]), trimmed(run.days()[top.row() + i])) << "row " << i;
}

// Where the user has scrolled the open list to before the run goes on.
enum class Scrolled { ToTheFirstDay, ToTheNewestDays, ToTheMiddle, ToTheLastPage };

std::string nameOf(const ::testing::TestParamInfo<Scrolled>& info) {
    const char* const names[] = {"ToTheFirstDay", "ToTheNewestDays", "ToTheMiddle", "ToTheLastPage"};
    return names[static_cast<int>(info.param)];
}

class DayChooserOpenList : public ::testing::TestWithParam<Scrolled> {};

// The table has wrapped, so each day end puts a new day in and takes the
// oldest out, where the new days meet the oldest ones in the list. After a day end the window may paint before any timer runs
// again, and what it paints then is the days in sight, whole; the day at the
// top of the list and the day the user moved to with the keys stay where
// they are while days come and go elsewhere.
TEST_P(DayChooserOpenList, ShowsItsDaysWhereTheUserScrolledAsDaysComeAndGo) {
    ShortDaysRun run;
    while (run.m.s.rireki.RirekiLoop == 0) run.spin();
    for (int n = 0; n < 500; ++n) run.spinToTheNextDay();
    QAbstractItemView* list = run.openList();
    ASSERT_TRUE(list->isVisible());
    const std::vector<std::string>& days = run.days();
    ASSERT_GT(days.size(), 9000u);
    int newest = 0;
    for (int i = 0; i < static_cast<int>(days.size()); ++i)
        if (std::stof(days[i]) > std::stof(days[newest])) newest = i;
    ASSERT_GE(newest, 400); // the new days lie before the oldest
    switch (GetParam()) {
    case Scrolled::ToTheFirstDay: list->scrollTo(run.row(0), QAbstractItemView::PositionAtTop); break;
    case Scrolled::ToTheNewestDays: list->scrollTo(run.row(newest - 2), QAbstractItemView::PositionAtTop); break;
    case Scrolled::ToTheMiddle: list->scrollTo(run.row(5000), QAbstractItemView::PositionAtTop); break;
    case Scrolled::ToTheLastPage:
        list->scrollTo(run.row(run.chooser->count() - 1), QAbstractItemView::PositionAtBottom);
        break;
    }
    QCoreApplication::processEvents();
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    ASSERT_TRUE(top.isValid());
    const std::string topDay = days[static_cast<std::size_t>(top.row())];
    const int inSight = list->viewport()->height() / list->visualRect(top).height();
    ASSERT_GE(inSight, 5);
    list->setCurrentIndex(top);
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex().row(), top.row() + 1);
    const QString pickedDay = list->currentIndex().data().toString();
    for (int n = 0; n < 200; ++n) {
        run.spinToTheNextDay();
        // The paint that the day end asked for, before any timer.
        QCoreApplication::sendPostedEvents();
        SCOPED_TRACE("day end " + std::to_string(n));
        expectShowsTheDaysInSight(run, list, inSight);
        if (HasFatalFailure()) return;
        ASSERT_EQ(days[static_cast<std::size_t>(list->indexAt(QPoint(1, 1)).row())], topDay);
        ASSERT_EQ(list->currentIndex().data().toString(), pickedDay);
    }
}

INSTANTIATE_TEST_SUITE_P(Run, DayChooserOpenList,
                         ::testing::Values(Scrolled::ToTheFirstDay, Scrolled::ToTheNewestDays,
                                           Scrolled::ToTheMiddle, Scrolled::ToTheLastPage),
                         nameOf);

// Days of a digit more than any that the list opened with come in while it
// is open: the list widens for them, and they show whole at its end.
TEST(DayChooserOpenListGrowing, ShowsDaysOfMoreDigitsThanItOpenedWithWhole) {
    ShortDaysRun run;
    while (run.m.s.day.nissuu < 990) run.spin();
    QAbstractItemView* list = run.openList();
    ASSERT_TRUE(list->isVisible());
    const int inSight = list->viewport()->height() / list->visualRect(run.row(0)).height();
    while (run.m.s.day.nissuu <= 1010) run.spinToTheNextDay();
    list->scrollTo(run.row(run.chooser->count() - 1), QAbstractItemView::PositionAtBottom);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(run.days().back(), "   1010 ");
    expectShowsTheDaysInSight(run, list, inSight);
}

} // namespace
