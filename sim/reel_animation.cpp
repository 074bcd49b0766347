/*
 * Plays one spin's animation, one tick per Timer2 event. Timer2_Animation advances
 * s.anim.hendoucount, and playTick compares it with the layout's stop ticks teisicount1..5,
 * kekkacount and owaricount to choose the step. Strips stop in groups: 0–1, then 2–5, 6, 7 and
 * last the centre 8. Between stops, the strips still running settle or scroll, while overlays lie
 * over windows, ride their strips or are parked out of sight. The first tick is the only step that
 * calls Egara_Hairetu, and later ticks read s.layout. spinEnd switches digijoutai[1] away from
 * Joutai_Hendou, which makes later Timer2 events do nothing.
 */
#include "sim/reel_animation.h"

#include "core/numeric.h"
#include "core/screen_scale.h"
#include "sim/egara_hairetu.h"
#include "sim/main_digi.h"
#include "sim/reach_action.h"
#include "sim/reel_anim_moves.h"

namespace {

// The falling-diagonal overlay, shown early when both corners of that
// diagonal stop on the 7.
constexpr int kFallingOverlay = 5;

void showMainDigi(FormDigiState& s, RandomSource& random) {
    s.controls.digi.MainDigi = Main_Digi(s, random);
}

// Index 0 is the 7 on every strip, and cells 0 and 1 are the two ends of the falling diagonal D1
// {0, 8, 1}.
bool cornersOnSeven(const FormDigiState& s) {
    return s.layout.teisiichi[0] == 0 && s.layout.teisiichi[1] == 0;
}

// Overlays are first made visible and then parked out of sight, so later stops only need to move
// them into place. The strips get a random start and their look before the layout is built.
void firstTick(FormDigiState& s, RandomSource& random, double clock) {
    overlayShowAll(s);
    Oatari_Clear(s);
    stripRandomStart(s, random);
    stripLook(s);
    Egara_Hairetu(s, random, clock);
    showMainDigi(s, random);
    overlayParkAll(s);
    s.controls.timers.Timer2 = 20;
}

// Strips 0 and 1 run towards the first stop; everything else scrolls.
void beforeFirstStop(FormDigiState& s, RandomSource& random) {
    // Strips 0 and 1 begin settling 12 ticks before teisicount1; strips 2..8 keep scrolling.
    for (int k = 0; k < 9; ++k) {
        if (k < 2) stripSettleOrScroll(s, k, s.layout.teisicount1);
        else stripScroll(s, k);
    }
    showMainDigi(s, random);
}

void firstStop(FormDigiState& s) {
    stripPlace(s, 0);
    stripPlace(s, 1);
    if (cornersOnSeven(s)) {
        overlayOverWindow(s, 0, kFallingOverlay);
        overlayOverWindow(s, 1, kFallingOverlay);
    }
}

void beforeSecondStop(FormDigiState& s, RandomSource& random) {
    for (int k = 2; k < 9; ++k) {
        if (k < 6) stripSettleOrScroll(s, k, s.layout.teisicount2);
        else stripScroll(s, k);
    }
    // The centre strip carries the falling overlay while cells 0 and 1 show theirs, so all three
    // D1 cells are marked.
    if (cornersOnSeven(s)) overlayRide(s, 8, kFallingOverlay);
    showMainDigi(s, random);
}

void secondStop(FormDigiState& s) {
    for (int k = 2; k < 6; ++k) stripPlace(s, k);
    // Cells 0..5 are now at rest, and each one's first-phase overlay is laid over its window.
    for (int k = 0; k < 6; ++k) overlayOverWindow(s, k, s.layout.reachline1[k]);
    // Timer2 is 20 from the first tick, 30 from here on, then 75 or 60 after the fourth stop, and
    // 20 again at the centre stop.
    s.controls.timers.Timer2 = 30;
}

void beforeThirdStop(FormDigiState& s, RandomSource& random) {
    stripSettleOrScroll(s, 6, s.layout.teisicount3);
    stripScroll(s, 7);
    stripScroll(s, 8);
    for (int k = 6; k < 9; ++k) overlayRide(s, k, s.layout.reachline1[k]);
    showMainDigi(s, random);
}

void thirdStop(FormDigiState& s) {
    stripPlace(s, 6);
    // The first-phase overlays vanish here; fourthStop lays out those of the second phase.
    overlayParkAll(s);
}

void beforeFourthStop(FormDigiState& s, RandomSource& random) {
    stripSettleOrScroll(s, 7, s.layout.teisicount4);
    stripScroll(s, 8);
    for (int k = 7; k < 9; ++k) overlayRide(s, k, s.layout.reachline1[k]);
    showMainDigi(s, random);
}

// Strip 7 stops: the second phase marks what the centre can still decide,
// and a reach or all-fruit layout runs the centre slower.
void fourthStop(FormDigiState& s) {
    stripPlace(s, 7);
    overlayParkAll(s);
    for (int k = 0; k < 8; ++k) overlayOverWindow(s, k, s.layout.reachline2[k]);
    // An egarabangou of 12 gives 75; 30 or more gives 60.
    s.controls.timers.Timer2 = s.spin.egarabangou < 30 ? 75 : 60;
}

void beforeCentreStop(FormDigiState& s, RandomSource& random) {
    stripSettleOrScroll(s, 8, s.layout.teisicount5);
    showMainDigi(s, random);
    overlayRide(s, 8, s.layout.reachline2[8]);
    // Reach_Action runs on each tick before the centre stop, after strip 8 and its overlay have
    // moved.
    Reach_Action(s);
}

void centreStop(FormDigiState& s, RandomSource& random) {
    stripPlace(s, 8);
    showMainDigi(s, random);
    overlayParkAll(s);
    s.controls.timers.Timer2 = 20;
}

void spinEnd(FormDigiState& s) {
    s.anim.hendoucount = 0;
    s.spin.digijoutai[1] = Joutai_Kakutei;
}

// The stretch before each stop is caught by the first row whose stop tick
// lies ahead, so the rows are tried in order.
void playTick(FormDigiState& s, RandomSource& random, double clock) {
    // The thresholds are tested in order, so they are taken to rise. With teisicount1 at 50, ticks
    // 2..49 run beforeFirstStop, tick 50 runs firstStop, and tick 51 goes on to the next row.
    // After teisicount5, only kekkacount and owaricount do anything.
    const int16_t n = s.anim.hendoucount;
    const LayoutValues& l = s.layout;
    if (n == 1) return firstTick(s, random, clock);
    if (n < l.teisicount1) return beforeFirstStop(s, random);
    if (n == l.teisicount1) return firstStop(s);
    if (n < l.teisicount2) return beforeSecondStop(s, random);
    if (n == l.teisicount2) return secondStop(s);
    if (n < l.teisicount3) return beforeThirdStop(s, random);
    if (n == l.teisicount3) return thirdStop(s);
    if (n < l.teisicount4) return beforeFourthStop(s, random);
    if (n == l.teisicount4) return fourthStop(s);
    if (n < l.teisicount5) return beforeCentreStop(s, random);
    if (n == l.teisicount5) return centreStop(s, random);
    if (n == l.kekkacount) return Reach_Result(s);
    if (n == l.owaricount) return spinEnd(s);
}

} // namespace

void Timer2_Animation(FormDigiState& s, RandomSource& random, double clock) {
    // Only a spin in Joutai_Hendou moves; once spinEnd has set Joutai_Kakutei, any further events
    // return here.
    if (s.spin.digijoutai[1] != Joutai_Hendou) return;
    random.mixClock(clock);
    // The counter rises before playTick, so the first event of a spin sees 1. toInt16 raises
    // failure 6 past 32767.
    s.anim.hendoucount = toInt16(s.anim.hendoucount + 1);
    overlayBlink(s);
    playTick(s, random, clock);
}

float PicHairetu_Top(float M, int16_t N) {
    // Half a symbol, 180 twips, per tick. Once the Top passes -100 twips it jumps back to -7560
    // (21 × 360) on a long strip or to -3240 (9 × 360) on a short one. For example, a short strip
    // at -120 twips goes to 60 and then wraps to -3240.
    const float r = M + 180.0f / TwipsY;
    if (r > -100.0f / TwipsY) return N > 5 ? -7560.0f / TwipsY : -3240.0f / TwipsY;
    return r;
}

float PicHairetu_Stop(float M, int16_t N) {
    // Ticks left 12..9 and 2..1 give M - 45 twips, and 3..8 give M + 45. The strip swings to one
    // side of its rest, then the other, then back.
    if (N >= 9) return M - 45.0f / TwipsY;
    if (N >= 3) return M + 45.0f / TwipsY;
    return M - 45.0f / TwipsY;
}
