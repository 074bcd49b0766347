#pragma once
#include <cstdint>

#include "core/form_digi_state.h"
#include "core/random_source.h"

// One Timer2 event: in Joutai_Hendou plays one tick of the spin's animation
// and at its last tick hands the spin to the booking; otherwise nothing.
void Timer2_Animation(FormDigiState& s, RandomSource& random, double clock);

// A scrolling strip's next Top (M its Top, N its index).
float PicHairetu_Top(float M, int16_t N);
// A settling strip's Top: M its resting Top, N the ticks left (1..12).
float PicHairetu_Stop(float M, int16_t N);
