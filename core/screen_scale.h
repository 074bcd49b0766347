#pragma once
#include <cstdint>

// Twips (1/1440 inch) per screen pixel, across and down: 15 on a standard
// screen, 12 with large fonts. Read once by the main window's Load.
extern int16_t TwipsX;
extern int16_t TwipsY;

// 1440 / dpi, rounded to the nearest integer.
int16_t twipsFromDpi(double dpi);
