#include "ui/common/fonts.h"

#include <QApplication>
#include <QStringList>

#include "core/screen_scale.h"
#include "ui/common/layout.h"

void installFontSubstitutions() {
    QFont::insertSubstitutions(kFacePGothic, QStringList() << QStringLiteral("IPAPGothic") << QStringLiteral("IPA Pゴシック"));
    QFont::insertSubstitutions(kFacePMincho, QStringList() << QStringLiteral("IPAPMincho") << QStringLiteral("IPA P明朝"));
    QFont::insertSubstitutions(kFaceGothic, QStringList() << QStringLiteral("IPAGothic") << QStringLiteral("IPAゴシック"));
}

void setFontPoints(QFont& font, double points) { font.setPixelSize(fontPixelSize(points, TwipsX)); }

QFont designFont(const QString& face, double points, bool bold, bool italic) {
    QFont f(face);
    setFontPoints(f, points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void useProgramFont() {
    QFont f(kFacePGothic);
    f.setPixelSize(fontPixelSize(9, screenTwipsX()));
    // Without a class name this also drops the fonts that the platform
    // gives menus and message boxes, which are sized in points.
    QApplication::setFont(f);
}
