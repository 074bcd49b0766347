/*
 * Turns the play clock, balances and cycle days into twip coordinates for the two balance
 * pictures, and turns a twip segment into a pixel line operation for them.
 */
#include "play/graph_geometry.h"

#include "core/numeric.h"
#include "core/screen_scale.h"

int16_t Graph_NichiRaw(float nissuu) {
    const float q = nissuu / 30.0f;
    // The fraction of the 30-day cycle is scaled back to days, and 0.9 is added before truncating.
    // Day 31 gives a fraction of about 1/30, so about 1 + 0.9, which truncates to 1. Day 30 gives
    // a fraction of 0, so 0.9, which truncates to 0. The added 0.9 also lifts a value that float
    // division left just below a whole day.
    return toInt16(wholePart((q - wholePart(q)) * 30.0f + 0.9f));
}

int16_t Graph_Nichi(float nissuu) {
    const int16_t slot = Graph_NichiRaw(nissuu);
    return slot == 0 ? int16_t(30) : slot;
}

float graphTimeX(float playjikan, float seconds) {
    const float span = playjikan * 60.0f * 60.0f;
    // Play hours near 0 stretch a second past any width a real can hold.
    const float perSecond = checkedReal(5200.0f / span);
    return checkedReal(perSecond * seconds);
}

float graphYenY(float yen) { return 1500.0f - 1500.0f / 100000.0f * yen; }

float graphYenYClamped(float yen) {
    float y = graphYenY(yen);
    if (y > 3000.0f) y = 3000.0f;
    if (y < 50.0f) y = 50.0f;
    return y;
}

float graphDayX(int slot) { return 5200.0f / 30.0f * static_cast<float>(slot); }

GraphOp graphLine(float x1, float y1, float x2, float y2, int colorIndex) {
    const float tx = TwipsX, ty = TwipsY;
    return {GraphOp::Line, x1 / tx, y1 / ty, x2 / tx, y2 / ty, qbColor(colorIndex)};
}
