/*
 * Grabs the idle main window's client area once and checks colours at chosen points: the cyan
 * background, the grey premises panel, the white graph with its black zero line on row 100 that
 * ends before x 348, and a symbol drawn in each of the nine reel windows.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "support/qt_app.h"
#include "support/scripted_random.h"
#include "ui/main/form_digi.h"

namespace {

// The image holds root's pixels, so a point given in control coordinates is mapped into root
// coordinates first.
QColor at(const QImage& image, QWidget* root, QWidget* control, int x, int y) {
    const QPoint p = control->mapTo(root, QPoint(x, y));
    return image.pixelColor(p);
}

TEST(MainWindowGrab, IdleWindowShowsItsColoursGraphAndReels) {
    qtApp();
    ScriptedRandom random;
    FormDigi w(random);
    w.show();
    QWidget* client = w.centralWidget();
    const QImage image = client->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(0, 192, 192));
    QWidget* zentei = w.control(QStringLiteral("piczentei"));
    EXPECT_EQ(at(image, client, zentei, 4, 4), QColor(192, 192, 192));

    // The live graph: white, its zero line on pixel row 100 and ending
    // short of the right edge.
    QWidget* graph = w.findChild<QWidget*>(QStringLiteral("picgraph(1).canvas"));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(at(image, client, graph, 10, 100), QColor(0, 0, 0));
    EXPECT_EQ(at(image, client, graph, 340, 100), QColor(0, 0, 0));
    EXPECT_EQ(at(image, client, graph, 10, 99), QColor(255, 255, 255));
    EXPECT_EQ(at(image, client, graph, 10, 101), QColor(255, 255, 255));
    EXPECT_EQ(at(image, client, graph, 348, 100), QColor(255, 255, 255));

    // Every reel window shows a symbol: more than its cyan in its centre.
    for (int k = 0; k < 9; ++k) {
        QWidget* window = w.control(QStringLiteral("Picdig(%1)").arg(k));
        int other = 0;
        // The centre square is 20 by 20, or 400 pixels; more than 40 of them, a tenth, must be
        // neither of the two cyan shades.
        for (int y = 8; y < 28; ++y)
            for (int x = 8; x < 28; ++x) {
                const QColor c = at(image, client, window, x, y);
                if (c != QColor(0, 255, 255) && c != QColor(192, 255, 255)) ++other;
            }
        EXPECT_GT(other, 40) << "reel window " << k;
    }
}

} // namespace
