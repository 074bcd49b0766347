#include "core/screen_scale.h"

#include <algorithm>
#include <cmath>

int16_t TwipsX = 0;
int16_t TwipsY = 0;

namespace {
constexpr double kStandardDpi = 96.0;
constexpr int16_t kStandardTwips = 15;
constexpr double kTwipsPerPoint = 20.0;
} // namespace

int16_t twipsFromDpi(double dpi) {
    // The layout is fixed in pixels and holds the design's texts at 15 twips
    // per pixel. Where the screen's twips round to fewer, a point is more
    // pixels than its boxes allow, and the windows know one smaller scale:
    // 12, whose smaller font sizes keep every text whole.
    if (!(dpi > 0)) return kStandardTwips;
    return std::lround(1440.0 / dpi) >= kStandardTwips ? kStandardTwips : 12;
}

ScreenScale screenScaleForDpi(double dpi) {
    // A whole ratio keeps one-pixel lines and the pictures sharp. The nearest
    // one, halves up: up to 143 dots per inch a layout pixel is one dot and
    // denser screens than 99 take the 12-twips layout; 144 (1.5) doubles,
    // and its 72 dots per doubled pixel take the standard 15. The fonts
    // follow the twips, not the dots (fontPixelSize), so a text is as many
    // layout pixels high as the layout was designed for at either scale.
    const double ratio = dpi > 0 ? dpi / kStandardDpi : 1.0;
    const int whole = std::max(1, static_cast<int>(std::floor(ratio + 0.5)));
    return {whole, twipsFromDpi(dpi / whole)};
}

int layoutPixelsPerInch(int16_t twips) { return 1440 / (twips > 0 ? twips : kStandardTwips); }

int fontPixelSize(double points, int16_t twips) {
    const double perPixel = twips > 0 ? twips : kStandardTwips;
    return static_cast<int>(std::lround(points * kTwipsPerPoint / perPixel));
}
