#include "ui/common/layout.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/screen_scale.h"
#include "ui/common/fonts.h"

float scaledFontSize(int size) {
    const int product = size * TwipsX; // an integer product, a real division
    return std::floor(static_cast<float>(product) / 15.0f);
}

void Ctl_Place(QWidget* c, int width, int height, int left, int top) {
    c->resize(width, height);
    c->move(left, top);
}

void Ctl_PlaceFontW(QWidget* c, int size, int width, int left, int top) {
    QFont f = c->font();
    setFontPoints(f, scaledFontSize(size));
    c->setFont(f);
    c->resize(width, c->sizeHint().height());
    c->move(left, top);
}

void Ctl_PlaceFont(QWidget* c, int size, int width, int height, int left, int top) {
    QFont f = c->font();
    setFontPoints(f, scaledFontSize(size));
    c->setFont(f);
    Ctl_Place(c, width, height, left, top);
}

namespace {
// What the window holds above its client area (a main window's menu bar).
int chromeHeight(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window))
        if (main->menuWidget()) return main->menuWidget()->sizeHint().height();
    return 0;
}
} // namespace

void Frm_PlaceWidth(QWidget* window, int width) { window->resize(width, window->height()); }

void Frm_PlaceHeight(QWidget* window, int height) {
    window->resize(window->width(), chromeHeight(window) + height);
    if (window->layout()) window->layout()->activate(); // the client area takes its size now
}

void Frm_PlaceCentre(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    const QRect frame = window->frameGeometry();
    const double left = (whole.width() - frame.width()) / 2.0;
    const double top = (whole.height() - frame.height()) / 2.0;
    // move() places the frame's top-left corner, as Left and Top do.
    window->move(whole.left() + static_cast<int>(std::floor(left)),
                 whole.top() + static_cast<int>(std::floor(top)));
}

void Frm_Place(QWidget* window, int width, int height) {
    Frm_PlaceWidth(window, width);
    Frm_PlaceHeight(window, height);
    Frm_PlaceCentre(window);
}

namespace {
int16_t twipsOverride = 0;
std::optional<ScreenScale> chosenScale;

// The screen's dots per logical inch, as a short-lived application that
// scales nothing sees them (Qt gives the screen one density, across and
// down), and how many screens there are.
std::pair<double, int> lookAtTheScreens(int argc, char** argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Its own copy of the arguments: an application takes out those it reads.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    int count = argc;
    QGuiApplication look(count, args.data());
    const QScreen* primary = look.primaryScreen();
    return {primary ? primary->logicalDotsPerInchX() : 96.0, static_cast<int>(look.screens().size())};
}
} // namespace

void prepareScreenScaling(int argc, char** argv) {
    // Qt would round the screen's density to a ratio by a rule of its own;
    // the program takes its ratio and its twips from one decision and hands
    // the ratio to Qt as every screen's factor, so that the windows keep the
    // scale the main window's Load reads whatever screen they are on.
    const auto [dpi, screens] = lookAtTheScreens(argc, argv);
    chosenScale = screenScaleForDpi(dpi);
    QByteArrayList factors;
    for (int i = 0; i < std::max(1, screens); ++i) factors << QByteArray::number(chosenScale->pixelRatio);
    qputenv("QT_SCREEN_SCALE_FACTORS", factors.join(';'));
}

void overrideScreenTwips(int16_t twips) { twipsOverride = twips; }

int16_t screenTwipsX() {
    if (twipsOverride) return twipsOverride;
    if (chosenScale) return chosenScale->twips;
    // Not prepared: the screen as Qt scales it, in its own dots per inch.
    const QScreen* s = QGuiApplication::primaryScreen();
    return screenScaleForDpi(s ? s->logicalDotsPerInchX() * s->devicePixelRatio() : 96.0).twips;
}

int16_t screenTwipsY() { return screenTwipsX(); }
