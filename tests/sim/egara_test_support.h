#pragma once
#include <initializer_list>

#include "sim/egara_layout.h"
#include "support/scripted_random.h"

// Values that make a draw come out as wanted.
inline float pick(int n, int of) { return (static_cast<float>(n) + 0.5f) / static_cast<float>(of); }
// Any symbol `index` on the cell's strip.
inline float anyIndex(int cell, int index) { return pick(index, stripLength(stripOfCell(cell))); }
// The non-7 `index` (1..) on the cell's strip.
inline float nonSevenIndex(int cell, int index) {
    return pick(index - 1, stripLength(stripOfCell(cell)) - 1);
}

// The base layout used by the row tests: strip A cells on 5 (plum), strips B
// and C on 11 (apple and a centre fruit).
inline constexpr int kBaseA = 5, kBaseBC = 11;
inline int16_t baseSymbol(int cell) { return stripOfCell(cell) == ReelStrip::A ? kBaseA : kBaseBC; }
inline void pushBase(ScriptedRandom& random) {
    for (int k = 0; k < kCellCount; ++k) random.push(nonSevenIndex(k, baseSymbol(k)));
}
inline EgaraLayout baseLayoutForTest() {
    EgaraLayout out;
    for (int k = 0; k < kCellCount; ++k) out.symbol[k] = baseSymbol(k);
    return out;
}
