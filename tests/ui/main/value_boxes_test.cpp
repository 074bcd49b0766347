#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "support/drawn_text.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "ui/common/controls.h"
#include "ui/main/form_digi.h"

namespace {

// How a value box shows a text: as any text box shows one that fits; drawn
// closer, whole; or from its start, cut at the right.
enum class Shown { AsItIs, Closer, FromItsStart };

struct Case {
    const char* group; // the model's texts of the boxes, and the boxes' names
    int index;
    const char* text;
    Shown shown;
};

const char* const kHuge = "-1,000,000,000,000,000,000,000,000,000,000,000";
const char* const kLongDecimal = "0.00000000000000000000000000000000000000000001401298";

// Run at 15 and at 12 twips a pixel: ordinary values, values a little too
// wide for their box, and values far too wide for any box.
const Case kCases[] = {
    {"hyouji", 10, "-12,345", Shown::AsItIs},
    {"rhyouji", 9, "1,234,567", Shown::AsItIs},
    {"zentei", 0, "331.5", Shown::AsItIs},
    {"jikan", 0, "123", Shown::AsItIs},
    {"jikan", 1, "9", Shown::AsItIs},
    {"hyouji", 10, "-1,234,567,890", Shown::Closer},
    {"rhyouji", 9, "-12,345,678,901", Shown::Closer},
    {"rhyouji", 1, "12,345,678,901", Shown::Closer},
    {"zentei", 3, "0.0000123", Shown::Closer},
    {"jikan", 0, "-123456", Shown::Closer},
    {"hyouji", 9, kHuge, Shown::FromItsStart},
    {"hyouji", 10, kHuge, Shown::FromItsStart},
    {"rhyouji", 9, kHuge, Shown::FromItsStart},
    {"zentei", 3, kLongDecimal, Shown::FromItsStart},
    {"zentei", 7, kLongDecimal, Shown::FromItsStart},
    {"jikan", 0, "123456789012", Shown::FromItsStart},
    {"jikan", 2, "-12345", Shown::FromItsStart},
    {"jikan", 2, "7", Shown::AsItIs},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.group << "(" << c.index << ") \"" << c.text << '"'; }

std::string& modelText(PanelControls& p, const std::string& group, int i) {
    if (group == "jikan") return p.jikan.at(i);
    if (group == "zentei") return p.zentei.at(i);
    if (group == "hyouji") return p.hyouji.at(i);
    return p.rhyouji.at(i);
}

std::vector<DrawnRun> drawnRuns(QWidget* w) {
    DrawnTextRecorder recorder(w->size());
    w->render(&recorder);
    std::sort(recorder.runs.begin(), recorder.runs.end(),
              [](const DrawnRun& a, const DrawnRun& b) { return a.at.x() < b.at.x(); });
    return recorder.runs;
}

double rightEnd(const DrawnRun& run) { return run.at.x() + QFontMetricsF(run.font).horizontalAdvance(run.text); }

bool whole(const std::vector<DrawnRun>& runs, const QWidget* box) {
    return runs.front().at.x() >= 0 && rightEnd(runs.back()) <= box->width();
}

// The panel around a box, blacked out where the box lies.
QImage aroundTheBox(QLineEdit* box) {
    QImage image = box->parentWidget()->grab().toImage();
    QPainter(&image).fillRect(box->geometry(), Qt::black);
    return image;
}

struct ValueBoxes : ::testing::TestWithParam<Case> {
    ValueBoxes() { qtApp(); }
    ScriptedRandom random;
};

// The model's text stays whole in the box; only the drawing changes, and
// never beyond the box. Each value follows one far too wide for the box.
TEST_P(ValueBoxes, AValueShowsItsStartAndStaysInItsBox) {
    const Case& c = GetParam();
    FormDigi w(random);
    w.show();
    auto* box = static_cast<QLineEdit*>(w.control(QStringLiteral("%1(%2)").arg(c.group).arg(c.index)));
    ASSERT_NE(box, nullptr);
    const QImage emptyAround = aroundTheBox(box);
    std::string& modelBox = modelText(w.model().s.controls.panels, c.group, c.index);
    modelBox = kHuge;
    w.refresh();
    modelBox = c.text;
    w.refresh();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(box->text(), text);
    EXPECT_TRUE(aroundTheBox(box) == emptyAround) << "drawn outside the box";

    const std::vector<DrawnRun> runs = drawnRuns(box);
    ASSERT_FALSE(runs.empty());
    QString drawn;
    for (const DrawnRun& run : runs) drawn += run.text;
    // A text box that writes the same text without a care for its width
    // (the panel deletes it).
    QFont plain = box->font();
    plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    QLineEdit* ordinary = makeTextBox(box->parentWidget(), plain);
    ordinary->resize(box->size());
    ordinary->setText(text);
    const std::vector<DrawnRun> ordinaryRuns = drawnRuns(ordinary);
    switch (c.shown) {
    case Shown::AsItIs:
        ASSERT_TRUE(whole(ordinaryRuns, box)) << "not an ordinary value in this box";
        ASSERT_EQ(runs.size(), ordinaryRuns.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, ordinaryRuns[i].text);
            EXPECT_EQ(runs[i].at, ordinaryRuns[i].at);
            EXPECT_EQ(runs[i].font.letterSpacing(), 0);
        }
        break;
    case Shown::Closer:
        ASSERT_FALSE(whole(ordinaryRuns, box)) << "fits this box as it is";
        EXPECT_EQ(drawn, text);
        EXPECT_TRUE(whole(runs, box));
        break;
    case Shown::FromItsStart:
        EXPECT_TRUE(drawn.startsWith(text.left(4))) << drawn.toStdString();
        EXPECT_GE(runs.front().at.x(), 0);
        EXPECT_LT(runs.front().at.x(), 4);
        break;
    }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const char* how[] = {"AsItIs", "Closer", "FromItsStart"};
    return std::string(info.param.group) + std::to_string(info.param.index) + "_" +
           how[static_cast<int>(info.param.shown)] + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueBoxes, ::testing::ValuesIn(kCases), caseName);

} // namespace
