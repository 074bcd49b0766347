#pragma once
#include <cstdint>

// Twips (1/1440 inch) per screen pixel, across and down: 15 on a standard
// screen, 12 with large fonts. Read once by the main window's Load.
extern int16_t TwipsX;
extern int16_t TwipsY;

// Twips per pixel of a screen that shows `dpi` dots per (logical) inch:
// one of the two scales the windows are laid out for.
int16_t twipsFromDpi(double dpi);

// How a screen of `dpi` dots per inch shows the windows: every pixel of the
// layout drawn as `pixelRatio` x `pixelRatio` dots, and the twips per pixel
// that the dots left per layout pixel give.
struct ScreenScale {
    int pixelRatio;
    int16_t twips;
};
ScreenScale screenScaleForDpi(double dpi);
