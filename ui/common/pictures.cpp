/*
 * Draws named SVG pictures from the resource path into pixmaps at each drawing's default size and
 * keeps each result by name. pictureSize reads the size alone, without drawing or caching.
 */
#include "ui/common/pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QString pathOf(const QString& name) { return QStringLiteral(":/assets/") + name + QStringLiteral(".svg"); }
} // namespace

QSize pictureSize(const QString& name) {
    QSvgRenderer renderer(pathOf(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap Picture(const QString& name) {
    // Failed names are cached too, as null pixmaps, so each name is read only once.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QSvgRenderer renderer(pathOf(name));
    QPixmap pixmap;
    if (renderer.isValid()) {
        // Filled transparent, so whatever the drawing leaves uncovered stays see-through.
        QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        pixmap = QPixmap::fromImage(image);
    }
    cache.insert(name, pixmap);
    return pixmap;
}
