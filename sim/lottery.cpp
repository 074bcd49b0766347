#include "sim/lottery.h"

// Placeholder until the lottery lands: every spin a miss.
void Timer1_Lottery(FormDigiState& s, const ZenteiSettings&, RandomSource& random, double clock) {
    if (s.spin.digijoutai[1] != Joutai_Taiki) return;
    random.mixClock(clock);
    s.spin.oatariflag = 0;
    s.spin.atarizugara = 0;
    s.spin.digijoutai[1] = s.spin.digijoutai[0] == 1 ? Joutai_Kakutei : Joutai_Hendou;
}
