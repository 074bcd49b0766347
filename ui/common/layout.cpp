#include "ui/common/layout.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <cmath>

#include "core/screen_scale.h"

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
    f.setPointSizeF(scaledFontSize(size));
    c->setFont(f);
    c->resize(width, c->sizeHint().height());
    c->move(left, top);
}

void Ctl_PlaceFont(QWidget* c, int size, int width, int height, int left, int top) {
    QFont f = c->font();
    f.setPointSizeF(scaledFontSize(size));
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
}

void prepareScreenScaling() {
    // Qt's whole-number rounding is the one screenScaleForDpi takes.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void overrideScreenTwips(int16_t twips) { twipsOverride = twips; }

int16_t screenTwipsX() {
    if (twipsOverride) return twipsOverride;
    QScreen* s = QGuiApplication::primaryScreen();
    return twipsFromDpi(s ? s->logicalDotsPerInchX() : 96.0);
}

int16_t screenTwipsY() {
    if (twipsOverride) return twipsOverride;
    QScreen* s = QGuiApplication::primaryScreen();
    return twipsFromDpi(s ? s->logicalDotsPerInchY() : 96.0);
}
