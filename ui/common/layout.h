#pragma once
#include <QWidget>

// Places and sizes in pixels of the container, font sizes in points scaled
// by the screen (the whole part of size * TwipsX / 15) and set in pixels
// at that scale (setFontPoints).
float scaledFontSize(int size);

void Ctl_Place(QWidget* control, int width, int height, int left, int top);
void Ctl_PlaceFontW(QWidget* control, int size, int width, int left, int top);
void Ctl_PlaceFont(QWidget* control, int size, int width, int height, int left, int top);

// Sizes a window so that its client area is width x height pixels, keeping
// the frame the platform adds, and centres it on the whole screen.
// A main window's menu bar counts as frame, outside the client area.
void Frm_Place(QWidget* window, int width, int height);
// The steps one by one, as the main window's Load takes them.
void Frm_PlaceWidth(QWidget* window, int width);
void Frm_PlaceHeight(QWidget* window, int height);
void Frm_PlaceCentre(QWidget* window);

// Before the application object exists: looks at the screen's dots per
// inch and takes the program's scale from screenScaleForDpi, its whole
// number of dots per layout pixel, which Qt is then told to show, and its
// twips, which the two functions below report.
void prepareScreenScaling(int argc, char** argv);
// The twips per pixel the program lays its windows out for.
int16_t screenTwipsX();
int16_t screenTwipsY();
// Makes the two functions above report the given scale (0: the screen's
// own), for looking at the windows as on another screen.
void overrideScreenTwips(int16_t twips);
