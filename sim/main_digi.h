#pragma once
#include <cstdint>
#include <string>

#include "core/form_digi_state.h"
#include "core/random_source.h"

// The text of the main digits for the current animation tick. At tick 1 the
// three counters start at random, at every later call they advance by one.
// A jackpot shows its winning digits from 20 ticks before the centre strip
// stops and opens the attacker; a miss never ends on three alike.
std::string Main_Digi(FormDigiState& s, RandomSource& random);

// The six-character text of the three counters (a blank before each digit).
std::string mainDigiText(int16_t keta1, int16_t keta2, int16_t keta3);
