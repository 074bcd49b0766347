// Developer tool: draws named pictures of the program to PNG files, scaled
// up, for looking at them. Usage: picture_dump OUTDIR SCALE NAME...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ui/common/pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int scale = QString::fromLocal8Bit(argv[2]).toInt();
    for (int i = 3; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        const QPixmap p = Picture(name);
        if (p.isNull()) { qWarning("no picture %s", argv[i]); continue; }
        QImage out(p.size() * scale, QImage::Format_ARGB32);
        out.fill(QColor(255, 0, 255));
        QPainter painter(&out);
        painter.drawPixmap(QRect(QPoint(0, 0), out.size()), p);
        painter.end();
        out.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    return 0;
}
