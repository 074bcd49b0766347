/*
 * Checks the multi-reach layout one row at a time. runRow queues scripted draws in the order the
 * layout asks for them: the any-symbol cells in cell order, then the jackpot alternative, then the
 * indices of a diagonal-only layout. It then applies layoutMultiReachRow to the base layout. The
 * main test walks every row of kMultiReachPlacements with each outcome and each alternative. It
 * predicts the symbols, both overlays and the centre flag from the placement and overlay tables.
 * The smaller tests pin single rows whose results the tables alone don't make plain.
 */
#include <gtest/gtest.h>

#include "sim/egara_layout.h"
#include "sim/egara_test_support.h"
#include "sim/multi_reach_table.h"

using Marks = std::array<int16_t, kCellCount>;

namespace {
// A normal jackpot reads the placement's normal alternatives and any other outcome reads the
// kakuhen ones, so callers pass only jackpot outcomes.
const MultiReachAlternatives& alternativesOf(int row, EgaraOutcome outcome) {
    const MultiReachPlacement& p = kMultiReachPlacements[row];
    return outcome == EgaraOutcome::NormalJackpot ? p.normal : p.kakuhen;
}

// Runs one row on the test base layout: any-symbol cells get `anyValue`'s
// index (3 unless told), the jackpot takes alternative `alt`, the
// diagonal-only layout gets indices 1, 2, 3, ... in cell order.
EgaraLayout runRow(int row, EgaraOutcome outcome, int alt, ScriptedRandom& random,
                   int anyIndexWanted = 3) {
    const MultiReachPlacement& p = kMultiReachPlacements[row];
    // One draw per any-symbol cell, in ascending cell order, each aimed at index anyIndexWanted of
    // that cell's strip.
    for (int k = 0; k < kCellCount; ++k)
        if (p.anySymbol.has(k)) random.push(anyIndex(k, anyIndexWanted));
    if (outcome != EgaraOutcome::Miss) {
        const MultiReachAlternatives& alts = alternativesOf(row, outcome);
        // pick aims at the centre of the alternative's band, for example alt 2 of 3 gives 2.5 / 3,
        // about 0.833.
        random.push(pick(alt, alts.count));
        // A diagonal-only alternative then draws one value out of 8 per rewritten cell: 4 draws
        // when cells 6 and 7 are kept, otherwise 6. Draw j is expected to give index j + 1.
        if (alts[alt].diagonalOnly)
            for (int j = 0; j < (alts[alt].keep67 ? 4 : 6); ++j) random.push(pick(j, 8));
    }
    // The layout starts from the base symbols, so a cell the row leaves alone keeps 5 on strip A
    // and 11 on strips B and C.
    EgaraLayout out = baseLayoutForTest();
    layoutMultiReachRow(out, row, outcome, random);
    return out;
}
} // namespace

TEST(EgaraMultiReach, EveryRowOutcomeAndAlternative) {
    // Index 5 on cells 0, 1 and 8 and nothing elsewhere; both overlays of a diagonal-only
    // alternative must equal this.
    const Marks d1Only{5, 5, 0, 0, 0, 0, 0, 0, 5};
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachPlacement& p = kMultiReachPlacements[row];
        const MultiReachOverlays& o = kMultiReachOverlays[row];
        for (EgaraOutcome outcome : {EgaraOutcome::Miss, EgaraOutcome::NormalJackpot,
                                     EgaraOutcome::KakuhenJackpot}) {
            // A miss has no alternative to choose, so it runs once with alt 0.
            const int count = outcome == EgaraOutcome::Miss ? 1 : alternativesOf(row, outcome).count;
            for (int alt = 0; alt < count; ++alt) {
                SCOPED_TRACE(testing::Message() << "row " << row << " outcome "
                                                << static_cast<int>(outcome) << " alt " << alt);
                ScriptedRandom random;
                const EgaraLayout out = runRow(row, outcome, alt, random);
                // Every queued value must be used; a leftover means the layout drew fewer times
                // than runRow assumed.
                EXPECT_EQ(random.remaining(), 0u);

                // A miss is compared using MultiReachAlternative{}, whose sevens, diagonalOnly and
                // centreFlag fields the checks below read in place of a table entry.
                const MultiReachAlternative a = outcome == EgaraOutcome::Miss
                                                    ? MultiReachAlternative{}
                                                    : alternativesOf(row, outcome)[alt];
                // A diagonal-only layout replaces every cell: 7s on 0, 1 and 8, indices 1..6 on
                // cells 2..7, or base 11 on cells 6 and 7 when keep67 is set.
                if (a.diagonalOnly) {
                    CellSymbols expected{0, 0, 1, 2, 3, 4, 5, 6, 0};
                    if (a.keep67) expected[6] = expected[7] = kBaseBC;
                    EXPECT_EQ(out.symbol, expected);
                    EXPECT_EQ(out.reachline1, d1Only);
                    EXPECT_EQ(out.reachline2, d1Only);
                    EXPECT_TRUE(out.centreFlag);
                    continue;
                }
                // The later rule wins: base symbol, then 3 on any-symbol cells, then 0 (the 7) on
                // a seven cell. So an any-symbol cell that is also a seven expects 0.
                for (int k = 0; k < kCellCount; ++k) {
                    int16_t expected = baseSymbol(k);
                    if (p.anySymbol.has(k)) expected = 3;
                    if (p.sevens.has(k) || a.sevens.has(k)) expected = 0;
                    EXPECT_EQ(out.symbol[k], expected) << "cell " << k;
                }
                const LineSet lines = linesOfSevens(out.symbol);
                // LineSet holds one bit per line, so its popcount is the number of completed 7
                // lines.
                const int completed = __builtin_popcount(lines);
                if (outcome == EgaraOutcome::Miss) {
                    EXPECT_EQ(completed, 0);
                } else if (outcome == EgaraOutcome::NormalJackpot) {
                    EXPECT_EQ(completed, 1);
                } else {
                    EXPECT_GE(completed, 2);
                }

                EXPECT_EQ(out.reachline1, o.reachline1.index);
                // The second overlay starts from the row's own overlay. When the alternative puts
                // the 7 on both cells 6 and 7, the cells named in whenD2 take its indices instead.
                Marks second = o.reachline2.index;
                if (a.sevens.has(6) && a.sevens.has(7))
                    for (int k = 0; k < kCellCount; ++k)
                        if (o.whenD2.named.has(k)) second[k] = o.whenD2.index[k];
                EXPECT_EQ(out.reachline2, second);

                // On a miss every row but 15 and 21 sets the centre flag. On a jackpot the flag
                // comes from the chosen alternative.
                const bool missFlag = row != 15 && row != 21;
                EXPECT_EQ(out.centreFlag, outcome == EgaraOutcome::Miss ? missFlag : a.centreFlag);
            }
        }
    }
}

// layoutMultiReach draws the base layout first (pushBase), then the row out of 31 equal bands. The
// fallback 0.5 answers every later draw. The row is identified by its reachline1 overlay, and rows
// 0, 15 and 30 test both ends and the middle.
TEST(EgaraMultiReach, RowDrawnFromThirtyOne) {
    for (int row : {0, 15, 30}) {
        ScriptedRandom random;
        pushBase(random);
        random.push(pick(row, 31));
        random.setFallback(0.5f);
        EgaraLayout out;
        layoutMultiReach(out, EgaraOutcome::Miss, random);
        EXPECT_EQ(out.reachline1, kMultiReachOverlays[row].reachline1.index) << row;
    }
}

// Row 3 on a miss puts the 7 on cells 0..5, which leaves a reach on every line except D2 and
// completes none.
TEST(EgaraMultiReach, RowThreeMissShowsSevenReaches) {
    ScriptedRandom random;
    const EgaraLayout out = runRow(3, EgaraOutcome::Miss, 0, random);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(out.symbol[k], 0) << k;
    EXPECT_EQ(reachLinesOf(out.symbol), static_cast<LineSet>(kAllLines & ~lineBit(ReelLine::D2)));
    EXPECT_EQ(linesOfSevens(out.symbol), 0);
}

TEST(EgaraMultiReach, RowTwoWithSixAndSevenKeepsTheCentreIndex) {
    // Probability change "6 and 7" is the third alternative of row 2.
    ScriptedRandom random;
    const EgaraLayout out = runRow(2, EgaraOutcome::KakuhenJackpot, 2, random);
    // Cells 6 and 7 switch to 4 through whenD2 while the centre cell keeps 12.
    EXPECT_EQ(out.reachline2, (Marks{5, 5, 3, 0, 3, 0, 4, 4, 12}));
}

TEST(EgaraMultiReach, RowsWithoutACentreReach) {
    for (int row : {15, 21}) {
        for (EgaraOutcome outcome : {EgaraOutcome::Miss, EgaraOutcome::NormalJackpot,
                                     EgaraOutcome::KakuhenJackpot}) {
            ScriptedRandom random;
            EXPECT_FALSE(runRow(row, outcome, 0, random).centreFlag) << row;
        }
        // The probability change puts the 7 on 6 and 7 and marks D2; the
        // centre's any symbol completes D2 when it is the 7.
        for (int centre : {0, 3}) {
            ScriptedRandom random;
            // The centre argument applies to every any-symbol cell of the row, the centre among
            // them. Index 0 makes it the 7.
            const EgaraLayout out = runRow(row, EgaraOutcome::KakuhenJackpot, 0, random, centre);
            // The D2 marks are the same whether or not the centre completes the line.
            EXPECT_EQ(out.reachline2, (Marks{0, 0, 0, 0, 0, 0, 4, 4, 4})) << row;
            EXPECT_EQ(hasLine(linesOfSevens(out.symbol), ReelLine::D2), centre == 0) << row;
        }
    }
}

TEST(EgaraMultiReach, RowTwentyThreeCentreAloneSetsTheFlag) {
    ScriptedRandom random;
    const EgaraLayout out = runRow(23, EgaraOutcome::KakuhenJackpot, 0, random);
    EXPECT_EQ(linesOfSevens(out.symbol), lineSet({ReelLine::M, ReelLine::C}));
    EXPECT_TRUE(out.centreFlag);
}

// Each of these rows has a single diagonal-only alternative. The fallback answers every index draw
// with the lowest or the highest value below 1, and cells 2..7 must land on 1 or 8, so only D1 is
// complete.
TEST(EgaraMultiReach, DiagonalOnlyCellsSixAndSevenStayWithinOneToEight) {
    for (int row : {14, 27, 28, 29, 30}) {
        for (float value : {0.0f, 0.99999994f}) {
            ScriptedRandom random;
            if (row == 27) random.push({0.0f, 0.0f}); // its any-symbol cells 6 and 7 on the 7
            random.push(0.5f);                        // the only alternative
            random.setFallback(value);
            EgaraLayout out = baseLayoutForTest();
            layoutMultiReachRow(out, row, EgaraOutcome::NormalJackpot, random);
            const int16_t expected = value == 0.0f ? 1 : 8;
            for (int k = 2; k <= 7; ++k) EXPECT_EQ(out.symbol[k], expected) << row << " " << k;
            EXPECT_EQ(linesOfSevens(out.symbol), lineBit(ReelLine::D1)) << row;
        }
    }
}

TEST(EgaraMultiReach, ChanceLineOnAnAnySymbolCell) {
    // Row 0, probability change "7 and 8": cell 6 on the 7 adds D2.
    ScriptedRandom random;
    const EgaraLayout out = runRow(0, EgaraOutcome::KakuhenJackpot, 0, random, 0);
    // Alternative 0 with every any-symbol cell on index 0 completes T, D1 and D2.
    EXPECT_EQ(linesOfSevens(out.symbol), lineSet({ReelLine::T, ReelLine::D1, ReelLine::D2}));
}
