#include "ui/common/fonts.h"

#include <QStringList>

void installFontSubstitutions() {
    QFont::insertSubstitutions(kFacePGothic, QStringList() << QStringLiteral("IPAPGothic") << QStringLiteral("IPA Pゴシック"));
    QFont::insertSubstitutions(kFacePMincho, QStringList() << QStringLiteral("IPAPMincho") << QStringLiteral("IPA P明朝"));
    QFont::insertSubstitutions(kFaceGothic, QStringList() << QStringLiteral("IPAGothic") << QStringLiteral("IPAゴシック"));
}

QFont designFont(const QString& face, double points, bool bold, bool italic) {
    QFont f(face);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
