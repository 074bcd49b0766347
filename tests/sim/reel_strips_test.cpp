/*
 * Checks the static reel model declared in reel_strips.h. The nine cells sit on a 3×3 grid, and
 * eight lines run over it as rows, columns and diagonals. Cells 0..5 show strip A, cells 6 and 7
 * show strip B and cell 8 shows strip C. The tests cover the symbol sequences and the fruit test,
 * the two-way mapping between direction sets and the 14 overlay indices, and how markLines,
 * linesOfSevens and reachLinesOf read lines from a set of cell symbols. Marks holds one overlay
 * index per cell.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/reel_strips.h"

namespace {
using Marks = std::array<int16_t, kCellCount>;

// A baseline with no seven anywhere. withSevens writes kSevenIndex into the listed cells only.
CellSymbols allNonSeven() { return {2, 2, 2, 2, 2, 2, 1, 1, 1}; }
CellSymbols withSevens(std::initializer_list<int> cells) {
    CellSymbols s = allNonSeven();
    for (int c : cells) s[c] = kSevenIndex;
    return s;
}
} // namespace

TEST(ReelGrid, CellsByRowAndColumn) {
    // Rows top to bottom: cells 0 2 7, 3 8 5 and 6 4 1, with cell 8 in the middle.
    EXPECT_EQ(kGridCells[0], (std::array<int8_t, 3>{0, 2, 7}));
    EXPECT_EQ(kGridCells[1], (std::array<int8_t, 3>{3, 8, 5}));
    EXPECT_EQ(kGridCells[2], (std::array<int8_t, 3>{6, 4, 1}));
    EXPECT_EQ(kGridCells[1][1], kCentreCell);
}

TEST(ReelGrid, LinesFollowTheGrid) {
    // Rows, columns and diagonals read off the grid must be the named lines.
    auto line = [](ReelLine l) { return lineInfo(l).cells; };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(line(static_cast<ReelLine>(i)), kGridCells[i]) << "row " << i;
        const std::array<int8_t, 3> column{kGridCells[0][i], kGridCells[1][i], kGridCells[2][i]};
        EXPECT_EQ(line(static_cast<ReelLine>(3 + i)), column) << "column " << i;
    }
    // D1 falls from top-left cell 0 through the centre to bottom-right cell 1. D2 rises from
    // bottom-left cell 6 to top-right cell 7.
    EXPECT_EQ(line(ReelLine::D1), (std::array<int8_t, 3>{0, 8, 1}));
    EXPECT_EQ(line(ReelLine::D2), (std::array<int8_t, 3>{6, 8, 7}));

    const std::pair<ReelLine, uint8_t> directions[] = {
        {ReelLine::T, Dir_Horizontal}, {ReelLine::M, Dir_Horizontal}, {ReelLine::B, Dir_Horizontal},
        {ReelLine::L, Dir_Vertical},   {ReelLine::C, Dir_Vertical},   {ReelLine::R, Dir_Vertical},
        {ReelLine::D1, Dir_Falling},   {ReelLine::D2, Dir_Rising},
    };
    for (const auto& [l, dir] : directions) EXPECT_EQ(lineInfo(l).direction, dir) << lineInfo(l).name;
}

// Cells 6, 7 and 8 count as late. D2 consists of exactly those three cells.
TEST(ReelGrid, EveryLineButD2HasOneLateCell) {
    for (const ReelLineInfo& info : kReelLines) {
        int late = 0;
        for (int8_t c : info.cells) late += c >= 6;
        EXPECT_EQ(late, info.line == ReelLine::D2 ? 3 : 1) << info.name;
    }
}

TEST(ReelStrips, CellsShowTheirStrips) {
    // Strips A, B and C, with lengths 9, 21 and 21.
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(stripOfCell(k), ReelStrip::A);
    EXPECT_EQ(stripOfCell(6), ReelStrip::B);
    EXPECT_EQ(stripOfCell(7), ReelStrip::B);
    EXPECT_EQ(stripOfCell(8), ReelStrip::C);
    EXPECT_EQ(stripLength(ReelStrip::A), 9);
    EXPECT_EQ(stripLength(ReelStrip::B), 21);
    EXPECT_EQ(stripLength(ReelStrip::C), 21);
}

TEST(ReelStrips, SymbolSequences) {
    using S = ReelSymbol;
    EXPECT_EQ(kStripASymbols, (std::array<S, 9>{S::Seven, S::Grapes, S::Star, S::Orange, S::Star,
                                                S::Plum, S::Star, S::Cherries, S::Strawberries}));
    const std::pair<int, S> bFruits[] = {{3, S::Watermelon}, {7, S::Lemon}, {11, S::Apple},
                                         {15, S::Peach},     {19, S::Banana}};
    const std::pair<int, S> cFruits[] = {{3, S::CentreFruit1}, {7, S::CentreFruit2},
                                         {11, S::CentreFruit3}, {15, S::CentreFruit4},
                                         {19, S::CentreFruit5}};
    // B and C are Star everywhere except the Seven at slot 0 and their fruits at slots 3, 7, 11,
    // 15 and 19.
    for (int i = 0; i < kStripBCLength; ++i) {
        S b = i == 0 ? S::Seven : S::Star, c = b;
        for (const auto& [at, f] : bFruits) if (at == i) b = f;
        for (const auto& [at, f] : cFruits) if (at == i) c = f;
        EXPECT_EQ(kStripBSymbols[i], b) << i;
        EXPECT_EQ(kStripCSymbols[i], c) << i;
    }
}

TEST(ReelStrips, TheSevenIsTheOnlySharedSymbol) {
    std::set<ReelSymbol> a(kStripASymbols.begin(), kStripASymbols.end());
    std::set<ReelSymbol> b(kStripBSymbols.begin(), kStripBSymbols.end());
    std::set<ReelSymbol> c(kStripCSymbols.begin(), kStripCSymbols.end());
    // Star is removed because it appears on every strip. Of what is left, only the Seven may be
    // shared.
    a.erase(ReelSymbol::Star), b.erase(ReelSymbol::Star), c.erase(ReelSymbol::Star);
    for (ReelSymbol x : a) EXPECT_EQ(b.count(x) + c.count(x), x == ReelSymbol::Seven ? 2u : 0u);
    for (ReelSymbol x : b) EXPECT_EQ(c.count(x), x == ReelSymbol::Seven ? 1u : 0u);
}

TEST(ReelStrips, FruitTestMatchesThePictures) {
    // The arithmetic test must pick exactly the slots that show a fruit.
    for (ReelStrip s : {ReelStrip::A, ReelStrip::B, ReelStrip::C}) {
        int fruits = 0;
        for (int i = 0; i < stripLength(s); ++i) {
            const ReelSymbol sym = symbolAt(s, i);
            const bool picture = sym != ReelSymbol::Seven && sym != ReelSymbol::Star;
            EXPECT_EQ(isFruit(s, i), picture) << static_cast<int>(s) << ":" << i;
            fruits += picture;
        }
        // Each strip carries exactly five fruits.
        EXPECT_EQ(fruits, 5);
    }
    // Slot 8 is a fruit on strip A (Strawberries) but a Star on strip B.
    EXPECT_TRUE(isFruit(ReelStrip::A, 8));
    EXPECT_FALSE(isFruit(ReelStrip::B, 8));
}

TEST(ReelOverlays, IndexStandsForItsDirections) {
    const uint8_t H = Dir_Horizontal, V = Dir_Vertical, F = Dir_Falling, R = Dir_Rising;
    // Index 0 means no direction. The 14 entries are all distinct, so overlayIndexFor can invert
    // the table exactly.
    const uint8_t expected[kOverlayCount] = {0,     H | V,     H,         V,     R,     F, H | V | F,
                                             H | R, H | F, F | R, H | V | F | R, H | V | R, V | F, V | R};
    std::set<uint8_t> distinct;
    for (int j = 0; j < kOverlayCount; ++j) {
        EXPECT_EQ(kOverlayDirections[j], expected[j]) << j;
        EXPECT_EQ(overlayIndexFor(expected[j]), j);
        distinct.insert(kOverlayDirections[j]);
    }
    EXPECT_EQ(distinct.size(), 14u);
}

TEST(ReelOverlays, SetsWithoutAPictureDropRising) {
    const uint8_t H = Dir_Horizontal, V = Dir_Vertical, F = Dir_Falling, R = Dir_Rising;
    // H|F|R and V|F|R are not among the 14 sets, so Rising is dropped to reach H|F (8) and V|F
    // (12).
    EXPECT_EQ(overlayIndexFor(H | F | R), 8);  // shown as horizontal and falling
    EXPECT_EQ(overlayIndexFor(V | F | R), 12); // shown as vertical and falling
}

// Each cell gets the overlay whose directions are the union of the directions of the chosen lines
// through it. With T and L, cell 0 lies on both (H|V → 1), cells 2 and 7 only on T (H → 2), and
// cells 3 and 6 only on L (V → 3). With M, D1 and D2, the centre collects H|F|R and shows 8.
TEST(ReelOverlays, MarkingRule) {
    const struct {
        LineSet lines;
        Marks marks;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {kAllLines, {6, 6, 1, 1, 1, 1, 11, 11, 10}},
        {lineSet({ReelLine::D1}), {5, 5, 0, 0, 0, 0, 0, 0, 5}},
        {lineSet({ReelLine::T, ReelLine::L}), {1, 0, 2, 3, 0, 0, 3, 2, 0}},
        {lineSet({ReelLine::M, ReelLine::D1, ReelLine::D2}), {5, 5, 0, 2, 0, 2, 4, 4, 8}},
        {lineSet({ReelLine::C, ReelLine::D1, ReelLine::D2}), {5, 5, 3, 0, 3, 0, 4, 4, 12}},
        {lineSet({ReelLine::M, ReelLine::C, ReelLine::D2}), {0, 0, 3, 2, 3, 2, 4, 4, 11}},
    };
    for (const auto& c : cases) EXPECT_EQ(markLines(c.lines), c.marks) << int(c.lines);
}

TEST(ReelLines, SevensAndReaches) {
    EXPECT_EQ(linesOfSevens(allNonSeven()), 0);
    EXPECT_EQ(reachLinesOf(allNonSeven()), 0);
    // A line counts only when all three of its cells show the 7.
    EXPECT_EQ(linesOfSevens(withSevens({0, 8, 1})), lineSet({ReelLine::D1}));
    EXPECT_EQ(linesOfSevens(withSevens({0, 1, 2, 3, 4, 5, 6, 7, 8})), kAllLines);
    // A reach needs only the cells that stop before 6, 7 and 8.
    EXPECT_EQ(reachLinesOf(withSevens({0, 2})), lineSet({ReelLine::T}));
    EXPECT_EQ(reachLinesOf(withSevens({0, 1})), lineSet({ReelLine::D1}));
    // D2 is a reach once cells 6 and 7 both show the 7.
    EXPECT_EQ(reachLinesOf(withSevens({6, 7})), lineSet({ReelLine::D2}));
    EXPECT_EQ(reachLinesOf(withSevens({6})), 0);
    EXPECT_EQ(reachLinesOf(withSevens({3, 5, 6, 7})), lineSet({ReelLine::M, ReelLine::D2}));
}
