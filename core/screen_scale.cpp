#include "core/screen_scale.h"

#include <cmath>

int16_t TwipsX = 0;
int16_t TwipsY = 0;

int16_t twipsFromDpi(double dpi) {
    if (!(dpi > 0)) return 15;
    return static_cast<int16_t>(std::lround(1440.0 / dpi));
}
