#pragma once
#include <cstdint>
class FormDigiModel;

// Stores a history record: A = 0 a jackpot, 1 a day's closing record.
// Traps and reports its own failures.
void rireki_count(FormDigiModel& m, int16_t A);
// Lists the recorded days in the history view's chooser and empties its text.
void Combo_Touroku(FormDigiModel& m);
