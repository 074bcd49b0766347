#include "sim/reel_strips.h"

#include "core/failure.h"

int16_t overlayIndexFor(uint8_t directions) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < kOverlayCount; ++j)
            if (kOverlayDirections[j] == directions) return static_cast<int16_t>(j);
        // Only the centre can need both diagonals together with a straight
        // line, and no picture draws that: it shows the set without rising.
        directions = static_cast<uint8_t>(directions & ~Dir_Rising);
    }
    raiseFailure(kErrInternal, "overlayIndexFor");
}

std::array<uint8_t, kCellCount> directionsOfLines(LineSet lines) {
    std::array<uint8_t, kCellCount> dirs{};
    for (const ReelLineInfo& info : kReelLines) {
        if (!hasLine(lines, info.line)) continue;
        for (int8_t c : info.cells) dirs[c] = static_cast<uint8_t>(dirs[c] | info.direction);
    }
    return dirs;
}

std::array<int16_t, kCellCount> markLines(LineSet lines) {
    const auto dirs = directionsOfLines(lines);
    std::array<int16_t, kCellCount> marks{};
    for (int k = 0; k < kCellCount; ++k) marks[k] = overlayIndexFor(dirs[k]);
    return marks;
}

LineSet linesOfSevens(const CellSymbols& symbols) {
    LineSet set = 0;
    for (const ReelLineInfo& info : kReelLines) {
        bool all = true;
        for (int8_t c : info.cells) all = all && symbols[c] == kSevenIndex;
        if (all) set = static_cast<LineSet>(set | lineBit(info.line));
    }
    return set;
}

LineSet reachLinesOf(const CellSymbols& symbols) {
    LineSet set = 0;
    for (const ReelLineInfo& info : kReelLines) {
        bool all = true;
        for (int8_t c : info.cells) {
            const bool lateCell = c >= 6;
            // D2 is made of the three late cells: its reach is cells 6 and 7.
            const bool counts = info.line == ReelLine::D2 ? c != kCentreCell : !lateCell;
            if (counts) all = all && symbols[c] == kSevenIndex;
        }
        if (all) set = static_cast<LineSet>(set | lineBit(info.line));
    }
    return set;
}
