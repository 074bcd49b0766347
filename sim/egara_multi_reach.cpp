#include "sim/egara_layout.h"
#include "sim/multi_reach_table.h"

namespace {
bool hasReachThroughCentre(LineSet lines) {
    for (const ReelLineInfo& info : kReelLines)
        if (hasLine(lines, info.line) && lineHasCell(info.line, kCentreCell)) return true;
    return false;
}

// A single reach on D1 in place of the row's picture.
void diagonalOnlyLayout(EgaraLayout& out, bool keep67, RandomSource& random) {
    for (int k : {0, 1, 8}) out.symbol[k] = kSevenIndex;
    const int last = keep67 ? 5 : 7;
    // Indices 1..8 on strip B as well: the draw is strip A's non-7.
    for (int k = 2; k <= last; ++k) out.symbol[k] = drawNonSeven(random, ReelStrip::A);
    constexpr OverlayMarks d1{{0, 5}, {1, 5}, {8, 5}};
    out.reachline1 = d1.index;
    out.reachline2 = d1.index;
}

void applyAlternative(EgaraLayout& out, const MultiReachAlternative& alt, RandomSource& random) {
    if (alt.diagonalOnly) {
        diagonalOnlyLayout(out, alt.keep67, random);
    } else {
        for (int k = 0; k < kCellCount; ++k)
            if (alt.sevens.has(k)) out.symbol[k] = kSevenIndex;
    }
    out.centreFlag = alt.centreFlag;
}
} // namespace

void layoutMultiReach(EgaraLayout& out, EgaraOutcome outcome, RandomSource& random) {
    baseLayout(out, random);
    layoutMultiReachRow(out, drawBelow(random, kMultiReachRowCount), outcome, random);
}

void layoutMultiReachRow(EgaraLayout& out, int row, EgaraOutcome outcome, RandomSource& random) {
    const MultiReachPlacement& place = kMultiReachPlacements[row];
    const MultiReachOverlays& overlays = kMultiReachOverlays[row];
    for (int k = 0; k < kCellCount; ++k) {
        if (place.sevens.has(k)) out.symbol[k] = kSevenIndex;
        if (place.anySymbol.has(k)) out.symbol[k] = drawAnySymbol(random, stripOfCell(k));
    }
    out.reachline1 = overlays.reachline1.index;
    out.reachline2 = overlays.reachline2.index;

    if (outcome == EgaraOutcome::Miss) {
        // A miss keeps every reach open, so its last suspense is the centre's
        // stop whenever a reach runs through the centre.
        out.centreFlag = hasReachThroughCentre(place.reachLines);
    } else {
        const MultiReachAlternatives& alts =
            outcome == EgaraOutcome::NormalJackpot ? place.normal : place.kakuhen;
        applyAlternative(out, alts[drawBelow(random, alts.count)], random);
    }

    // D2 turns into a reach at strip 7's stop; where the centre would need a
    // picture that does not exist the entry leaves it out.
    if (out.symbol[6] == kSevenIndex && out.symbol[7] == kSevenIndex) {
        for (int k = 0; k < kCellCount; ++k)
            if (overlays.whenD2.named.has(k)) out.reachline2[k] = overlays.whenD2.index[k];
    }
}
