/*
 * Checks the multi-reach placement and overlay tables in two ways. Each row is rendered back into
 * the text of kPlacementRows or kOverlayRows and must match exactly. Each row is also derived
 * again from rules: which lines the fixed sevens reach, which of them cross the centre, and how
 * many lines each alternative completes. The helpers below do the rendering and the derivation.
 * Lines are worked out on boards holding kSevenIndex on the named cells and symbol 1 elsewhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/multi_reach_table.h"

// The multi-reach table, read back in the form in which the machine's design
// writes it, and the rules that every row must obey.

namespace {

// Columns: row, fixed sevens, any-symbol cells, reach lines, normal-jackpot alternatives, kakuhen
// alternatives. A dash is an empty cell set and (flag) marks an alternative that sets the centre
// flag.
const char* const kPlacementRows[kMultiReachRowCount] = {
    "| 0 | 0, 1, 2 | 6 | T, D1 | 7; 8 (flag) | 7 and 8 |",
    "| 1 | 0, 1, 2, 3 | - | T, L, D1 | 6; 7; 8 (flag) | 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 2 | 0, 1, 2, 3, 4 | - | T, B, L, C, D1 | 7 | 6; 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 3 | 0, 1, 2, 3, 4, 5 | - | T, M, B, L, C, R, D1 | diagonal-only layout (flag) | 6; 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 4 | 0, 1, 2, 3, 5 | - | T, M, L, R, D1 | 6 | 7; 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 5 | 0, 1, 3 | 7 | L, D1 | 6; 8 (flag) | 6 and 8 |",
    "| 6 | 0, 1, 3, 4 | 7 | B, L, D1 | 8 (flag) | 6; 6 and 8 |",
    "| 7 | 0, 1, 3, 4, 5 | - | M, B, L, R, D1 | 7 | 6; 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 8 | 0, 1, 4 | 7 | B, D1 | 6; 8 (flag) | 6 and 8 |",
    "| 9 | 0, 1, 4, 5 | - | B, R, D1 | 6; 7; 8 (flag) | 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 10 | 0, 1, 2, 4, 5 | - | T, B, C, R, D1 | 6 | 7; 8 (flag); 6 and 7; 6 and 8; 6, 7 and 8 |",
    "| 11 | 0, 1, 2, 4 | - | T, B, C, D1 | 6; 7 | 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 12 | 0, 1, 5 | 6 | R, D1 | 7; 8 (flag) | 7 and 8 |",
    "| 13 | 0, 1, 3, 5 | - | M, L, R, D1 | 6; 7 | 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 14 | 0, 1, 6, 7 | - | D1, D2 from cell 7's stop | diagonal-only layout (flag) | 8 (flag) |",
    "| 15 | 0, 2, 3 | 8 | T, L | 6; 7 | 6 and 7 |",
    "| 16 | 0, 2, 3, 4 | - | T, L, C | 6; 7; 8 (flag) | 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 17 | 0, 2, 3, 4, 5 | - | T, M, L, C | 6; 7 | 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 18 | 0, 2, 3, 5 | - | T, M, L | 6; 7; 8 (flag) | 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 19 | 0, 2, 4 | 6 | T, C | 7; 8 (flag) | 7 and 8 |",
    "| 20 | 0, 3, 5 | 4 | M, L | 6; 8 (flag) | 6 and 8 |",
    "| 21 | 1, 4, 5 | 8 | B, R | 6; 7 | 6 and 7 |",
    "| 22 | 1, 2, 4, 5 | - | B, C, R | 6; 7; 8 (flag) | 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 23 | 1, 2, 3, 4, 5 | - | M, B, C, R | 6; 7 | 8 (flag); 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 24 | 1, 3, 4, 5 | - | M, B, R | 6; 7; 8 (flag) | 6 and 7; 6 and 8; 7 and 8; 6, 7 and 8 |",
    "| 25 | 1, 2, 4 | - | B, C | 6; 8 (flag) | 6 and 8 |",
    "| 26 | 1, 3, 5 | 2, 6 | M, R | 7; 8 (flag) | 7 and 8 |",
    "| 27 | 2, 3, 4, 5 | 6, 7 | M, C | diagonal-only layout (flag) | 8 (flag) |",
    "| 28 | 2, 3, 4, 5, 6, 7 | - | M, C, D2 from cell 7's stop | diagonal-only layout (flag) | 8 (flag) |",
    "| 29 | 2, 4, 6, 7 | - | C, D2 from cell 7's stop | diagonal-only layout (flag) | 8 (flag) |",
    "| 30 | 3, 5, 6, 7 | 2, 4 | M, D2 from cell 7's stop | diagonal-only layout (flag) | 8 (flag) |",
};

// Columns: row, first-phase marks, second-phase marks, and the marks that replace them when D2
// also shows, each as cell:overlay index. The centre-unchanged note means the D2 entry leaves the
// centre cell alone.
const char* const kOverlayRows[kMultiReachRowCount] = {
    "| 0 | 0:8, 1:5, 2:2, 7:2, 8:5 | 0:5, 1:5, 8:5 | - |",
    "| 1 | 0:6, 1:5, 2:2, 3:3, 6:3, 7:2, 8:5 | 0:5, 1:5, 8:5 | 6:4, 7:4, 8:9 |",
    "| 2 | 0:6, 1:8, 2:1, 3:3, 4:1, 6:1, 7:2, 8:12 | 0:5, 1:5, 2:3, 4:3, 8:12 | 6:4, 7:4 (centre unchanged) |",
    "| 3 | 0:6, 1:6, 2:1, 3:1, 4:1, 5:1, 6:1, 7:1, 8:6 | 0:5, 1:5, 2:3, 3:2, 4:3, 5:2, 8:6 | 6:4, 7:4, 8:10 |",
    "| 4 | 0:6, 1:12, 2:2, 3:1, 5:1, 6:3, 7:1, 8:8 | 0:5, 1:5, 3:2, 5:2, 8:8 | 6:4, 7:4 (centre unchanged) |",
    "| 5 | 0:12, 1:5, 3:3, 6:3, 8:5 | 0:5, 1:5, 8:5 | - |",
    "| 6 | 0:12, 1:8, 3:3, 4:2, 6:1, 8:5 | 0:5, 1:5, 8:5 | - |",
    "| 7 | 0:12, 1:6, 3:1, 4:2, 5:1, 6:1, 7:3, 8:8 | 0:5, 1:5, 3:2, 5:2, 8:8 | 6:4, 7:4 (centre unchanged) |",
    "| 8 | 0:5, 1:8, 4:2, 6:2, 8:5 | 0:5, 1:5, 8:5 | - |",
    "| 9 | 0:5, 1:6, 4:2, 5:3, 6:2, 7:3, 8:5 | 0:5, 1:5, 8:5 | 6:4, 7:4, 8:9 |",
    "| 10 | 0:8, 1:6, 2:1, 4:1, 5:3, 6:2, 7:1, 8:12 | 0:5, 1:5, 2:3, 4:3, 8:12 | 6:4, 7:4 (centre unchanged) |",
    "| 11 | 0:8, 1:8, 2:1, 4:1, 6:2, 7:2, 8:12 | 0:5, 1:5, 2:3, 4:3, 8:12 | 6:4, 7:4 (centre unchanged) |",
    "| 12 | 0:5, 1:12, 5:3, 7:3, 8:5 | 0:5, 1:5, 8:5 | - |",
    "| 13 | 0:12, 1:12, 3:1, 5:1, 6:3, 7:3, 8:8 | 0:5, 1:5, 3:2, 5:2, 8:8 | 6:4, 7:4 (centre unchanged) |",
    "| 14 | 0:5, 1:5, 8:5 | 0:5, 1:5, 6:4, 7:4, 8:9 | - |",
    "| 15 | 0:1, 2:2, 3:3, 6:3, 7:2 | none | 6:4, 7:4, 8:4 |",
    "| 16 | 0:1, 2:1, 3:3, 4:3, 6:3, 7:2, 8:3 | 2:3, 4:3, 8:3 | 6:4, 7:4, 8:13 |",
    "| 17 | 0:1, 2:1, 3:1, 4:3, 5:2, 6:3, 7:2, 8:1 | 2:3, 3:2, 4:3, 5:2, 8:1 | 6:4, 7:4, 8:11 |",
    "| 18 | 0:1, 2:2, 3:1, 5:2, 6:3, 7:2, 8:2 | 3:2, 5:2, 8:2 | 6:4, 7:4, 8:7 |",
    "| 19 | 0:2, 2:1, 4:3, 7:2, 8:3 | 2:3, 4:3, 8:3 | - |",
    "| 20 | 0:3, 3:1, 5:2, 6:3, 8:2 | 3:2, 5:2, 8:2 | - |",
    "| 21 | 1:1, 4:2, 5:3, 6:2, 7:3 | none | 6:4, 7:4, 8:4 |",
    "| 22 | 1:1, 2:3, 4:1, 5:3, 6:2, 7:3, 8:3 | 2:3, 4:3, 8:3 | 6:4, 7:4, 8:13 |",
    "| 23 | 1:1, 2:3, 3:2, 4:1, 5:1, 6:2, 7:3, 8:1 | 2:3, 3:2, 4:3, 5:2, 8:1 | 6:4, 7:4, 8:11 |",
    "| 24 | 1:1, 3:2, 4:2, 5:1, 6:2, 7:3, 8:2 | 3:2, 5:2, 8:2 | 6:4, 7:4, 8:7 |",
    "| 25 | 1:2, 2:3, 4:1, 6:2, 8:3 | 2:3, 4:3, 8:3 | - |",
    "| 26 | 1:3, 3:2, 5:1, 7:3, 8:2 | 3:2, 5:2, 8:2 | - |",
    "| 27 | 2:3, 3:2, 4:3, 5:2, 8:1 | 2:3, 3:2, 4:3, 5:2, 8:1 | - |",
    "| 28 | 2:3, 3:2, 4:3, 5:2, 8:1 | 2:3, 3:2, 4:3, 5:2, 6:4, 7:4, 8:11 | - |",
    "| 29 | 2:3, 4:3, 8:3 | 2:3, 4:3, 6:4, 7:4, 8:13 | - |",
    "| 30 | 3:2, 5:2, 8:2 | 3:2, 5:2, 6:4, 7:4, 8:7 | - |",
};

// Joins the set cells in ascending order with commas, using lastJoin before the last one, so {6,
// 7, 8} with " and " gives "6, 7 and 8"; an empty set renders as a dash.
std::string cellList(CellSet cells, const char* lastJoin) {
    std::string text;
    int count = 0, seen = 0;
    // Counting first is what lets the loop know which element is the last.
    for (int k = 0; k < kCellCount; ++k) count += cells.has(k);
    for (int k = 0; k < kCellCount; ++k) {
        if (!cells.has(k)) continue;
        if (seen > 0) text += seen == count - 1 ? lastJoin : ", ";
        text += std::to_string(k);
        ++seen;
    }
    return count == 0 ? "-" : text;
}

// Names follow kReelLines order rather than bit order, and D2 carries its stop note so the text
// matches the table.
std::string lineList(LineSet lines) {
    std::string text;
    for (const ReelLineInfo& info : kReelLines) {
        if (!hasLine(lines, info.line)) continue;
        if (!text.empty()) text += ", ";
        text += info.name;
        if (info.line == ReelLine::D2) text += " from cell 7's stop";
    }
    return text;
}

// Alternatives are separated by semicolons; a diagonal-only one prints as a phrase instead of a
// cell list.
std::string alternativeList(const MultiReachAlternatives& alts) {
    std::string text;
    for (int i = 0; i < alts.count; ++i) {
        if (i > 0) text += "; ";
        text += alts[i].diagonalOnly ? "diagonal-only layout" : cellList(alts[i].sevens, " and ");
        if (alts[i].centreFlag) text += " (flag)";
    }
    return text;
}

// Only named cells are listed, so a named cell whose index is 0 still shows; an empty list prints
// the given placeholder.
std::string markList(const OverlayMarks& marks, const char* empty) {
    std::string text;
    for (int k = 0; k < kCellCount; ++k) {
        if (!marks.named.has(k)) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(k) + ":" + std::to_string(marks.index[k]);
    }
    return text.empty() ? empty : text;
}

// Lines that are full of sevens when only the given cells hold the seven.
LineSet completedBy(CellSet sevens) {
    CellSymbols symbols;
    for (int k = 0; k < kCellCount; ++k) symbols[k] = sevens.has(k) ? kSevenIndex : int16_t{1};
    return linesOfSevens(symbols);
}

// The same board as completedBy, but asking reachLinesOf which lines are reaches.
LineSet reachesOf(CellSet sevens) {
    CellSymbols symbols;
    for (int k = 0; k < kCellCount; ++k) symbols[k] = sevens.has(k) ? kSevenIndex : int16_t{1};
    return reachLinesOf(symbols);
}

// Keeps only the lines that contain kCentreCell.
LineSet throughCentre(LineSet lines) {
    LineSet out = 0;
    for (const ReelLineInfo& info : kReelLines)
        if (hasLine(lines, info.line) && lineHasCell(info.line, kCentreCell))
            out = static_cast<LineSet>(out | lineBit(info.line));
    return out;
}

// __builtin_popcount counts the set bits, so this is the number of lines in the set.
int lineCount(LineSet lines) { return __builtin_popcount(lines); }

} // namespace

// Any change to a row's cells, lines or alternatives changes its rendered text and fails the exact
// comparison.
TEST(MultiReachTable, PlacementReadsAsDesigned) {
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachPlacement& p = kMultiReachPlacements[row];
        const std::string text = "| " + std::to_string(row) + " | " + cellList(p.sevens, ", ") +
                                 " | " + cellList(p.anySymbol, ", ") + " | " +
                                 lineList(p.reachLines) + " | " + alternativeList(p.normal) +
                                 " | " + alternativeList(p.kakuhen) + " |";
        EXPECT_EQ(text, kPlacementRows[row]);
    }
}

TEST(MultiReachTable, OverlaysReadAsDesigned) {
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachOverlays& o = kMultiReachOverlays[row];
        std::string d2 = markList(o.whenD2, "-");
        // The note is added only when the D2 entry names some cells but not the centre.
        if (!o.whenD2.named.empty() && !o.whenD2.named.has(kCentreCell)) d2 += " (centre unchanged)";
        const std::string text = "| " + std::to_string(row) + " | " + markList(o.reachline1, "none") +
                                 " | " + markList(o.reachline2, "none") + " | " + d2 + " |";
        EXPECT_EQ(text, kOverlayRows[row]);
    }
}

// The fixed sevens must reach exactly the listed lines, complete none by themselves, and share no
// cell with the any-symbol set.
TEST(MultiReachTable, ReachLinesFollowFromTheSevens) {
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachPlacement& p = kMultiReachPlacements[row];
        EXPECT_EQ(reachesOf(p.sevens), p.reachLines) << "row " << row;
        EXPECT_EQ(completedBy(p.sevens), 0) << "row " << row;
        EXPECT_EQ(p.sevens.bits() & p.anySymbol.bits(), 0) << "row " << row;
    }
}

TEST(MultiReachTable, OverlaysFollowTheMarkingRule) {
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachPlacement& p = kMultiReachPlacements[row];
        const MultiReachOverlays& o = kMultiReachOverlays[row];
        const LineSet reaches = p.reachLines;
        // The first phase marks every reach except D2; the second marks only the reaches that
        // cross the centre.
        const LineSet firstPhase = static_cast<LineSet>(reaches & ~lineBit(ReelLine::D2));
        EXPECT_EQ(o.reachline1.index, markLines(firstPhase)) << "row " << row;
        EXPECT_EQ(o.reachline2.index, markLines(throughCentre(reaches))) << "row " << row;
        if (o.whenD2.named.empty()) continue;
        // When a D2 entry exists, laying it over the second phase must equal marking the centre
        // reaches plus D2.
        auto withD2 = o.reachline2.index;
        for (int k = 0; k < kCellCount; ++k)
            if (o.whenD2.named.has(k)) withD2[k] = o.whenD2.index[k];
        const LineSet d2 = static_cast<LineSet>(throughCentre(reaches) | lineBit(ReelLine::D2));
        EXPECT_EQ(withD2, markLines(d2)) << "row " << row;
        // The centre is left out exactly where its picture does not exist.
        const bool centrePictured =
            markLines(d2)[kCentreCell] != o.reachline2.index[kCentreCell] ||
            (directionsOfLines(d2)[kCentreCell] & Dir_Rising) == 0;
        EXPECT_EQ(o.whenD2.named.has(kCentreCell), centrePictured) << "row " << row;
    }
}

// Normal-jackpot alternatives must complete exactly one line and kakuhen ones at least two.
// Diagonal-only appears only among normal alternatives and is counted as the board {0, 1, 8}.
TEST(MultiReachTable, AlternativesCompleteAsTheOutcomeDemands) {
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachPlacement& p = kMultiReachPlacements[row];
        for (bool normal : {true, false}) {
            const MultiReachAlternatives& alts = normal ? p.normal : p.kakuhen;
            ASSERT_GT(alts.count, 0) << "row " << row;
            for (int i = 0; i < alts.count; ++i) {
                const MultiReachAlternative& a = alts[i];
                ASSERT_TRUE(!a.diagonalOnly || normal) << "row " << row;
                const LineSet done = a.diagonalOnly ? completedBy({0, 1, 8})
                                                    : completedBy(CellSet::fromBits(
                                                          p.sevens.bits() | a.sevens.bits()));
                if (normal) EXPECT_EQ(lineCount(done), 1) << "row " << row << " alt " << i;
                else EXPECT_GE(lineCount(done), 2) << "row " << row << " alt " << i;
                // Marked exactly when the centre's stop completes every line.
                EXPECT_EQ(a.centreFlag, throughCentre(done) == done) << "row " << row << " alt " << i;
            }
        }
    }
}

// A row has D2 entries exactly when some kakuhen alternative puts sevens on both 6 and 7 and the
// row does not already fix both.
TEST(MultiReachTable, D2EntriesWhereCellsSixAndSevenCanEndOnTheSeven) {
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachPlacement& p = kMultiReachPlacements[row];
        const bool fixed67 = p.sevens.has(6) && p.sevens.has(7);
        bool altNamesBoth = false;
        for (int i = 0; i < p.kakuhen.count; ++i)
            altNamesBoth = altNamesBoth || (p.kakuhen[i].sevens.has(6) && p.kakuhen[i].sevens.has(7));
        EXPECT_EQ(!kMultiReachOverlays[row].whenD2.named.empty(), altNamesBoth && !fixed67)
            << "row " << row;
    }
}

// Collects the rows whose only normal alternative is diagonal-only, tagging with k those that set
// keep67. The expected string fixes both the rows and that only row 3 has the variant.
TEST(MultiReachTable, DiagonalOnlyRowsAndTheirVariant) {
    std::string rows;
    for (int row = 0; row < kMultiReachRowCount; ++row) {
        const MultiReachAlternatives& n = kMultiReachPlacements[row].normal;
        if (n.count == 1 && n[0].diagonalOnly)
            rows += std::to_string(row) + (n[0].keep67 ? "k " : " ");
    }
    EXPECT_EQ(rows, "3k 14 27 28 29 30 ");
}

TEST(MultiReachTable, CentreFlagChancesFollowFromTheRows) {
    // A miss sets the flag when a reach crosses the centre; a normal jackpot
    // by the share of its marked alternatives.
    int missRows = 0;
    double normalShare = 0;
    for (const MultiReachPlacement& p : kMultiReachPlacements) {
        missRows += throughCentre(p.reachLines) != 0;
        int marked = 0;
        for (int i = 0; i < p.normal.count; ++i) marked += p.normal[i].centreFlag;
        // Each row adds the fraction of its normal alternatives that are marked, and these
        // fractions must total 13.
        normalShare += static_cast<double>(marked) / p.normal.count;
    }
    EXPECT_EQ(missRows, 29);
    EXPECT_NEAR(normalShare, 13.0, 1e-9);
    // Rows 15 and 21, whose reaches are T and L, and B and R, are two that cross no centre.
    EXPECT_EQ(throughCentre(kMultiReachPlacements[15].reachLines), 0);
    EXPECT_EQ(throughCentre(kMultiReachPlacements[21].reachLines), 0);
}
