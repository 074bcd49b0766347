#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

// The digital display's grid, its eight lines, the three reel strips and the
// line-overlay pictures. Shared by the symbol layout, the strip and overlay
// pictures and the reel animation.

// ---- The grid ---------------------------------------------------------------

// Cells are the reel windows Picdig(0)..Picdig(8), numbered by control index.
inline constexpr int kCellCount = 9;
inline constexpr int kCentreCell = 8;

// kGridCells[row][column], top row first, left column first.
inline constexpr std::array<std::array<int8_t, 3>, 3> kGridCells{{
    {{0, 2, 7}},
    {{3, 8, 5}},
    {{6, 4, 1}},
}};

// A set of cells, bit k for cell k; written as a list, {0, 2, 7}.
class CellSet {
public:
    constexpr CellSet() = default;
    constexpr CellSet(std::initializer_list<int> cells) {
        for (int c : cells) bits_ = static_cast<uint16_t>(bits_ | (1u << c));
    }
    constexpr bool has(int cell) const { return (bits_ >> cell) & 1u; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr uint16_t bits() const { return bits_; }
    constexpr CellSet with(int cell) const { return fromBits(bits_ | (1u << cell)); }
    static constexpr CellSet fromBits(unsigned bits) {
        CellSet s;
        s.bits_ = static_cast<uint16_t>(bits);
        return s;
    }
    friend constexpr bool operator==(CellSet a, CellSet b) { return a.bits_ == b.bits_; }

private:
    uint16_t bits_ = 0;
};

// ---- Directions and lines -----------------------------------------------------

// A set of directions is a bit mask of these.
enum ReelDirection : uint8_t {
    Dir_Horizontal = 1,
    Dir_Vertical = 2,
    Dir_Falling = 4, // top left to bottom right
    Dir_Rising = 8,  // bottom left to top right
};

enum class ReelLine : int8_t { T, M, B, L, C, R, D1, D2 };
inline constexpr int kLineCount = 8;

struct ReelLineInfo {
    ReelLine line;
    const char* name;
    std::array<int8_t, 3> cells;
    uint8_t direction; // one ReelDirection
};

inline constexpr std::array<ReelLineInfo, kLineCount> kReelLines{{
    {ReelLine::T, "T", {{0, 2, 7}}, Dir_Horizontal},
    {ReelLine::M, "M", {{3, 8, 5}}, Dir_Horizontal},
    {ReelLine::B, "B", {{6, 4, 1}}, Dir_Horizontal},
    {ReelLine::L, "L", {{0, 3, 6}}, Dir_Vertical},
    {ReelLine::C, "C", {{2, 8, 4}}, Dir_Vertical},
    {ReelLine::R, "R", {{7, 5, 1}}, Dir_Vertical},
    {ReelLine::D1, "D1", {{0, 8, 1}}, Dir_Falling},
    {ReelLine::D2, "D2", {{6, 8, 7}}, Dir_Rising},
}};

constexpr const ReelLineInfo& lineInfo(ReelLine l) { return kReelLines[static_cast<int>(l)]; }
constexpr bool lineHasCell(ReelLine l, int cell) {
    for (int8_t c : lineInfo(l).cells)
        if (c == cell) return true;
    return false;
}

// A set of lines, bit i standing for ReelLine i.
using LineSet = uint8_t;
constexpr LineSet lineBit(ReelLine l) { return static_cast<LineSet>(1u << static_cast<int>(l)); }
constexpr bool hasLine(LineSet set, ReelLine l) { return (set & lineBit(l)) != 0; }
inline constexpr LineSet kAllLines = 0xFF;
constexpr LineSet lineSet(std::initializer_list<ReelLine> lines) {
    LineSet set = 0;
    for (ReelLine l : lines) set = static_cast<LineSet>(set | lineBit(l));
    return set;
}

// ---- The strips ---------------------------------------------------------------

// Cells 0..5 show strip A, cells 6 and 7 strip B, the centre strip C.
enum class ReelStrip : int8_t { A, B, C };

enum class ReelSymbol : int8_t {
    Seven,
    Star,
    // strip A's fruits
    Grapes, Orange, Plum, Cherries, Strawberries,
    // strip B's fruits
    Watermelon, Lemon, Apple, Peach, Banana,
    // strip C's own five fruit pictures, top of the strip first
    CentreFruit1, CentreFruit2, CentreFruit3, CentreFruit4, CentreFruit5,
};

inline constexpr int16_t kSevenIndex = 0; // the 7 on every strip
inline constexpr int kStripALength = 9;   // indices 0..8
inline constexpr int kStripBCLength = 21; // indices 0..20

// The symbol at each index, slot 0 first. The pictures repeat slot 0 (the 7)
// once more after the last slot so that a scrolling strip wraps smoothly;
// a layout never stops on that repeated slot.
inline constexpr std::array<ReelSymbol, kStripALength> kStripASymbols{{
    ReelSymbol::Seven, ReelSymbol::Grapes,   ReelSymbol::Star,
    ReelSymbol::Orange, ReelSymbol::Star,    ReelSymbol::Plum,
    ReelSymbol::Star,  ReelSymbol::Cherries, ReelSymbol::Strawberries,
}};

// Strips B and C: the 7 at 0, their five fruits at 3, 7, 11, 15 and 19, a
// star at every other index.
constexpr std::array<ReelSymbol, kStripBCLength> stripWithFruits(
    const std::array<ReelSymbol, 5>& fruits) {
    std::array<ReelSymbol, kStripBCLength> strip{};
    for (int i = 0; i < kStripBCLength; ++i)
        strip[i] = i == 0 ? ReelSymbol::Seven
                          : (i % 4 == 3 ? fruits[i / 4] : ReelSymbol::Star);
    return strip;
}
inline constexpr std::array<ReelSymbol, kStripBCLength> kStripBSymbols =
    stripWithFruits({{ReelSymbol::Watermelon, ReelSymbol::Lemon, ReelSymbol::Apple,
                      ReelSymbol::Peach, ReelSymbol::Banana}});
inline constexpr std::array<ReelSymbol, kStripBCLength> kStripCSymbols =
    stripWithFruits({{ReelSymbol::CentreFruit1, ReelSymbol::CentreFruit2,
                      ReelSymbol::CentreFruit3, ReelSymbol::CentreFruit4,
                      ReelSymbol::CentreFruit5}});

constexpr ReelStrip stripOfCell(int cell) {
    return cell <= 5 ? ReelStrip::A : (cell <= 7 ? ReelStrip::B : ReelStrip::C);
}
constexpr int stripLength(ReelStrip s) { return s == ReelStrip::A ? kStripALength : kStripBCLength; }
constexpr ReelSymbol symbolAt(ReelStrip s, int index) {
    return s == ReelStrip::A ? kStripASymbols[index]
                             : (s == ReelStrip::B ? kStripBSymbols[index] : kStripCSymbols[index]);
}

// The fruit test: on strip A an odd index or 8; on B and C an index that
// leaves 3 when divided by 4.
constexpr bool isFruit(ReelStrip s, int index) {
    return s == ReelStrip::A ? (index % 2 == 1 || index == 8) : (index % 4 == 3);
}

// ---- The line overlays ----------------------------------------------------------

// Image_Reach_k(j), j = 0..13: the directions each overlay index marks.
inline constexpr int kOverlayCount = 14;
inline constexpr std::array<uint8_t, kOverlayCount> kOverlayDirections{{
    0,                                                      // 0 transparent
    Dir_Horizontal | Dir_Vertical,                          // 1
    Dir_Horizontal,                                         // 2
    Dir_Vertical,                                           // 3
    Dir_Rising,                                             // 4
    Dir_Falling,                                            // 5
    Dir_Horizontal | Dir_Vertical | Dir_Falling,            // 6
    Dir_Horizontal | Dir_Rising,                            // 7
    Dir_Horizontal | Dir_Falling,                           // 8
    Dir_Falling | Dir_Rising,                               // 9
    Dir_Horizontal | Dir_Vertical | Dir_Falling | Dir_Rising, // 10
    Dir_Horizontal | Dir_Vertical | Dir_Rising,             // 11
    Dir_Vertical | Dir_Falling,                             // 12
    Dir_Vertical | Dir_Rising,                              // 13
}};

// The marking rule: the overlay whose directions are exactly the given set.
// Two sets have no picture (horizontal or vertical with both diagonals); they
// show the set without the rising direction.
int16_t overlayIndexFor(uint8_t directions);

// Per cell, the directions of the given lines that cross it.
std::array<uint8_t, kCellCount> directionsOfLines(LineSet lines);

// Per cell, the overlay index that marks exactly the given lines.
std::array<int16_t, kCellCount> markLines(LineSet lines);

// k:i pairs: cell k gets overlay index i; cells not named get 0.
struct OverlayMark {
    int cell;
    int index;
};
struct OverlayMarks {
    std::array<int16_t, kCellCount> index{};
    CellSet named;

    constexpr OverlayMarks() = default;
    constexpr OverlayMarks(std::initializer_list<OverlayMark> marks) {
        for (const OverlayMark& m : marks) {
            index[m.cell] = static_cast<int16_t>(m.index);
            named = named.with(m.cell);
        }
    }
};

// ---- Lines on a layout ----------------------------------------------------------

// The symbol index of each cell.
using CellSymbols = std::array<int16_t, kCellCount>;

// The lines whose three cells all show the 7.
LineSet linesOfSevens(const CellSymbols& symbols);

// The lines that are reaches once cells 0..5 have stopped: every line but D2
// whose cells other than 6, 7 and 8 all show the 7, and D2 when cells 6 and 7
// both show the 7.
LineSet reachLinesOf(const CellSymbols& symbols);
