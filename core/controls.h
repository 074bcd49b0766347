#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/edit_log.h"

// Everything the handlers set on the main window's controls, so that the
// model can be checked without a window. The view applies it after each
// handler call. Places are in pixels of the container, as real numbers; the
// view rounds them when it places a widget.

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

namespace colors {
constexpr Rgb Cyan{0, 255, 255};
constexpr Rgb PaleCyan{192, 255, 255};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
} // namespace colors

struct Place {
    float left = 0, top = 0;
    bool visible = true;
};

// The sixteen standard colours, by index (0 black .. 15 bright white).
Rgb qbColor(int index);

// A drawing operation on a graph picture, in the picture's pixels.
struct GraphOp {
    enum Kind { Line, FilledBox } kind = Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb color;
};

// A picture that keeps its drawing: the operations since its last clearing.
// `clears` counts the clearings, so that a view that replays the operations
// knows when to start over.
struct GraphPicture {
    std::vector<GraphOp> ops;
    uint64_t clears = 0;
    bool visible = true;
};

// A change to a list's lines: a line put in at `index`, or taken out there.
struct ListEdit {
    bool insert = true;
    int index = 0;
    std::string text;
};

// A list box (or a combo box's list). `revision` moves on at every change of
// the lines, and `edits` holds the latest changes, so that a view that follows
// the list changes the lines that changed instead of building it again.
struct ListControl {
    std::vector<std::string> lines;
    int listIndex = -1;      // the selected line, -1 none
    int scrollTo = -1;       // a line that was made visible, -1 none
    EditLog<ListEdit> edits;

    uint64_t revision() const { return edits.count(); }
    void clear();
    void add(const std::string& s) { insert(static_cast<int>(lines.size()), s); }
    void insert(int index, const std::string& s);
    void remove(int index);
    void assign(std::vector<std::string> all); // every line anew
};

// The digital display (PictureDigi).
struct DigiControls {
    std::array<Rgb, 9> PicdigBackColor;           // reel windows
    std::array<Place, 9> Pichairetu;              // strips in their windows
    std::array<std::array<Place, 14>, 9> ImageReach; // Image_Reach_k(j) in strip k
    std::map<int, Place> PicReach;                // 0, 1, 2, 10, 12
    std::map<int, bool> ImageWalkVisible;         // 0..6, 10..16
    bool PicOatariVisible = false;
    std::array<bool, 2> PicOatariBoxVisible{{true, false}};
    std::string MainDigi = "1 2 3";

    DigiControls();
};

// The panels around it.
struct PanelControls {
    std::array<std::string, 3> jikan;  // day, hour, minute
    // Moves on at every writing of the clock boxes: the user can type into
    // them, and a writing shows the model's text again even where it is the
    // text written before.
    uint64_t jikanWrites = 0;
    std::array<std::string, 9> zentei; // premises panel
    std::array<std::string, 11> hyouji; // today's results
    std::array<std::string, 12> rhyouji; // totals up to the day before
    Rgb rhyouji10Color = colors::Blue;  // 時給: blue, red when negative
    ListControl rireki;                 // today's jackpot list
    ListControl rireki2;                // the history view's list
    ListControl ComboRireki;            // the day chooser's items
    std::string ComboRirekiText = "     1";
    std::array<bool, 2> fudaVisible{{false, false}};
    std::array<bool, 41> imgdorubakoVisible{}; // 1..40; 0 unused
    bool PicTimeServiceVisible = false;
    bool PichakokiseiVisible = false;
    std::string Labelhakokiseisu = "５箱";
    bool picruikeiVisible = false;
    bool PicRireki2Visible = false;
    GraphPicture picgraph1; // the live graph
    GraphPicture picgraph2; // the history graph, hidden at start
    PanelControls() { picgraph2.visible = false; }
};

struct MenuControls {
    bool a2 = true, a3 = true, a4 = false;
    bool b2 = false, b3 = true;
    bool c2 = true, c3 = false;
    bool e2 = true, e3 = false;
};

// Timer intervals in milliseconds; 0 stops a timer.
struct TimerControls {
    int Timer1 = 0, Timer2 = 0, Timer3 = 0;
};

struct Controls {
    DigiControls digi;
    PanelControls panels;
    MenuControls menus;
    TimerControls timers;
};
