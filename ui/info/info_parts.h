#pragma once
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "ui/common/controls.h"

// The pieces every information window is built from.

// A window with the design's background and its icon picture. A fixed
// frame cannot be resized and offers only the close box; the window
// deletes itself when closed, so the next showing loads it afresh.
QWidget* newInfoWindow(const QString& name, const char* caption, const QString& icon, bool fixedFrame);

// The content panel: button face, sunken border; controls go in inside().
PictureBox* newPanel(QWidget* window, const QString& name);

// A one-line transparent label in the window-text colour.
QLabel* newLine(QWidget* parent, const QString& name, const char* text, const QString& face,
                bool bold = false, bool centred = false);

// Ctl_PlaceFont for a one-line label. Where this system's face sets the
// line wider than the label (its glyphs run wider than the face the window
// was designed with), the letters are drawn a little closer, so the whole
// line still shows at its size and place.
void placeLine(QLabel* label, int size, int width, int height, int left, int top);

// The button that closes (and so unloads) its window.
QPushButton* newOkButton(QWidget* parent, QWidget* window, const QString& name, const char* caption,
                         const QString& face);

// "Label1(3)" and the like: the design's name of an arrayed control.
QString arrayName(const char* base, int index);
