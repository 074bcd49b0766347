// The main window's idle-look pictures: each exists at the exact pixel size
// its control expects; the reel strips put their symbols where the reel
// windows look, on the right backgrounds; the line overlays mark exactly the
// directions of their index.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/qt_app.h"
#include "ui/common/pictures.h"

namespace {

const QRgb kCyan = qRgb(0, 255, 255);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

QImage imageOf(const std::string& name) {
    qtApp();
    return Picture(QString::fromStdString(name)).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Sized {
    std::string name;
    int width;
    int height;
};

std::vector<Sized> mainPictures() {
    std::vector<Sized> all = {
        {"icon_seven", 32, 32},   {"hairetu_a", 96, 288},   {"hairetu_b", 105, 567},
        {"hairetu_c", 92, 566},   {"oatari_box_0", 85, 29}, {"oatari_box_1", 85, 55},
        {"fuda_0", 32, 32},       {"fuda_1", 32, 32},       {"dorubako", 32, 32},
    };
    for (int i = 0; i <= 13; ++i) all.push_back({"reach_line_" + std::to_string(i), 32, 32});
    return all;
}

void PrintTo(const Sized& p, std::ostream* os) { *os << p.name; }

class MainPictureSize : public ::testing::TestWithParam<Sized> {};

TEST_P(MainPictureSize, ExistsAtItsExactSize) {
    const Sized& p = GetParam();
    qtApp();
    const QString name = QString::fromStdString(p.name);
    EXPECT_EQ(pictureSize(name), QSize(p.width, p.height)) << p.name;
    EXPECT_EQ(Picture(name).size(), QSize(p.width, p.height)) << p.name;
}

INSTANTIATE_TEST_SUITE_P(All, MainPictureSize, ::testing::ValuesIn(mainPictures()),
                         [](const auto& info) { return info.param.name; });

// A strip picture and where the reel window sees it: the strip's Left is
// -80 twips (normal look) or -780 / -910 twips (probability change), placed
// at whole pixels, and the window's inside is 33 pixels wide.
struct Strip {
    std::string name;
    int symbols;         // symbols of the strip, the repeated 7 not counted
    int centre0;         // y of slot 0's centre
    int rightOffset;     // the right column's symbols lie this far right
    int kakuhenLeft;     // the strip's Left in the probability-change look
};

const std::vector<Strip> kStrips = {
    {"hairetu_a", 9, 16, 48, -52},
    {"hairetu_b", 21, 16, 56, -61},
    {"hairetu_c", 21, 15, 48, -52},
};

constexpr int kPitch = 24;
constexpr int kNormalLeft = -5;
constexpr int kSymbolX = 21; // symbol centre in the left column

bool isBackground(QRgb c) { return c == kCyan || c == kWhite; }

// Equal but for the last bits of a gradient, which depend on where it lies.
bool nearlySame(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
           std::abs(qBlue(a) - qBlue(b)) <= 2 && qAlpha(a) == qAlpha(b);
}

// The share of pixels in a square around (cx, cy) that are not background.
double drawnShare(const QImage& image, int cx, int cy, int half) {
    int drawn = 0;
    int all = 0;
    for (int y = cy - half; y < cy + half; ++y)
        for (int x = cx - half; x < cx + half; ++x, ++all)
            if (!isBackground(image.pixel(x, y))) ++drawn;
    return static_cast<double>(drawn) / all;
}

void PrintTo(const Strip& s, std::ostream* os) { *os << s.name; }

class StripPicture : public ::testing::TestWithParam<Strip> {};

TEST_P(StripPicture, EverySlotHoldsASymbolInBothColumns) {
    const Strip& s = GetParam();
    const QImage image = imageOf(s.name);
    for (int slot = 0; slot <= s.symbols; ++slot) {
        const int cy = s.centre0 + kPitch * slot;
        EXPECT_GT(drawnShare(image, kSymbolX, cy, 7), 0.3) << s.name << " slot " << slot;
        EXPECT_GT(drawnShare(image, kSymbolX + s.rightOffset, cy, 7), 0.3)
            << s.name << " right, slot " << slot;
    }
}

// Rows between two slots and the margins beside the symbols are plain cyan
// in the left column, and only cyan and white dots in the right one.
TEST_P(StripPicture, BackgroundsArePlainCyanLeftAndDottedRight) {
    const Strip& s = GetParam();
    const QImage image = imageOf(s.name);
    for (int slot = 0; slot <= s.symbols; ++slot) {
        for (int y : {s.centre0 + kPitch * slot + 11, s.centre0 + kPitch * slot + 12}) {
            for (int x = 0; x < s.rightOffset; ++x)
                ASSERT_EQ(image.pixel(x, y), kCyan) << s.name << " at " << x << "," << y;
            for (int x = s.rightOffset; x < image.width(); ++x)
                ASSERT_TRUE(isBackground(image.pixel(x, y))) << s.name << " at " << x << "," << y;
        }
    }
    int white = 0;
    int cyan = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < kSymbolX - 11; ++x) ASSERT_EQ(image.pixel(x, y), kCyan) << x << "," << y;
        for (int x = s.rightOffset; x < s.rightOffset + kSymbolX - 11; ++x) {
            const QRgb c = image.pixel(x, y);
            ASSERT_TRUE(isBackground(c)) << s.name << " at " << x << "," << y;
            (c == kWhite ? white : cyan) += 1;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_GT(cyan, white);
}

// The strip wraps from the half-way position above slot 1 to the repeated 7
// without a jump: the last slot shows the very pixels of slot 0.
TEST_P(StripPicture, RepeatedSevenMatchesTheFirst) {
    const Strip& s = GetParam();
    const QImage image = imageOf(s.name);
    const int last = s.centre0 + kPitch * s.symbols;
    for (int dy = -11; dy < 11; ++dy)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_TRUE(nearlySame(image.pixel(x, s.centre0 + dy), image.pixel(x, last + dy)))
                << s.name << " at " << x << ", row " << dy;
}

// The 7 of slot 0 stands in the middle of what the window shows, in both
// looks, to within a pixel.
TEST_P(StripPicture, SevenIsCentredInTheWindowInBothLooks) {
    const Strip& s = GetParam();
    const QImage image = imageOf(s.name);
    for (int left : {kNormalLeft, s.kakuhenLeft}) {
        const int from = -left;
        const int to = from + 33;
        int minX = to;
        int maxX = from;
        for (int y = s.centre0 - 11; y < s.centre0 + 11; ++y)
            for (int x = from; x < to; ++x)
                if (!isBackground(image.pixel(x, y))) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        const double centre = (minX + maxX + 1) / 2.0;
        EXPECT_LE(std::fabs(centre - (from + 16.5)), 1.0) << s.name << " at Left " << left;
    }
}

INSTANTIATE_TEST_SUITE_P(All, StripPicture, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return info.param.name; });

// The line overlays: which directions each index marks.
struct Overlay {
    int index;
    bool horizontal;
    bool vertical;
    bool falling;
    bool rising;
};

const std::vector<Overlay> kOverlays = {
    {0, false, false, false, false}, {1, true, true, false, false},
    {2, true, false, false, false},  {3, false, true, false, false},
    {4, false, false, false, true},  {5, false, false, true, false},
    {6, true, true, true, false},     {7, true, false, false, true},
    {8, true, false, true, false},    {9, false, false, true, true},
    {10, true, true, true, true},     {11, true, true, false, true},
    {12, false, true, true, false},   {13, false, true, false, true},
};

void PrintTo(const Overlay& o, std::ostream* os) { *os << "reach_line_" << o.index; }

class ReachLine : public ::testing::TestWithParam<Overlay> {};

TEST_P(ReachLine, MarksExactlyItsDirections) {
    const Overlay& o = GetParam();
    const QImage image = imageOf("reach_line_" + std::to_string(o.index));
    // Probes on each line, clear of the other three.
    const struct {
        bool marked;
        int x, y;
        const char* what;
    } probes[] = {
        {o.horizontal, 8, 15, "horizontal"},
        {o.vertical, 15, 8, "vertical"},
        {o.falling, 8, 8, "falling"},
        {o.rising, 8, 23, "rising"},
    };
    for (const auto& p : probes) {
        if (p.marked) {
            EXPECT_EQ(image.pixel(p.x, p.y), kRed) << p.what;
        } else {
            EXPECT_EQ(qAlpha(image.pixel(p.x, p.y)), 0) << p.what;
        }
    }
    // The horizontal and vertical lines have white edges.
    if (o.horizontal) {
        EXPECT_EQ(image.pixel(8, 14), kWhite);
    }
    if (o.vertical) {
        EXPECT_EQ(image.pixel(14, 8), kWhite);
    }
    // A cell between the lines stays see-through.
    EXPECT_EQ(qAlpha(image.pixel(5, 10)), 0);
}

TEST_P(ReachLine, FrameIsTwoRedPixelsAlongTheEdges) {
    const Overlay& o = GetParam();
    const QImage image = imageOf("reach_line_" + std::to_string(o.index));
    for (int i = 0; i < 32; ++i) {
        for (int d : {0, 1, 30, 31}) {
            if (o.index == 0) {
                ASSERT_EQ(qAlpha(image.pixel(i, d)), 0);
                ASSERT_EQ(qAlpha(image.pixel(d, i)), 0);
            } else {
                ASSERT_EQ(image.pixel(i, d), kRed) << i << "," << d;
                ASSERT_EQ(image.pixel(d, i), kRed) << d << "," << i;
            }
        }
    }
    if (o.index != 0) {
        EXPECT_EQ(qAlpha(image.pixel(2, 5)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(All, ReachLine, ::testing::ValuesIn(kOverlays),
                         [](const auto& info) { return "index_" + std::to_string(info.param.index); });

TEST(IconSeven, IsARedSevenOnWhite) {
    const QImage image = imageOf("icon_seven");
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    EXPECT_EQ(image.pixel(31, 31), kWhite);
    const QColor stem = image.pixelColor(21, 12);
    EXPECT_GT(stem.red(), 180);
    EXPECT_LT(stem.green(), 80);
}

// The panels show only part of some pictures: the attacker boxes their upper
// 21 rows, the tags their upper 24 (the ball-box columns cover the rest).
// Those parts carry the look.
TEST(PanelPictures, ShownPartsCarryTheLook) {
    const QImage plate = imageOf("oatari_box_0");
    EXPECT_EQ(plate.pixel(0, 0), qRgb(224, 0, 0));    // the red frame
    const QColor yellow = plate.pixelColor(10, 16);
    EXPECT_GT(yellow.red(), 220);
    EXPECT_GT(yellow.green(), 150);
    EXPECT_LT(yellow.blue(), 80);
    const QImage tag = imageOf("fuda_0");
    for (int y = 24; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(qAlpha(tag.pixel(x, y)), 0) << x << "," << y;
    EXPECT_EQ(tag.pixel(1, 3), qRgb(255, 242, 0));    // yellow face
    const QImage box = imageOf("dorubako");
    EXPECT_EQ(qAlpha(box.pixel(0, 0)), 0);
    const QColor body = box.pixelColor(16, 25);
    EXPECT_LT(body.red(), 60);
    EXPECT_GT(body.green(), 150);
    EXPECT_GT(body.blue(), 150);
}

} // namespace
