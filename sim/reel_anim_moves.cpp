/*
 * Moves the nine reel strips and their line overlays on the digital display by rewriting the Top,
 * Left and visible fields of the Place entries in s.controls.digi; each function is one step that
 * the tick driver calls. Strip Tops come from PicHairetu_Top while scrolling, from PicHairetu_Stop
 * while settling, and from s.layout.teisiichi at rest. Overlays sit inside their strip's picture,
 * so their Top is set to the negated strip Top to hold them over the window. s.anim.hendoucount,
 * the tick counter, decides when settling starts and when the overlays blink.
 */
#include "sim/reel_anim_moves.h"

#include "core/numeric.h"
#include "core/screen_scale.h"
#include "sim/reel_animation.h"

namespace {

// Strip and overlay rows are indexed 0..8 here, the same index k that isLongStrip and
// changeLookLeft test.
constexpr int kStrips = 9;

// Strips 6..8 carry the long strips B and C (21 symbols), 0..5 strip A (9).
bool isLongStrip(int k) { return k > 5; }

// Strips 6 and 7 are drawn wider, so their probability-change column lies
// further to the right.
float changeLookLeft(int k) { return (k == 6 || k == 7 ? 910.0f : 780.0f) / TwipsX; }

// A negative Top well above the window; long strips get the higher value (8300 against 3800
// twips).
float parkingTop(int k) { return -((isLongStrip(k) ? 8300.0f : 3800.0f) / TwipsY); }

Place& strip(FormDigiState& s, int k) { return s.controls.digi.Pichairetu[k]; }
// Strips are reached with [] but overlays with at(j), so an overlay index outside row k's range is
// checked, not written.
Place& overlay(FormDigiState& s, int k, int j) { return s.controls.digi.ImageReach[k].at(j); }

} // namespace

void stripScroll(FormDigiState& s, int k) {
    Place& p = strip(s, k);
    p.top = PicHairetu_Top(p.top, static_cast<int16_t>(k));
}

void stripSettleOrScroll(FormDigiState& s, int k, int16_t stopTick) {
    const int n = s.anim.hendoucount;
    // With stopTick 100, ticks 88..99 take this branch and pass 12..1 ticks left to
    // PicHairetu_Stop; tick 87 and earlier scroll. Tick 100 itself is handled by the caller with
    // stripPlace.
    if (n > stopTick - 13) {
        strip(s, k).top = PicHairetu_Stop(s.layout.teisiichi[k], toInt16(stopTick - n));
    } else {
        stripScroll(s, k);
    }
}

void stripPlace(FormDigiState& s, int k) { strip(s, k).top = s.layout.teisiichi[k]; }

void overlayOverWindow(FormDigiState& s, int k, int j) {
    overlay(s, k, j).top = static_cast<float>(-static_cast<int>(s.layout.teisiichi[k]));
}

// Reads the strip's current Top, so it has to run after that strip's move in the same tick, or the
// overlay lags one tick behind.
void overlayRide(FormDigiState& s, int k, int j) { overlay(s, k, j).top = -strip(s, k).top; }

void overlayParkAll(FormDigiState& s) {
    for (int k = 0; k < kStrips; ++k) {
        const float top = parkingTop(k);
        for (Place& o : s.controls.digi.ImageReach[k]) o.top = top;
    }
}

void overlayShowAll(FormDigiState& s) {
    for (auto& row : s.controls.digi.ImageReach)
        for (Place& o : row) o.visible = true;
}

void overlayBlink(FormDigiState& s) {
    const int16_t n = s.anim.hendoucount;
    // The first reach phase's overlays blink until the fourth stop tick; from then on, those of
    // the second phase blink.
    const auto& phase = n < s.layout.teisicount4 ? s.layout.reachline1 : s.layout.reachline2;
    // Hidden on every twentieth tick; on the next tick, overlay 0 of the phase is seen hidden and
    // the whole set is shown again. So tick 40 hides and tick 41 shows. Only strip 0's overlay is
    // tested for that.
    if (n % 20 == 0) {
        for (int k = 0; k < kStrips; ++k) overlay(s, k, phase[k]).visible = false;
    } else if (!overlay(s, 0, phase[0]).visible) {
        for (int k = 0; k < kStrips; ++k) overlay(s, k, phase[k]).visible = true;
    }
}

void stripRandomStart(FormDigiState& s, RandomSource& random) {
    for (int k = 0; k < kStrips; ++k) {
        const float slots = isLongStrip(k) ? 21.0f : 9.0f;
        // One symbol is 360 twips: a draw of 0.5 on a long strip gives 10.5, whole part 10, Top
        // -3600 / TwipsY.
        const int slot = toInt16(wholePart(random.next() * slots));
        strip(s, k).top = -(static_cast<float>(slot * 360)) / TwipsY;
    }
}

void stripLook(FormDigiState& s) {
    const bool kakuhen = s.day.kakuhenflag == 1;
    auto& d = s.controls.digi;
    for (int k = 0; k < kStrips; ++k) {
        d.PicdigBackColor[k] = kakuhen ? colors::PaleCyan : colors::Cyan;
        // In normal mode every strip is shifted by -80 twips; in probability-change mode, strips 6
        // and 7 are shifted by -910 and the others by -780.
        d.Pichairetu[k].left = kakuhen ? -changeLookLeft(k) : -80.0f / TwipsX;
    }
    // The overlays sit inside the strip: shifting them back by the strip's
    // offset keeps them over the window in either column.
    for (int k = 0; k < kStrips; ++k) {
        const float left = kakuhen ? changeLookLeft(k) : 80.0f / TwipsX;
        for (Place& o : d.ImageReach[k]) o.left = left;
    }
}
