#pragma once
#include <QFont>
#include <QString>

// The faces the windows are designed with. They keep their names; at
// start-up they are mapped to the IPA fonts of this system.
inline const QString kFacePGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kFacePMincho = QStringLiteral("ＭＳ Ｐ明朝");
inline const QString kFaceGothic = QStringLiteral("ＭＳ ゴシック");

void installFontSubstitutions();

// Every font of the program is sized in layout pixels: `points` at the
// scale TwipsX gives (fontPixelSize), never at the dots per inch that Qt
// reports for the screen, so that a text fills the room the layout gives it
// at any density.
void setFontPoints(QFont& font, double points);

// A design font: face, size in points (before the font rule), style.
QFont designFont(const QString& face, double points, bool bold = false, bool italic = false);

// Before the first window: makes the design's 9-point face, at the scale
// the program takes (screenTwipsX), the font of every window and control
// that sets none of its own: the menus, the message boxes, the help
// viewer's page.
void useProgramFont();
