#pragma once
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "core/controls.h"

inline QColor toQColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The platform's colours that the design names.
QColor buttonFace();
QColor windowText();

// A picture box: a container in pixels that clips its children (also at
// negative places), with an optional sunken 2-pixel border, a back colour
// and a picture shown from its top-left corner.
class PictureBox : public QFrame {
public:
    PictureBox(QWidget* parent, const QColor& back, bool border = true);
    void setPicture(const QPixmap& picture);
    void setBackColor(const QColor& back);
    // The inside, where children and the picture are placed.
    QWidget* inside() { return inside_; }

private:
    QWidget* inside_;
    QLabel* picture_ = nullptr;
};

// An image control: shows its picture, transparent where the picture is.
QLabel* makeImage(QWidget* parent, const QPixmap& picture);

// A label with the design's face and size; `back` invalid = transparent.
QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font,
                  const QColor& back = QColor(), const QColor& fore = QColor(),
                  bool border = false, bool centred = false);

// Where this system's face sets a label's text wider than `room` pixels
// (its glyphs run wider than the design's), draws the letters a little
// closer, so the text shows whole at its size. The blanks it begins with
// keep their width, so the line stays in the column of its indent.
void fitTextWidth(QLabel* label, double room);

// A multi-line text box showing one right-aligned line, white, no border.
QLineEdit* makeTextBox(QWidget* parent, const QFont& font, bool readOnly = true);

// Writes a value into a text box so that its start always shows: as it is
// where it fits, else with its letters drawn a little closer, and where even
// that cannot fit, from its first letter on, cut at the box's right edge.
// The box keeps the text whole.
void showBoxText(QLineEdit* box, const QString& text);
