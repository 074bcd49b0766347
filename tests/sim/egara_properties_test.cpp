/*
 * Runs the egara layout many times per pattern family and outcome from a fixed seed and checks
 * each result against display rules. Each spin sets a pattern number from the case's range plus
 * the jackpot inputs on one shared FormDigiState, calls Egara_Hairetu, and turns the stop
 * positions into symbols. Every spin must meet the family's rules on completed 7 lines, fruits and
 * overlays. Rates of the centre flag, of chance lines and of reach actions are compared with their
 * expected probabilities within four standard deviations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/screen_scale.h"
#include "sim/egara_hairetu.h"
#include "sim/egara_schedule.h"
#include "sim/reel_strips.h"

// Many random layouts per family and outcome from a fixed seed, each checked
// against what the display must and must not show.

namespace {
using Marks = std::array<int16_t, kCellCount>;

// Each case runs this many spins, and each rate check uses this count as its n.
constexpr int kSpinsPerCase = 20000;

// A case cycles its spins over pattern numbers first..last with fixed jackpot inputs.
struct Case {
    const char* name;
    int16_t first, last; // pattern numbers
    int16_t oatariflag, atarizugara;
};

struct Spin {
    CellSymbols symbols{};
    LayoutValues v;
    bool centreFlag = false;
};

// One state for all spins (it is large), as in the program: every call must
// rewrite every output.
Spin run(const Case& c, int i, RandomSource& random) {
    static FormDigiState s;
    // The pattern number cycles through the range, for example 30..344 repeats every 315 spins.
    s.spin.egarabangou = static_cast<int16_t>(c.first + i % (c.last - c.first + 1));
    s.spin.oatariflag = c.oatariflag;
    s.spin.atarizugara = c.atarizugara;
    Egara_Hairetu(s, random, i * 0.001);
    Spin out;
    out.v = s.layout;
    // A stop position divided by -24 gives the symbol index, for example -120 gives 5.
    for (int k = 0; k < kCellCount; ++k) out.symbols[k] = static_cast<int16_t>(s.layout.teisiichi[k] / -24);
    // In normal mode strip 6 stops at 150 exactly when the centre decides.
    out.centreFlag = s.spin.egarabangou < 30 && s.layout.teisicount3 == 150;
    return out;
}

// The lines an overlay array marks: those whose cells other than the centre
// all carry the line's direction (the centre may lack rising for want of a
// picture).
LineSet markedLines(const Marks& marks) {
    LineSet set = 0;
    for (const ReelLineInfo& info : kReelLines) {
        bool all = true;
        for (int8_t c : info.cells)
            if (c != kCentreCell) all = all && (kOverlayDirections[marks[c]] & info.direction);
        if (all) set = static_cast<LineSet>(set | lineBit(info.line));
    }
    return set;
}

// Keeps only the lines of the set that pass through the centre cell.
LineSet throughCentre(LineSet lines) {
    LineSet out = 0;
    for (const ReelLineInfo& info : kReelLines)
        if (hasLine(lines, info.line) && lineHasCell(info.line, kCentreCell))
            out = static_cast<LineSet>(out | lineBit(info.line));
    return out;
}

// True when each cell 0..last shows a fruit of its own strip; false at the first one that doesn't.
bool fruitsOn(const CellSymbols& s, int last) {
    for (int k = 0; k <= last; ++k)
        if (!isFruit(stripOfCell(k), s[k])) return false;
    return true;
}

int count(LineSet lines) { return __builtin_popcount(lines); }

void expectWithin4Sigma(const char* what, long hits, long n, double p) {
    // Binomial spread: for n = 20000 and p = 29/31, sigma is about 34.7, so the hits may miss n p
    // by up to about 139.
    const double sigma = std::sqrt(n * p * (1 - p));
    std::printf("  %-40s %8ld / %8ld = %.4f (expected %.4f)\n", what, hits, n,
                n ? static_cast<double>(hits) / n : 0.0, p);
    // The 1e-9 keeps the check meaningful when sigma is 0, with p of 0 or 1 or n of 0, where only
    // an exact count passes.
    EXPECT_LE(std::fabs(hits - n * p), 4 * sigma + 1e-9) << what;
}

// An overlay may mark only whole lines. Outside the all-fruits family, the first overlay marks
// reach lines other than D2 and the second marks only reach lines through the centre.
void checkOverlays(const Spin& s, bool allFruits) {
    const LineSet first = markedLines(s.v.reachline1), second = markedLines(s.v.reachline2);
    EXPECT_EQ(s.v.reachline1, markLines(first));
    EXPECT_EQ(s.v.reachline2, markLines(second));
    if (allFruits) return; // marks every line, no reach needed
    const LineSet reaches = reachLinesOf(s.symbols);
    EXPECT_FALSE(hasLine(first, ReelLine::D2));
    EXPECT_EQ(first & ~reaches, 0);
    EXPECT_EQ(second & ~throughCentre(reaches), 0);
}
} // namespace

TEST(EgaraProperties, LayoutsPerFamilyAndOutcome) {
    TwipsY = 15;
    const Case cases[] = {
        {"plain miss", 30, 344, 0, 0},         {"plain, jackpot inputs", 30, 344, 1, 2},
        {"all fruits miss", 0, 2, 0, 0},       {"all fruits probability change", 0, 2, 1, 1},
        {"single reach miss", 10, 29, 0, 0},   {"single reach normal", 10, 29, 1, 2},
        {"multi-reach miss", 3, 9, 0, 0},      {"multi-reach normal", 4, 9, 1, 3},
        {"multi-reach probability change", 3, 9, 1, 1},
    };
    SeededRandom random(20240601);
    long chanceD2 = 0, chanceC = 0, rowSix = 0, rowsOneToSix = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The family follows from the range: 30 and up is plain, 0..2 is all fruits, 10..29 is
        // single reach, and the rest is multi-reach.
        const bool plain = c.first >= 30, fruits = c.last <= 2, single = c.first == 10;
        const bool miss = c.oatariflag != 1, kakuhen = !miss && c.atarizugara == 1;
        long flags = 0;
        for (int i = 0; i < kSpinsPerCase; ++i) {
            const Spin s = run(c, i, random);
            const LineSet lines = linesOfSevens(s.symbols);
            flags += s.centreFlag;
            checkOverlays(s, fruits);
            if (plain) {
                ASSERT_EQ(lines, 0) << i;
                ASSERT_FALSE(fruitsOn(s.symbols, 7)) << i;
                ASSERT_EQ(s.v.reachline1, Marks{});
                ASSERT_EQ(s.v.reachline2, Marks{});
            } else if (fruits) {
                // Cells 0..7 always show fruits; the centre shows a fruit only on a jackpot, and
                // then never the 7.
                ASSERT_TRUE(fruitsOn(s.symbols, 7));
                ASSERT_EQ(isFruit(ReelStrip::C, s.symbols[8]), !miss);
                ASSERT_TRUE(miss || s.symbols[8] != 0);
            } else if (miss) {
                ASSERT_EQ(lines, 0) << i;
            } else if (kakuhen) {
                ASSERT_GE(count(lines), 2) << i;
            } else {
                // The reach line of the layout is completed; single reach rows
                // may add D2 (rows 1..6) or C (row 6) by chance.
                const LineSet own = static_cast<LineSet>(lines & markedLines(s.v.reachline1));
                ASSERT_EQ(count(own), 1) << i;
                const LineSet extra = static_cast<LineSet>(lines & ~own);
                LineSet allowed = 0;
                // D2 may join only when the layout's own line isn't D1, and C only when it is M.
                if (single && !hasLine(own, ReelLine::D1)) allowed |= lineBit(ReelLine::D2);
                if (single && hasLine(own, ReelLine::M)) allowed |= lineBit(ReelLine::C);
                ASSERT_EQ(extra & ~allowed, 0) << i;
                if (single) {
                    // These denominators count only spins where the chance line could occur, so
                    // each rate below is measured against the right n.
                    rowsOneToSix += !hasLine(own, ReelLine::D1);
                    rowSix += hasLine(own, ReelLine::M);
                    chanceD2 += hasLine(extra, ReelLine::D2);
                    chanceC += hasLine(extra, ReelLine::C);
                }
            }
        }
        std::printf("%s: %d layouts checked\n", c.name, kSpinsPerCase);
        // 29 of 31 rows set the flag on a miss, every row except 15 and 21.
        if (c.first == 3 && miss) expectWithin4Sigma("multi-reach miss centre flag", flags, kSpinsPerCase, 29.0 / 31);
        if (c.first == 4) expectWithin4Sigma("multi-reach normal centre flag", flags, kSpinsPerCase, 13.0 / 31);
        if (plain) {
            EXPECT_EQ(flags, 0);
        }
    }
    expectWithin4Sigma("single reach chance D2", chanceD2, rowsOneToSix, 1.0 / 441);
    expectWithin4Sigma("single reach row 6 chance C", chanceC, rowSix, 1.0 / 81);
}

// Only spins with the centre flag carry a reach action; all others must report 0. The loop runs
// until 40000 flagged spins are seen. Action a should occur with the width of its band in the
// cumulative odds.below table, divided by the denominator.
TEST(EgaraProperties, ReachActionChances) {
    TwipsY = 15;
    SeededRandom random(77);
    const Case missCase{"miss", 3, 29, 0, 0}, jackpotCase{"jackpot", 4, 29, 1, 2};
    for (const Case* c : {&missCase, &jackpotCase}) {
        const bool jackpot = c->oatariflag == 1;
        const ReachActionOdds& odds = jackpot ? kJackpotReachOdds : kMissReachOdds;
        long hits[6] = {}, n = 0;
        for (int i = 0; n < 40000; ++i) {
            const Spin s = run(*c, i, random);
            if (!s.centreFlag) {
                ASSERT_EQ(s.v.reachaction, 0);
                continue;
            }
            ++n;
            ++hits[s.v.reachaction];
        }
        std::printf("reach actions, %s, %ld spins with the centre flag:\n", c->name, n);
        for (int a = 0; a < 6; ++a) {
            const int low = a == 0 ? 0 : odds.below[a - 1];
            const double p = static_cast<double>(odds.below[a] - low) / odds.denominator;
            const std::string what = "action " + std::to_string(a);
            expectWithin4Sigma(what.c_str(), hits[a], n, p);
        }
        if (jackpot) {
            // Action 4 must never occur on a jackpot.
            EXPECT_EQ(hits[4], 0);
        }
    }
}
