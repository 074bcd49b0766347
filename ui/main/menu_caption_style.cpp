#include "ui/main/menu_caption_style.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>
#include <cmath>

#include "ui/common/shared_style.h"

QSize MenuCaptionStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const {
    QSize whole = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type == CT_MenuItem && item && item->text.contains(u'&')) {
        // The style shortens a caption that seems wider than its place, and
        // it takes an access mark that ends a run of one script, as "(&P"
        // does, for a drawn letter: the mark's width more keeps it whole.
        const QFontMetricsF metrics(item->font);
        whole.rwidth() += static_cast<int>(std::ceil(metrics.horizontalAdvance(u'&')));
    }
    return whole;
}

void useMenuCaptionStyle(QMenuBar* bar) {
    bar->setStyle(sharedStyle<MenuCaptionStyle>());
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setStyle(sharedStyle<MenuCaptionStyle>());
}
