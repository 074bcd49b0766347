#pragma once
#include <QFont>
#include <QString>

// The faces the windows are designed with. They keep their names; at
// start-up they are mapped to the IPA fonts of this system.
inline const QString kFacePGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kFacePMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kFaceGothic = QStringLiteral("ＭＳ ゴシック");

void installFontSubstitutions();

// A design font: face, size in points (before the font rule), style.
QFont designFont(const QString& face, double points, bool bold = false, bool italic = false);
