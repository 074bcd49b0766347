#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "sim/reel_strips.h"

// The 31 rows of the multi-reach family: where the 7s stand, which cells are
// left to chance, and how each outcome completes the reaches.

inline constexpr int kMultiReachRowCount = 31;

// Markers inside an alternative's list of cells.
inline constexpr int kAltFlag = -1;         // the centre flag is set
// The single D1 reach replaces the picture; cells 2..7 get an index 1..8.
inline constexpr int kAltDiagonalOnly = -2;
// The same, but cells 6 and 7 keep their base symbols.
inline constexpr int kAltDiagonalOnlyKeep67 = -3;

// One way a jackpot can end: the cells that become the 7 (or the
// diagonal-only layout) and whether the centre's stop decides it.
struct MultiReachAlternative {
    CellSet sevens;
    bool centreFlag = false;
    bool diagonalOnly = false;
    bool keep67 = false; // with diagonalOnly: cells 6 and 7 are not redrawn

    constexpr MultiReachAlternative() = default;
    constexpr MultiReachAlternative(std::initializer_list<int> items) {
        for (int item : items) {
            if (item == kAltFlag) centreFlag = true;
            else if (item == kAltDiagonalOnly) diagonalOnly = true;
            else if (item == kAltDiagonalOnlyKeep67) diagonalOnly = keep67 = true;
            else sevens = sevens.with(item);
        }
    }
};

// The alternatives of one outcome, drawn uniformly.
struct MultiReachAlternatives {
    static constexpr int kMax = 6;
    std::array<MultiReachAlternative, kMax> items{};
    int count = 0;

    constexpr MultiReachAlternatives() = default;
    constexpr MultiReachAlternatives(std::initializer_list<MultiReachAlternative> alts) {
        for (const MultiReachAlternative& a : alts) items[count++] = a;
    }
    constexpr const MultiReachAlternative& operator[](int i) const { return items[i]; }
};

struct MultiReachPlacement {
    CellSet sevens;     // the 7 whatever the outcome
    CellSet anySymbol;  // any symbol of the cell's strip, the 7 included
    LineSet reachLines; // follows from the 7s; a miss sets the centre flag when one crosses the centre
    MultiReachAlternatives normal;
    MultiReachAlternatives kakuhen;
};

struct MultiReachOverlays {
    OverlayMarks reachline1;
    OverlayMarks reachline2;
    // Taken into reachline2 as well when cells 6 and 7 both end on the 7:
    // D2 becomes a reach at strip 7's stop. Empty in rows without one.
    OverlayMarks whenD2;
};

extern const std::array<MultiReachPlacement, kMultiReachRowCount> kMultiReachPlacements;
extern const std::array<MultiReachOverlays, kMultiReachRowCount> kMultiReachOverlays;
