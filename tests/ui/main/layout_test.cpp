#include <gtest/gtest.h>

#include <QLabel>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenuBar>
#include <algorithm>
#include <iterator>
#include <memory>

#include "core/screen_scale.h"
#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "ui/common/layout.h"
#include "ui/main/form_digi.h"

namespace {

struct Row {
    const char* name;
    int left, top, width, height;
    int fontSize; // design size before the font rule; 0 for no text
};

// Every control of the main window at its place in its container.
const Row kLayout[] = {
    {"PictureDigi", 8, 8, 137, 177, 0},   {"picrireki", 152, 8, 163, 177, 0},
    {"PicRireki2", 152, 8, 163, 177, 0},  {"pictennai", 320, 8, 137, 177, 0},
    {"piczentei", 463, 8, 160, 178, 0},   {"picgraph(0)", 8, 193, 448, 226, 0},
    {"pichyouji", 464, 192, 161, 225, 0}, {"picruikei", 464, 192, 161, 225, 0},
    // the digital display
    {"Picdig(0)", 8, 8, 37, 37, 0},  {"Picdig(1)", 88, 88, 37, 37, 0}, {"Picdig(2)", 48, 8, 37, 37, 0},
    {"Picdig(3)", 8, 48, 37, 37, 0}, {"Picdig(4)", 48, 88, 37, 37, 0}, {"Picdig(5)", 88, 48, 37, 37, 0},
    {"Picdig(6)", 8, 88, 37, 37, 0}, {"Picdig(7)", 88, 8, 37, 37, 0},  {"Picdig(8)", 48, 48, 37, 37, 0},
    {"Pichairetu(0)", -5, 0, 97, 297, 0},   {"Pichairetu(2)", -5, -168, 97, 297, 0},
    {"Pichairetu(6)", -5, 0, 97, 601, 0},   {"Pichairetu(8)", -5, -96, 97, 601, 0},
    {"Image_Reach_0(0)", 8, 256, 32, 32, 0}, {"Image_Reach_8(13)", 8, 8280, 32, 32, 0},
    {"PicReach(0)", 10, 48, 47, 30, 0},  {"PicReach(10)", 10, 48, 47, 30, 0},
    {"PicReach(1)", 10, 43, 38, 66, 0},  {"ImageWalk(16)", 0, 0, 39, 68, 0},
    {"PicReach(2)", 10, 43, 37, 49, 0},  {"PicReach(12)", 10, 43, 37, 49, 0},
    {"PicOatari", 33, 24, 67, 89, 0},    {"PicOatariBox(0)", 24, 144, 89, 25, 0},
    {"PicOatariBox(1)", 24, 144, 89, 25, 0}, {"MainDigi", 77, 128, 49, 17, 10},
    // today's jackpot list and the history view
    {"picjikan(0)", 8, 8, 147, 17, 0}, {"jikan(0)", 0, 0, 41, 15, 8}, {"jikanmei(0)", 48, 0, 25, 17, 8},
    {"jikan(1)", 80, 0, 17, 15, 8},   {"jikanmei(2)", 96, 0, 25, 17, 8}, {"jikan(2)", 104, 0, 17, 15, 8},
    {"rirekimei", 8, 32, 143, 17, 8}, {"rireki", 8, 45, 143, 125, 8},
    {"Command_Disp", 112, 8, 39, 19, 9}, {"rirekimei2", 8, 32, 143, 17, 8},
    {"rireki2", 8, 45, 143, 125, 8},
    // the parlour panel
    {"Label2", 0, 8, 89, 17, 8}, {"fuda(0)", 88, 0, 32, 32, 0}, {"fuda(1)", 88, 0, 32, 32, 0},
    {"picdorubako(0)", 0, 24, 33, 153, 0}, {"picdorubako(3)", 96, 24, 33, 153, 0},
    {"imgdorubako(1)", 0, 120, 32, 32, 0}, {"imgdorubako(10)", 0, 12, 32, 32, 0},
    {"imgdorubako(35)", 0, 72, 32, 32, 0}, {"PicTimeService", 5, 27, 125, 17, 0},
    {"Label4", 8, 0, 97, 25, 9}, {"Pichakokisei", 40, 48, 89, 73, 0}, {"Label3", 0, 0, 81, 73, 10},
    {"Labelhakokiseisu", 59, 26, 25, 17, 10},
    // premises
    {"Picture3", 8, 8, 142, 161, 0}, {"zenteimei(9)", 0, 0, 140, 16, 8}, {"zenteimei(0)", 0, 16, 81, 16, 8},
    {"zenteimei(8)", 0, 144, 81, 16, 8}, {"zentei(0)", 80, 16, 53, 16, 8}, {"zentei(6)", 80, 112, 53, 16, 8},
    {"zentei(7)", 48, 128, 85, 16, 8}, {"zentei(8)", 48, 144, 85, 16, 8},
    // today's results
    {"Picture4", 8, 8, 142, 201, 0}, {"hyoujimei(13)", 0, 0, 142, 15, 8}, {"hyoujimei(0)", 0, 16, 65, 17, 8},
    {"hyoujimei(10)", 0, 176, 65, 17, 8}, {"hyouji(0)", 64, 16, 70, 17, 8}, {"hyouji(10)", 64, 176, 70, 17, 8},
    // totals
    {"Picture5", 8, 8, 142, 209, 0}, {"rhyoujimei(14)", 0, 0, 140, 14, 8}, {"rhyoujimei(0)", 0, 16, 57, 17, 8},
    {"rhyoujimei(1)", 0, 32, 65, 17, 8}, {"rhyoujimei(11)", 0, 192, 57, 17, 8},
    {"rhyouji(0)", 56, 16, 80, 17, 8}, {"rhyouji(1)", 64, 32, 72, 17, 8}, {"rhyouji(11)", 56, 192, 80, 17, 8},
    // graphs
    {"picgraph(1)", 80, 8, 353, 209, 0}, {"picgraph(2)", 80, 8, 353, 209, 0},
    {"graphmei(1)", 8, 8, 49, 17, 10}, {"graphmei(0)", 8, 104, 49, 17, 10}, {"graphmei(2)", 8, 200, 49, 17, 10},
    {"Picture6", 8, 133, 68, 47, 0}, {"graphmei(5)", 0, 3, 70, 25, 9}, {"graphmei(6)", 0, 27, 70, 25, 9},
};

class MainLayout : public ::testing::TestWithParam<int> {};

// The main window as its Load lays it out on a screen of the given scale.
std::unique_ptr<FormDigi> loadedAt(int twips, RandomSource& random) {
    qtApp();
    overrideScreenTwips(static_cast<int16_t>(twips));
    auto w = std::make_unique<FormDigi>(random);
    overrideScreenTwips(0);
    return w;
}

TEST_P(MainLayout, EveryControlAtItsPlaceWithItsScaledFont) {
    const int twips = GetParam();
    ScriptedRandom random;
    const std::unique_ptr<FormDigi> window = loadedAt(twips, random);
    FormDigi& w = *window;
    EXPECT_EQ(TwipsX, twips);
    EXPECT_EQ(w.centralWidget()->size(), QSize(632, 430));
    for (const Row& r : kLayout) {
        QWidget* c = w.control(QString::fromLatin1(r.name));
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->geometry(), QRect(r.left, r.top, r.width, r.height)) << r.name;
        if (r.fontSize) {
            EXPECT_EQ(c->font().pixelSize(), fontPixelSize(std::floor(r.fontSize * twips / 15.0), twips)) << r.name;
        }
    }
    // The day chooser keeps its width and takes its height from its font.
    QWidget* combo = w.control(QStringLiteral("ComboRireki"));
    EXPECT_EQ(combo->pos(), QPoint(48, 8));
    EXPECT_EQ(combo->width(), 65);
    // The one control fixed in twips and points.
    QWidget* hizuke = w.control(QStringLiteral("labelhizuke(7)"));
    const QRect hizukePlace = twips == 15 ? QRect(8, 8, 43, 21) : QRect(10, 10, 54, 26);
    EXPECT_EQ(hizuke->geometry(), hizukePlace);
    EXPECT_EQ(hizuke->font().pixelSize(), fontPixelSize(9.75, twips));
}

INSTANTIATE_TEST_SUITE_P(Scales, MainLayout, ::testing::Values(15, 12));

TEST(MainLayout, TheLowerPanelsEndInsideTheClientArea) {
    qtApp();
    ScriptedRandom random;
    FormDigi w(random);
    EXPECT_EQ(w.control(QStringLiteral("picgraph(0)"))->geometry().bottom() + 1, 419);
    EXPECT_EQ(w.control(QStringLiteral("pichyouji"))->geometry().bottom() + 1, 417);
    EXPECT_EQ(w.control(QStringLiteral("pichyouji"))->geometry().right() + 1, 625);
}

} // namespace

namespace {

// A label or an image is drawn under every other control that overlaps it:
// among siblings, stacking follows the order of children().
TEST(MainLayout, LabelsAndImagesLieUnderTheControlsThatOverlapThem) {
    qtApp();
    ScriptedRandom random;
    FormDigi w(random);
    for (QWidget* parent : w.centralWidget()->findChildren<QWidget*>()) {
        QList<QWidget*> siblings;
        for (QObject* o : parent->children())
            if (o->isWidgetType()) siblings << static_cast<QWidget*>(o);
        for (int i = 0; i < siblings.size(); ++i) {
            auto* label = qobject_cast<QLabel*>(siblings[i]);
            if (!label || label->objectName().isEmpty()) continue; // a picture box's own picture
            for (int j = 0; j < i; ++j) {
                QWidget* below = siblings[j];
                if (qobject_cast<QLabel*>(below) || below->objectName().isEmpty()) continue;
                EXPECT_FALSE(below->geometry().intersects(label->geometry()))
                    << label->objectName().toStdString() << " over " << below->objectName().toStdString();
            }
        }
    }
}

} // namespace

namespace {

// A caption whose label holds one line shows all of it on that line, also
// where the mapped face runs wider than the design's ("+10万円" in 45 pixels),
// and the full height of its letters above the baseline.
// Returns how many captions it looked at.
int expectOneLineCaptionsFit(FormDigi& w) {
    int checked = 0;
    for (QLabel* l : w.centralWidget()->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue; // an image
        const QFontMetricsF metrics(l->font(), l);
        if (l->height() >= 2 * metrics.lineSpacing()) continue; // wraps by design
        ++checked;
        EXPECT_LE(metrics.horizontalAdvance(l->text()), l->contentsRect().width())
            << l->objectName().toStdString();
        EXPECT_LE(metrics.ascent(), l->contentsRect().height()) << l->objectName().toStdString();
    }
    return checked;
}

TEST_P(MainLayout, EveryOneLineCaptionFitsItsLabel) {
    ScriptedRandom random;
    EXPECT_GT(expectOneLineCaptionsFit(*loadedAt(GetParam(), random)), 40);
}

// The start-up on the screen the tests run on: the offscreen platform takes
// its dots per inch from QT_FONT_DPI (96 when unset), and these tests run
// again at 120, 126, 132, 138, 144 and 192.
double screenDpi() {
    bool ok = false;
    const double dpi = qEnvironmentVariable("QT_FONT_DPI").toDouble(&ok);
    return ok && dpi > 0 ? dpi : 96.0;
}

// What the program makes of each of those screens: the dots that show one
// layout pixel, and the twips it lays out and sizes its texts for.
struct StartUp {
    double dpi;
    qreal pixelRatio;
    int16_t twips;
};
const StartUp kStartUps[] = {
    {96, 1, 15},  {120, 1, 12}, {126, 1, 12}, {132, 1, 12}, {138, 1, 12},
    {144, 2, 15}, // 72 dots per doubled pixel
    {192, 2, 15},
};

TEST(ScreenStartUp, TheScreenGivesTheScaleAndTheWindowKeepsItsPixelsAndItsTextsWhole) {
    qtApp();
    const double dpi = screenDpi();
    const auto* expected = std::find_if(std::begin(kStartUps), std::end(kStartUps),
                                        [dpi](const StartUp& s) { return s.dpi == dpi; });
    ASSERT_NE(expected, std::end(kStartUps)) << "no start-up given for " << dpi << " dots per inch";
    ScriptedRandom random;
    FormDigi w(random);
    EXPECT_EQ(w.devicePixelRatio(), expected->pixelRatio);
    EXPECT_EQ(TwipsX, expected->twips);
    EXPECT_EQ(TwipsY, expected->twips);
    EXPECT_EQ(w.centralWidget()->size(), QSize(632, 430));
    // Each text is as many layout pixels high as the design makes it at the
    // scale taken, whatever the screen's own dots per inch.
    const int16_t twips = expected->twips;
    for (const Row& r : kLayout) {
        if (!r.fontSize) continue;
        const int points = static_cast<int>(std::floor(r.fontSize * twips / 15.0));
        EXPECT_EQ(w.control(QString::fromLatin1(r.name))->fontInfo().pixelSize(), fontPixelSize(points, twips))
            << r.name;
    }
    EXPECT_EQ(w.control(QStringLiteral("labelhizuke(7)"))->fontInfo().pixelSize(), fontPixelSize(9.75, twips));
    EXPECT_EQ(w.menuBar()->fontInfo().pixelSize(), fontPixelSize(9, twips));
    expectOneLineCaptionsFit(w);
}

} // namespace
