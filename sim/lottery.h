#pragma once
#include "core/form_digi_state.h"
#include "core/random_source.h"
#include "core/zentei_settings.h"

// One Timer1 event: in Joutai_Taiki, draws the spin's outcome and moves the
// spin state on; in any other state does nothing at all.
void Timer1_Lottery(FormDigiState& s, const ZenteiSettings& z, RandomSource& random,
                    double clock);
