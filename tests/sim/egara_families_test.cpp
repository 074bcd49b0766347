/*
 * Tests the egara layout routines: how a pattern number picks a family, how a pair of flags picks
 * an outcome, and then the all-fruits, single-reach and plain layouts. Each layout test queues its
 * random draws in a ScriptedRandom, in the order the layout uses them. It then checks the symbols,
 * the two reach-line overlays and the centre flag. It also checks that no queued draw is left
 * over, which pins both the number and the order of draws.
 */
#include <gtest/gtest.h>

#include "sim/egara_layout.h"
#include "sim/egara_test_support.h"

using Marks = std::array<int16_t, kCellCount>;

// Both ends of each family range are checked, so a shifted boundary fails: 0 to 2 all fruits, 3 to
// 9 multi reach, 10 to 29 single reach, 30 up to 344 plain.
TEST(EgaraFamily, ChosenByPatternNumber) {
    const std::pair<int16_t, EgaraFamily> cases[] = {
        {0, EgaraFamily::AllFruits},    {2, EgaraFamily::AllFruits},
        {3, EgaraFamily::MultiReach},   {9, EgaraFamily::MultiReach},
        {10, EgaraFamily::SingleReach}, {29, EgaraFamily::SingleReach},
        {30, EgaraFamily::Plain},       {344, EgaraFamily::Plain},
    };
    for (const auto& [number, family] : cases) EXPECT_EQ(egaraFamily(number), family) << number;
    // With a first argument of 0, both 0 and 1 give a miss; with 1, a second argument of 1 is the
    // kakuhen jackpot and 2 or 4 the normal one.
    EXPECT_EQ(egaraOutcome(0, 0), EgaraOutcome::Miss);
    EXPECT_EQ(egaraOutcome(0, 1), EgaraOutcome::Miss);
    EXPECT_EQ(egaraOutcome(1, 1), EgaraOutcome::KakuhenJackpot);
    EXPECT_EQ(egaraOutcome(1, 2), EgaraOutcome::NormalJackpot);
    EXPECT_EQ(egaraOutcome(1, 4), EgaraOutcome::NormalJackpot);
}

// ---- All fruits --------------------------------------------------------------------

TEST(EgaraAllFruits, EachDrawGivesAFruit) {
    const int16_t stripA[5] = {1, 3, 5, 7, 8}; // 8 stands in for 9, the repeated 7
    for (int n = 0; n < 5; ++n) {
        ScriptedRandom random;
        // Every cell gets the same draw, so each pass of n fills the board from one fruit choice.
        for (int k = 0; k < kCellCount; ++k) random.push(pick(n, 5));
        EgaraLayout out;
        layoutAllFruits(out, true, random);
        // The last three cells show index 3 + 4n rather than stripA[n]; for n = 2 that is 11.
        const int16_t bc = static_cast<int16_t>(3 + 4 * n);
        EXPECT_EQ(out.symbol, (CellSymbols{stripA[n], stripA[n], stripA[n], stripA[n], stripA[n],
                                           stripA[n], bc, bc, bc}));
        // Nothing remaining proves the layout drew exactly once per cell.
        EXPECT_EQ(random.remaining(), 0u);
    }
}

// Eight neutral 0.5 draws fill cells 0 to 7, then the ninth draw walks every index of the centre
// strip. An index that is 3 mod 4 must show 0 and any other index shows itself: index 7 gives 0,
// index 5 gives 5.
TEST(EgaraAllFruits, MissCentreIsTheSevenOrAStar) {
    for (int index = 0; index < kStripBCLength; ++index) {
        ScriptedRandom random;
        for (int k = 0; k < 8; ++k) random.push(0.5f);
        random.push(anyIndex(8, index));
        EgaraLayout out;
        layoutAllFruits(out, false, random);
        EXPECT_EQ(out.symbol[8], index % 4 == 3 ? 0 : index) << index;
        EXPECT_EQ(random.remaining(), 0u);
    }
}

TEST(EgaraAllFruits, MarksEveryLineInTheSecondPhase) {
    for (bool jackpot : {true, false}) {
        ScriptedRandom random;
        // The fallback keeps returning 0.3 once the queue is empty, so the layout may draw as
        // often as it needs.
        random.setFallback(0.3f);
        EgaraLayout out;
        layoutAllFruits(out, jackpot, random);
        // The first-phase overlay stays all zero for both outcomes, while the second marks every
        // line; the literal row also pins what markLines(kAllLines) must produce.
        EXPECT_EQ(out.reachline1, Marks{});
        EXPECT_EQ(out.reachline2, (Marks{6, 6, 1, 1, 1, 1, 11, 11, 10}));
        EXPECT_EQ(out.reachline2, markLines(kAllLines));
        EXPECT_TRUE(out.centreFlag);
    }
}

// ---- Single reach ------------------------------------------------------------------

TEST(EgaraSingleReach, Rows) {
    const struct {
        ReelLine line;
        CellSet sevens, any;
        // The cell whose stop completes the reach line on a jackpot.
        int completing;
    } rows[kSingleReachRowCount] = {
        {ReelLine::D1, {0, 1}, {6}, 8},       {ReelLine::T, {0, 2}, {6, 8}, 7},
        {ReelLine::L, {0, 3}, {7, 8}, 6},     {ReelLine::B, {1, 4}, {3, 7, 8}, 6},
        {ReelLine::R, {1, 5}, {2, 6, 8}, 7},  {ReelLine::C, {2, 4}, {3, 6, 7}, 8},
        {ReelLine::M, {3, 5}, {2, 4, 6, 7}, 8},
    };
    for (int row = 0; row < kSingleReachRowCount; ++row) {
        const auto& r = rows[row];
        for (bool jackpot : {false, true}) {
            SCOPED_TRACE(testing::Message() << "row " << row << (jackpot ? " jackpot" : " miss"));
            ScriptedRandom random;
            // Draw order: the base draws, then one draw picking the row out of 7, then one draw
            // per any-symbol cell in ascending cell order.
            pushBase(random);
            random.push(pick(row, 7));
            for (int k = 0; k < kCellCount; ++k)
                if (r.any.has(k)) random.push(anyIndex(k, 2)); // a star
            EgaraLayout out;
            layoutSingleReach(out, jackpot, random);
            EXPECT_EQ(random.remaining(), 0u);

            // The expected board starts from the base symbol, then sevens go to 0 and any-symbol
            // cells to 2. On a jackpot the completing cell also goes to 0.
            for (int k = 0; k < kCellCount; ++k) {
                int16_t expected = baseSymbol(k);
                if (r.sevens.has(k)) expected = 0;
                if (r.any.has(k)) expected = 2;
                if (k == r.completing && jackpot) expected = 0;
                EXPECT_EQ(out.symbol[k], expected) << "cell " << k;
            }
            // A miss completes no line; a jackpot completes the row's own line and nothing else.
            EXPECT_EQ(linesOfSevens(out.symbol), jackpot ? lineBit(r.line) : 0);
            // Only when the centre's stop decides the reach does reachline2 repeat the reach line
            // and the centre flag get set; otherwise reachline2 is empty.
            const bool centre = r.completing == kCentreCell;
            EXPECT_EQ(out.reachline1, markLines(lineBit(r.line)));
            EXPECT_EQ(out.reachline2, centre ? markLines(lineBit(r.line)) : Marks{});
            EXPECT_EQ(out.centreFlag, centre);
        }
    }
}

TEST(EgaraSingleReach, AnySymbolCellsMayAddALineByChance) {
    // Row 6 (M) with every any-symbol cell on the 7: a jackpot also shows the
    // centre column and the rising diagonal.
    ScriptedRandom random;
    pushBase(random);
    random.push(pick(6, 7));
    for (int i = 0; i < 4; ++i) random.push(0.0f);
    EgaraLayout out;
    layoutSingleReach(out, true, random);
    EXPECT_EQ(linesOfSevens(out.symbol), lineSet({ReelLine::M, ReelLine::C, ReelLine::D2}));
}

// ---- Plain ---------------------------------------------------------------------------

TEST(EgaraPlain, BreakingSteps) {
    const int16_t x = 4; // a star on every strip
    // Each case fixes the first board and the cells layoutPlain must redraw, in order. For
    // example, an all-sevens board needs 1, 2, 3 and 7 redrawn, leaving sevens on 0, 4, 5, 6 and 8
    // but on no full line.
    const struct {
        const char* what;
        CellSymbols drawn;
        std::vector<int> redrawn; // cells given a new non-7, in order
    } cases[] = {
        {"nothing to break", {x, x, x, x, x, x, x, x, 0}, {}},
        {"all sevens", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 7}},
        {"cells 0 and 1: cell 1 broken first, 4 and 5 kept", {0, 0, x, x, 0, 0, x, x, 0}, {1}},
        {"cell 1 breaks 4 and 5", {x, 0, x, x, 0, 0, x, x, x}, {4, 5}},
        {"cell 0 breaks only its sevens", {0, x, 0, x, x, x, 0, x, x}, {2}},
        {"centre column", {x, x, 0, x, 0, x, x, x, 0}, {4}},
        {"middle row", {x, x, x, 0, x, 0, x, x, 0}, {5}},
        {"rising diagonal", {x, x, x, x, x, x, 0, 0, 0}, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random;
        // One draw per cell reproduces the case's board, then one draw per redrawn cell, in the
        // listed order, supplies symbol 6.
        for (int k = 0; k < kCellCount; ++k) random.push(anyIndex(k, c.drawn[k]));
        for (int k : c.redrawn) random.push(nonSevenIndex(k, 6));
        EgaraLayout out;
        layoutPlain(out, random);
        EXPECT_EQ(random.remaining(), 0u);
        CellSymbols expected = c.drawn;
        // The redrawn cells become 6 and everything else keeps its drawn symbol.
        for (int k : c.redrawn) expected[k] = 6;
        EXPECT_EQ(out.symbol, expected);
        EXPECT_EQ(linesOfSevens(out.symbol), 0);
        // A plain layout marks no reach and sets no centre flag, whatever it redraws.
        EXPECT_EQ(out.reachline1, Marks{});
        EXPECT_EQ(out.reachline2, Marks{});
        EXPECT_FALSE(out.centreFlag);
    }
}

// Fruits on cells 0 to 7 around a centre seven trigger one extra draw out of 8, which turns the
// chosen cell into symbol 2.
TEST(EgaraPlain, EightFruitsGetAStar) {
    for (int chosen = 0; chosen < 8; ++chosen) {
        ScriptedRandom random;
        const CellSymbols drawn{1, 3, 5, 7, 8, 1, 3, 19, 0};
        for (int k = 0; k < kCellCount; ++k) random.push(anyIndex(k, drawn[k]));
        random.push(pick(chosen, 8));
        EgaraLayout out;
        layoutPlain(out, random);
        EXPECT_EQ(random.remaining(), 0u);
        CellSymbols expected = drawn;
        expected[chosen] = 2;
        EXPECT_EQ(out.symbol, expected) << chosen;
    }
    // The centre is not examined: a fruit there changes nothing.
    ScriptedRandom random;
    // Cell 4 already holds 2 and no extra draw is queued, so the board must come back untouched.
    const CellSymbols drawn{1, 3, 5, 7, 2, 1, 3, 19, 7};
    for (int k = 0; k < kCellCount; ++k) random.push(anyIndex(k, drawn[k]));
    EgaraLayout out;
    layoutPlain(out, random);
    EXPECT_EQ(out.symbol, drawn);
}
