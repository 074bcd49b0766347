#pragma once
#include <QPixmap>
#include <QString>

// A picture of the program by its name ("hairetu_a", "icon_seven", ...),
// drawn at its own size in pixels.
QPixmap Picture(const QString& name);
// Its size in pixels, without drawing it.
QSize pictureSize(const QString& name);
