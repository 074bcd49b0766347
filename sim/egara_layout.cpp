#include "sim/egara_layout.h"

#include "core/numeric.h"

EgaraOutcome egaraOutcome(int16_t oatariflag, int16_t atarizugara) {
    if (oatariflag != 1) return EgaraOutcome::Miss;
    return atarizugara == 1 ? EgaraOutcome::KakuhenJackpot : EgaraOutcome::NormalJackpot;
}

EgaraFamily egaraFamily(int16_t egarabangou) {
    if (egarabangou <= 2) return EgaraFamily::AllFruits;
    if (egarabangou <= 9) return EgaraFamily::MultiReach;
    if (egarabangou <= 29) return EgaraFamily::SingleReach;
    return EgaraFamily::Plain;
}

int16_t drawBelow(RandomSource& random, int n) {
    return static_cast<int16_t>(wholePart(random.next() * static_cast<float>(n)));
}

int16_t drawAnySymbol(RandomSource& random, ReelStrip strip) {
    return drawBelow(random, stripLength(strip));
}

int16_t drawNonSeven(RandomSource& random, ReelStrip strip) {
    return static_cast<int16_t>(1 + drawBelow(random, stripLength(strip) - 1));
}

void baseLayout(EgaraLayout& out, RandomSource& random) {
    for (int k = 0; k < kCellCount; ++k) out.symbol[k] = drawNonSeven(random, stripOfCell(k));
}

// ---- All fruits -----------------------------------------------------------------

namespace {
// Grapes, orange, plum, cherries or strawberries: the odd indices, with
// strawberries (8) standing in for 9, which is the repeated 7.
int16_t drawFruitA(RandomSource& random) {
    const int16_t index = static_cast<int16_t>(1 + 2 * drawBelow(random, 5));
    return index == 9 ? int16_t{8} : index;
}
int16_t drawFruitBC(RandomSource& random) {
    return static_cast<int16_t>(3 + 4 * drawBelow(random, 5));
}
} // namespace

void layoutAllFruits(EgaraLayout& out, bool jackpot, RandomSource& random) {
    for (int k = 0; k <= 5; ++k) out.symbol[k] = drawFruitA(random);
    out.symbol[6] = drawFruitBC(random);
    out.symbol[7] = drawFruitBC(random);
    if (jackpot) {
        out.symbol[8] = drawFruitBC(random);
    } else {
        // A miss must not show nine fruits: a fruit in the centre becomes the 7.
        const int16_t index = drawAnySymbol(random, ReelStrip::C);
        out.symbol[8] = isFruit(ReelStrip::C, index) ? kSevenIndex : index;
    }
    out.reachline2 = {6, 6, 1, 1, 1, 1, 11, 11, 10}; // every line through every cell
    out.centreFlag = true;
}

// ---- Single reach ---------------------------------------------------------------

const std::array<SingleReachRow, kSingleReachRowCount> kSingleReachRows{{
    // line, the 7 on, any symbol on, completing cell, reachline1, reachline2, centre flag
    {ReelLine::D1, {0, 1}, {6}, 8, {{0, 5}, {1, 5}, {8, 5}}, {{0, 5}, {1, 5}, {8, 5}}, true},
    {ReelLine::T, {0, 2}, {6, 8}, 7, {{0, 2}, {2, 2}, {7, 2}}, {}, false},
    {ReelLine::L, {0, 3}, {7, 8}, 6, {{0, 3}, {3, 3}, {6, 3}}, {}, false},
    {ReelLine::B, {1, 4}, {3, 7, 8}, 6, {{1, 2}, {4, 2}, {6, 2}}, {}, false},
    {ReelLine::R, {1, 5}, {2, 6, 8}, 7, {{1, 3}, {5, 3}, {7, 3}}, {}, false},
    {ReelLine::C, {2, 4}, {3, 6, 7}, 8, {{2, 3}, {4, 3}, {8, 3}}, {{2, 3}, {4, 3}, {8, 3}}, true},
    {ReelLine::M, {3, 5}, {2, 4, 6, 7}, 8, {{3, 2}, {5, 2}, {8, 2}}, {{3, 2}, {5, 2}, {8, 2}}, true},
}};

void layoutSingleReach(EgaraLayout& out, bool jackpot, RandomSource& random) {
    baseLayout(out, random);
    layoutSingleReachRow(out, drawBelow(random, kSingleReachRowCount), jackpot, random);
}

void layoutSingleReachRow(EgaraLayout& out, int row, bool jackpot, RandomSource& random) {
    const SingleReachRow& r = kSingleReachRows[row];
    for (int k = 0; k < kCellCount; ++k) {
        if (r.sevens.has(k)) out.symbol[k] = kSevenIndex;
        if (r.anySymbol.has(k)) out.symbol[k] = drawAnySymbol(random, stripOfCell(k));
    }
    // A miss leaves the completing cell on its base non-7.
    if (jackpot) out.symbol[r.completingCell] = kSevenIndex;
    out.reachline1 = r.reachline1.index;
    out.reachline2 = r.reachline2.index;
    out.centreFlag = r.centreFlag;
}

// ---- Plain ----------------------------------------------------------------------

namespace {
void breakSeven(EgaraLayout& out, int cell, RandomSource& random) {
    if (out.symbol[cell] == kSevenIndex) out.symbol[cell] = drawNonSeven(random, stripOfCell(cell));
}
bool sevens(const EgaraLayout& out, int a, int b) {
    return out.symbol[a] == kSevenIndex && out.symbol[b] == kSevenIndex;
}
} // namespace

void layoutPlain(EgaraLayout& out, RandomSource& random) {
    for (int k = 0; k < kCellCount; ++k) out.symbol[k] = drawAnySymbol(random, stripOfCell(k));
    // Each step breaks the lines through one early cell, so no line of three
    // 7s can stand whatever the draws.
    if (out.symbol[0] == kSevenIndex)
        for (int k : {1, 2, 3}) breakSeven(out, k, random);
    if (out.symbol[1] == kSevenIndex)
        for (int k : {4, 5}) breakSeven(out, k, random);
    if (sevens(out, 2, 4)) breakSeven(out, 4, random);
    if (sevens(out, 3, 5)) breakSeven(out, 5, random);
    if (sevens(out, 6, 7)) breakSeven(out, 7, random);

    // Eight fruits would look like an all-fruit spin: a star breaks them.
    bool allFruits = true;
    for (int k = 0; k <= 7; ++k) allFruits = allFruits && isFruit(stripOfCell(k), out.symbol[k]);
    if (allFruits) out.symbol[drawBelow(random, 8)] = 2;
}
