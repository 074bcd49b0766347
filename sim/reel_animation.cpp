#include "sim/reel_animation.h"

#include "core/screen_scale.h"

// Placeholder until the animation lands: the spin ends at once.
void Timer2_Animation(FormDigiState& s, RandomSource& random, double clock) {
    if (s.spin.digijoutai[1] != Joutai_Hendou) return;
    random.mixClock(clock);
    s.anim.hendoucount = 0;
    s.spin.digijoutai[1] = Joutai_Kakutei;
}

float PicHairetu_Top(float M, int16_t N) {
    const float r = M + 180.0f / TwipsY;
    if (r > -100.0f / TwipsY) return N > 5 ? -7560.0f / TwipsY : -3240.0f / TwipsY;
    return r;
}

float PicHairetu_Stop(float M, int16_t N) {
    if (N >= 9) return M - 45.0f / TwipsY;
    if (N >= 3) return M + 45.0f / TwipsY;
    return M - 45.0f / TwipsY;
}
