// The reach character and jackpot pictures: each exists at the exact pixel
// size its picture box expects, stands on its own filled background, and
// actually draws a character over it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "ui/common/pictures.h"

namespace {

const QColor kLightCyan(102, 255, 255);
const QColor kPaleCyan(204, 255, 255);
const QColor kWhite(255, 255, 255);

struct CharPicture {
    std::string name;
    int width;
    int height;
    QColor background;
};

std::vector<CharPicture> charPictures() {
    std::vector<CharPicture> all;
    for (int i = 0; i <= 6; ++i) {
        all.push_back({"walk_" + std::to_string(i), 39, 68, kLightCyan});
        all.push_back({"walk_" + std::to_string(i + 10), 39, 68, kPaleCyan});
    }
    all.push_back({"reach_fly_0", 54, 32, kLightCyan});
    all.push_back({"reach_fly_10", 54, 32, kPaleCyan});
    all.push_back({"reach_face_2", 39, 68, kLightCyan});
    all.push_back({"reach_face_12", 39, 68, kPaleCyan});
    all.push_back({"oatari", 67, 90, kWhite});
    return all;
}

class CharPictureTest : public ::testing::TestWithParam<CharPicture> {
protected:
    void SetUp() override { qtApp(); }
};

TEST_P(CharPictureTest, HasItsExactSize) {
    const CharPicture& p = GetParam();
    const QString name = QString::fromStdString(p.name);
    const QSize size = pictureSize(name);
    EXPECT_EQ(size.width(), p.width);
    EXPECT_EQ(size.height(), p.height);
    const QSize drawn = Picture(name).size();
    EXPECT_EQ(drawn.width(), p.width);
    EXPECT_EQ(drawn.height(), p.height);
}

TEST_P(CharPictureTest, CornersShowTheOpaqueBackground) {
    const CharPicture& p = GetParam();
    const QImage image = Picture(QString::fromStdString(p.name)).toImage();
    ASSERT_FALSE(image.isNull());
    const QPoint corners[] = {{0, 0}, {p.width - 1, 0}, {0, p.height - 1}, {p.width - 1, p.height - 1}};
    for (const QPoint& c : corners) {
        EXPECT_EQ(image.pixelColor(c).rgba(), p.background.rgba())
            << p.name << " at " << c.x() << "," << c.y();
    }
}

// The part a picture box shows must hold a drawing, not just background:
// at least a fifth of it differs from the background colour.
TEST_P(CharPictureTest, DrawsACharacterInTheShownPart) {
    const CharPicture& p = GetParam();
    const QImage image = Picture(QString::fromStdString(p.name)).toImage();
    ASSERT_FALSE(image.isNull());
    const QString name = QString::fromStdString(p.name);
    QSize shown(38, 66);
    if (name.startsWith(QLatin1String("reach_fly"))) shown = QSize(47, 30);
    if (name.startsWith(QLatin1String("reach_face"))) shown = QSize(37, 49);
    if (name == QLatin1String("oatari")) shown = QSize(67, 89);
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (image.pixelColor(x, y).rgba() != p.background.rgba()) ++drawn;
    EXPECT_GT(drawn * 5, shown.width() * shown.height()) << p.name;
}

INSTANTIATE_TEST_SUITE_P(ReachAndJackpot, CharPictureTest, ::testing::ValuesIn(charPictures()),
                         [](const ::testing::TestParamInfo<CharPicture>& info) {
                             return info.param.name;
                         });

// The probability-change set is the normal set's drawings on a paler
// background. Each pixel of both is then one ink mixed with the background by
// one coverage c: normal = c*ink + (1-c)*light, pale = c*ink + (1-c)*pale.
// The two cyans differ only in red, so green and blue must match, the red
// difference gives the background's share 1-c, and the ink that this share
// leaves must have every channel within 0..255. Where either picture shows
// its bare background the other shows its own.
struct SetPair {
    const char* normal;
    const char* kakuhen;
};

void PrintTo(const SetPair& p, std::ostream* os) { *os << p.normal << "/" << p.kakuhen; }

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// How many colour steps the pair lies off the nearest same-ink mix.
double offTheMix(QRgb a, QRgb b) {
    const QRgb bgA = kLightCyan.rgb(), bgB = kPaleCyan.rgb();
    if (a == bgA || b == bgB)
        return std::max(channelDistance(a, bgA), channelDistance(b, bgB));
    const double span = kPaleCyan.red() - kLightCyan.red();
    const int dr = qRed(b) - qRed(a);
    const double share = std::clamp(dr / span, 0.0, 1.0);
    double off = std::max({std::abs(dr - share * span), double(std::abs(qGreen(b) - qGreen(a))),
                           double(std::abs(qBlue(b) - qBlue(a)))});
    const int values[] = {qRed(a), qGreen(a), qBlue(a)};
    const int backs[] = {qRed(bgA), qGreen(bgA), qBlue(bgA)};
    for (int c = 0; c < 3; ++c) {
        const double low = backs[c] * share, high = low + 255.0 * (1.0 - share);
        off = std::max({off, low - values[c], values[c] - high});
    }
    return off;
}

class CharPictureSetTest : public ::testing::TestWithParam<SetPair> {
protected:
    void SetUp() override { qtApp(); }
};

TEST_P(CharPictureSetTest, ProbabilityChangeSetIsTheNormalDrawingOnPaleCyan) {
    const SetPair& p = GetParam();
    const QImage a = Picture(QString::fromLatin1(p.normal)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = Picture(QString::fromLatin1(p.kakuhen)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(a.size(), b.size());
    double worst = 0;
    QPoint at;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double off = offTheMix(a.pixel(x, y), b.pixel(x, y));
            if (off > worst) worst = off, at = QPoint(x, y);
        }
    EXPECT_LE(worst, 2.0) << p.kakuhen << " strays from " << p.normal << " at " << at.x() << "," << at.y() << ": "
                          << std::hex << a.pixel(at) << " and " << b.pixel(at);
}

INSTANTIATE_TEST_SUITE_P(ReachSets, CharPictureSetTest,
                         ::testing::Values(SetPair{"walk_0", "walk_10"}, SetPair{"walk_1", "walk_11"},
                                           SetPair{"walk_2", "walk_12"}, SetPair{"walk_3", "walk_13"},
                                           SetPair{"walk_4", "walk_14"}, SetPair{"walk_5", "walk_15"},
                                           SetPair{"walk_6", "walk_16"}, SetPair{"reach_fly_0", "reach_fly_10"},
                                           SetPair{"reach_face_2", "reach_face_12"}),
                         [](const ::testing::TestParamInfo<SetPair>& info) {
                             return std::string(info.param.kakuhen);
                         });

} // namespace
