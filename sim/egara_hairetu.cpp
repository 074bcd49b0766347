#include "sim/egara_hairetu.h"

// Placeholder until the layout lands.
void Egara_Hairetu(FormDigiState& s, RandomSource& random, double clock) {
    random.mixClock(clock);
    s.layout.owaricount = 1;
}
