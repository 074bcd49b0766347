#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QStyleOptionViewItem>

#include "core/screen_scale.h"
#include "play/form_digi_model.h"
#include "play/history.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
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

} // namespace
