#pragma once
#include "core/form_digi_state.h"
#include "core/random_source.h"

// Lays out the drawn spin on the display: every strip's stop position, the
// overlay index of every cell in both phases, the stop ticks and the reach
// action. Writes every one of its outputs on every call.
void Egara_Hairetu(FormDigiState& s, RandomSource& random, double clock);
