#include "ui/main/menu_caption_style.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>
#include <cmath>

#include "core/screen_scale.h"
#include "ui/common/shared_style.h"

namespace {
// The style scales a menu's margins and spacings by the dots per inch of
// its font, and those follow the screen (72 per pixel of a doubled 144-dpi
// screen, 132 on a 132-dpi one), while the font itself is sized in layout
// pixels at 96 or 120 per inch (by TwipsX). Measured at the font's own
// pixels per inch, a menu is as wide as its scale designs it, and the room
// the style sizes an item with is the room it draws the caption in.
QFontMetrics atFontScale(const QFont& font) {
    const int dotsPerMeter = static_cast<int>(std::lround(layoutPixelsPerInch(TwipsX) / 0.0254));
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return QFontMetrics(font, &device);
}

QStyleOptionMenuItem atFontScale(const QStyleOptionMenuItem& item) {
    QStyleOptionMenuItem scaled = item;
    scaled.fontMetrics = atFontScale(item.font);
    return scaled;
}

bool isMenuMeasure(QStyle::PixelMetric metric) {
    switch (metric) {
    case QStyle::PM_MenuBarItemSpacing: case QStyle::PM_MenuBarHMargin: case QStyle::PM_MenuBarVMargin:
    case QStyle::PM_MenuBarPanelWidth: case QStyle::PM_MenuHMargin: case QStyle::PM_MenuVMargin:
    case QStyle::PM_MenuPanelWidth:
        return true;
    default:
        return false;
    }
}
} // namespace

int MenuCaptionStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (!isMenuMeasure(metric) || !widget) return QProxyStyle::pixelMetric(metric, option, widget);
    QStyleOption scaled;
    scaled.initFrom(widget);
    scaled.fontMetrics = atFontScale(widget->font());
    return QProxyStyle::pixelMetric(metric, &scaled, widget);
}

QSize MenuCaptionStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if ((type != CT_MenuItem && type != CT_MenuBarItem) || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QStyleOptionMenuItem scaled = atFontScale(*item);
    QSize whole = QProxyStyle::sizeFromContents(type, &scaled, size, widget);
    if (type == CT_MenuItem && item->text.contains(u'&')) {
        // The style shortens a caption that seems wider than its place, and
        // it takes an access mark that ends a run of one script, as "(&P"
        // does, for a drawn letter: the mark's width more keeps it whole.
        const QFontMetricsF metrics(item->font);
        whole.rwidth() += static_cast<int>(std::ceil(metrics.horizontalAdvance(u'&')));
    }
    return whole;
}

void MenuCaptionStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if ((element != CE_MenuItem && element != CE_MenuBarItem) || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QStyleOptionMenuItem scaled = atFontScale(*item);
    QProxyStyle::drawControl(element, &scaled, painter, widget);
}

void useMenuCaptionStyle(QMenuBar* bar) {
    bar->setStyle(sharedStyle<MenuCaptionStyle>());
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setStyle(sharedStyle<MenuCaptionStyle>());
}
