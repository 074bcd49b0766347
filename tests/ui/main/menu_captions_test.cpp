#include <gtest/gtest.h>

#include <QFontInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <map>

#include "core/screen_scale.h"
#include "support/drawn_text.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "ui/main/form_digi.h"

namespace {

QString withoutMarks(QString caption) { return caption.remove(u'&'); }

// The letters that follow an access mark, in order.
QString markedLetters(const QString& caption) {
    QString letters;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption.at(i) == u'&') letters += caption.at(++i);
    return letters;
}

struct ShownCaption {
    QString text;       // every run of the item, left to right
    QString underlined; // the runs drawn underlined
    int pixelSize = 0;  // of the font its first run is drawn in
};

// Draws the menu (or the menu bar) as it shows and gathers what each of its
// items draws. A disabled item is drawn twice, its etching a pixel lower:
// the upper one counts.
template <class Menu> std::map<QAction*, ShownCaption> drawnCaptions(Menu* menu) {
    DrawnTextRecorder recorder(menu->size());
    menu->render(&recorder);
    std::map<QAction*, std::vector<DrawnRun>> runs;
    for (const DrawnRun& run : recorder.runs)
        if (QAction* item = menu->actionAt(run.at.toPoint() - QPoint(0, 2))) // above the baseline
            runs[item].push_back(run);
    std::map<QAction*, ShownCaption> shown;
    for (auto& [item, itemRuns] : runs) {
        std::sort(itemRuns.begin(), itemRuns.end(), [](const DrawnRun& a, const DrawnRun& b) {
            return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
        });
        shown[item].pixelSize = QFontInfo(itemRuns.front().font).pixelSize();
        for (const DrawnRun& run : itemRuns) {
            if (run.at.y() != itemRuns.front().at.y()) break;
            shown[item].text += run.text;
            if (run.underlined) shown[item].underlined += run.text;
        }
    }
    return shown;
}

// Every caption of every menu shows whole with both of its marked letters
// underlined, and the first of them is the key that picks the item. The
// captions are drawn in the program's 9-point face at the scale the window
// takes, not at the screen's own dots per inch, so that the menu bar is as
// wide as designed.
TEST(MainMenus, EveryCaptionShowsWholeWithItsAccessLettersUnderlined) {
    qtApp();
    ScriptedRandom random;
    FormDigi w(random);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    std::map<QAction*, ShownCaption> shown = drawnCaptions(w.menuBar());
    for (QAction* title : w.menuBar()->actions()) {
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(w.mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        shown.merge(drawnCaptions(menu));
        menu->hide();
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                EXPECT_EQ(shown.count(item), 1u) << item->objectName().toStdString();
            }
        }
        EXPECT_EQ(shown.count(title), 1u) << menu->objectName().toStdString();
    }
    for (const auto& [item, caption] : shown) {
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(caption.text.toStdString(), withoutMarks(item->text()).toStdString());
        EXPECT_EQ(caption.pixelSize, fontPixelSize(9, TwipsX));
        const QString marked = markedLetters(item->text());
        EXPECT_EQ(caption.underlined.toStdString(), marked.toStdString());
        const QString key = QKeySequence::mnemonic(item->text()).toString();
        EXPECT_EQ(("Alt+" + marked.left(1)).toStdString(), key.toStdString());
    }
}

} // namespace
