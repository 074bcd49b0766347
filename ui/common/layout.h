#pragma once
#include <QWidget>

// Places and sizes in pixels of the container, font sizes in points scaled
// by the screen (the whole part of size * TwipsX / 15).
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

// Before the application object exists: a screen of more dots per inch than
// the standard shows each pixel as a whole number of dots (screenScaleForDpi),
// never a fraction, so that 120 keeps its own pixels and its 12-twips fonts.
void prepareScreenScaling();
// The screen's twips per pixel, from the dots it shows per logical inch.
int16_t screenTwipsX();
int16_t screenTwipsY();
// Makes the two functions above report the given scale (0: the screen's
// own), for looking at the windows as on another screen.
void overrideScreenTwips(int16_t twips);
