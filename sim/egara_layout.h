#pragma once
#include <array>
#include <cstdint>

#include "core/random_source.h"
#include "sim/reel_strips.h"

// The four families of a spin's symbol layout. Each works on an EgaraLayout
// that starts cleared (no overlays, centre flag clear). Random values are
// drawn in the order the comments give, cell by cell in ascending order.

enum class EgaraOutcome : int8_t { Miss, NormalJackpot, KakuhenJackpot };
// A jackpot is oatariflag = 1; atarizugara = 1 makes it a probability change.
EgaraOutcome egaraOutcome(int16_t oatariflag, int16_t atarizugara);

enum class EgaraFamily : int8_t { AllFruits, MultiReach, SingleReach, Plain };
// 0..2 all fruits, 3..9 multi-reach, 10..29 single reach, 30 and above plain.
EgaraFamily egaraFamily(int16_t egarabangou);

struct EgaraLayout {
    CellSymbols symbol{};
    std::array<int16_t, kCellCount> reachline1{};
    std::array<int16_t, kCellCount> reachline2{};
    // Set when the centre strip alone decides the outcome.
    bool centreFlag = false;
};

// The whole part of r x n: 0..n-1, each equally likely.
int16_t drawBelow(RandomSource& random, int n);
// Any symbol of the strip, the 7 included.
int16_t drawAnySymbol(RandomSource& random, ReelStrip strip);
// Any symbol of the strip but the 7.
int16_t drawNonSeven(RandomSource& random, ReelStrip strip);

// Every cell a non-7 of its strip (nine draws).
void baseLayout(EgaraLayout& out, RandomSource& random);

// Cells 0..5, 6, 7 a fruit each; the centre a fruit for a jackpot, for a miss
// the 7 or a star (nine draws).
void layoutAllFruits(EgaraLayout& out, bool jackpot, RandomSource& random);

// One reach. Draws: the base layout, the row, the row's any-symbol cells.
struct SingleReachRow {
    ReelLine line;
    CellSet sevens;
    CellSet anySymbol;
    int completingCell;
    OverlayMarks reachline1;
    OverlayMarks reachline2;
    bool centreFlag;
};
inline constexpr int kSingleReachRowCount = 7;
extern const std::array<SingleReachRow, kSingleReachRowCount> kSingleReachRows;

void layoutSingleReach(EgaraLayout& out, bool jackpot, RandomSource& random);
// The given row on top of the base layout already in `out`.
void layoutSingleReachRow(EgaraLayout& out, int row, bool jackpot, RandomSource& random);

// Several reaches at once. Draws: the base layout, the row, then as
// layoutMultiReachRow.
void layoutMultiReach(EgaraLayout& out, EgaraOutcome outcome, RandomSource& random);
// The given row on top of the base layout already in `out`. Draws: the row's
// any-symbol cells; for a jackpot the alternative; for the diagonal-only
// layout its redrawn cells.
void layoutMultiReachRow(EgaraLayout& out, int row, EgaraOutcome outcome, RandomSource& random);

// No line at all. Draws: nine any-symbol cells, one non-7 per broken line,
// one cell for the star when cells 0..7 all show fruits.
void layoutPlain(EgaraLayout& out, RandomSource& random);
