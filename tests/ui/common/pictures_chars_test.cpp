// The reach character and jackpot pictures: each exists at the exact pixel
// size its picture box expects, stands on its own filled background, and
// actually draws a character over it.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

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

// The probability-change set is the same character told apart by its colours:
// every pose differs from its normal twin beyond the background.
TEST(CharPictureSets, ProbabilityChangeSetDiffersFromTheNormalSet) {
    qtApp();
    const char* pairs[][2] = {{"walk_0", "walk_10"}, {"walk_1", "walk_11"}, {"walk_2", "walk_12"},
                              {"walk_3", "walk_13"}, {"walk_4", "walk_14"}, {"walk_5", "walk_15"},
                              {"walk_6", "walk_16"}, {"reach_fly_0", "reach_fly_10"},
                              {"reach_face_2", "reach_face_12"}};
    for (const auto& pair : pairs) {
        const QImage a = Picture(QString::fromLatin1(pair[0])).toImage();
        const QImage b = Picture(QString::fromLatin1(pair[1])).toImage();
        ASSERT_EQ(a.width(), b.width()) << pair[0];
        ASSERT_EQ(a.height(), b.height()) << pair[0];
        int differentInk = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
                if (ca != kLightCyan && cb != kPaleCyan && ca != cb) ++differentInk;
            }
        EXPECT_GT(differentInk, 20) << pair[0] << " and " << pair[1];
    }
}

} // namespace
