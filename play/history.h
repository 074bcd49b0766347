#pragma once
#include <cstdint>
class FormDigiModel;

// Stores a history record: A = 0 a jackpot, 1 a day's closing record.
// Traps and reports its own failures.
void rireki_count(FormDigiModel& m, int16_t A);
// Rebuilds the history view's list of recorded days.
void Combo_Touroku(FormDigiModel& m);
