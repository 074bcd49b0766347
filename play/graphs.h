#pragma once
#include <cstdint>
class FormDigiModel;

// M = 0: today's blue segment; M = 1: the red 30-day chart at a day end.
void Graph_Hyouji(FormDigiModel& m, int16_t M);
// One segment of the history graph to (L seconds, M yen).
void R_Graph_Hyouji(FormDigiModel& m, float L, float M);
