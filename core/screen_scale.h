#pragma once
#include <cstdint>

// Twips (1/1440 inch) per screen pixel, across and down: 15 on a standard
// screen, 12 with large fonts. Read once by the main window's Load.
extern int16_t TwipsX;
extern int16_t TwipsY;

// Twips per pixel of a screen that shows `dpi` dots per (logical) inch:
// one of the two scales the windows are laid out for.
int16_t twipsFromDpi(double dpi);

// How the program shows its windows on a screen of `dpi` dots per inch:
// every pixel of the layout drawn as `pixelRatio` x `pixelRatio` dots, and
// the twips per layout pixel that it lays out and sizes its fonts for.
// The one decision of the screen scale: the start-up takes it from here.
struct ScreenScale {
    int pixelRatio;
    int16_t twips;
};
ScreenScale screenScaleForDpi(double dpi);

// Layout pixels per inch at `twips` twips per pixel: 96 at 15, 120 at 12;
// the standard scale's where no scale has been read yet (0).
int layoutPixelsPerInch(int16_t twips);

// The height in layout pixels of a font of `points` points at `twips` twips
// per pixel (a point is 20 twips), to the nearest whole pixel.
int fontPixelSize(double points, int16_t twips);
