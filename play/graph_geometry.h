#pragma once
#include <cstdint>

#include "core/controls.h"

// The balance graphs' geometry, in twips: time of day or day of the cycle
// across, yen up the picture (1500 is 0 yen, 0 is +100,000, 3000 is
// -100,000).

// The slot 1..30 of a day in the 30-day cycle; days 30, 60, ... take 30.
int16_t Graph_Nichi(float nissuu);
// The slot as the day end first computes it: 0 for a multiple of 30.
int16_t Graph_NichiRaw(float nissuu);

// x of a moment of the play day, the play time spanning 0 to 5200.
float graphTimeX(float playjikan, float seconds);
// y of a balance, not limited.
float graphYenY(float yen);
// y of a balance as the blue lines draw it: -100,000 at the lowest and
// never above 50, so the line stays inside the picture.
float graphYenYClamped(float yen);
// x of a slot of the 30-day chart.
float graphDayX(int slot);

// A line from twips to the picture's pixels (real division by the scale).
GraphOp graphLine(float x1, float y1, float x2, float y2, int colorIndex);

constexpr int kGraphBlue = 9;  // today's line and the history line
constexpr int kGraphRed = 12;  // the 30-day chart
