#include "core/screen_scale.h"

#include <algorithm>
#include <cmath>

int16_t TwipsX = 0;
int16_t TwipsY = 0;

namespace {
constexpr double kStandardDpi = 96.0;
}

int16_t twipsFromDpi(double dpi) {
    // The layout is fixed in pixels and holds the design's texts at 15 twips
    // per pixel. Where the screen's twips round to fewer, a point is more
    // pixels than its boxes allow, and the windows know one smaller scale:
    // 12, whose fonts keep every text whole up to 120 dots per inch (a
    // 7-point letter there is no taller than a 9-point one at 96).
    if (!(dpi > 0)) return 15;
    return std::lround(1440.0 / dpi) >= 15 ? 15 : 12;
}

ScreenScale screenScaleForDpi(double dpi) {
    // A whole ratio keeps one-pixel lines and the pictures sharp. The nearest
    // one, halves up: 120 stays at 1 and takes the 12-twips layout in its own
    // pixels; 144 (1.5) doubles, since at 1 even the 12-twips fonts would
    // overrun their boxes (a 7-point letter is 14 pixels high there, the
    // boxes hold 12) while doubled the standard ones are small but whole.
    const double ratio = dpi > 0 ? dpi / kStandardDpi : 1.0;
    const int whole = std::max(1, static_cast<int>(std::floor(ratio + 0.5)));
    return {whole, twipsFromDpi(dpi / whole)};
}
