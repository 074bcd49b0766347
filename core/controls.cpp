/*
 * Builds the control values the model writes: the sixteen-colour table, the digital display's
 * starting look, and list boxes that log each change so a view following them can replay it.
 */
#include "core/controls.h"

Rgb qbColor(int index) {
    static const Rgb table[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    // Only the low four bits choose the entry, so 17 gives entry 1 and -1 gives entry 15.
    return table[index & 15];
}

DigiControls::DigiControls() {
    PicdigBackColor.fill(colors::Cyan);
    // The idle look: 7s in the corners, cherries at the sides, a star in
    // the centre (strip slots 0, 7 and 4).
    for (int k = 0; k < 9; ++k) {
        Pichairetu[k].left = -5;
        Pichairetu[k].top = (k == 0 || k == 1 || k == 6 || k == 7) ? 0 : (k == 8 ? -96 : -168);
        // Strips 0 to 5 park their overlay images at one top, and strips 6 to 8 park them at
        // another.
        const float parked = k < 6 ? 256 : 8280;
        for (auto& o : ImageReach[k]) o = Place{8, parked, true};
    }
    for (int i : {0, 1, 2, 10, 12}) PicReach[i] = Place{10, i == 0 || i == 10 ? 48.0f : 43.0f, false};
    for (int i = 0; i <= 6; ++i) {
        ImageWalkVisible[i] = false;
        ImageWalkVisible[10 + i] = false;
    }
}

void ListControl::clear() {
    lines.clear();
    listIndex = -1;
    scrollTo = -1;
    // This is a restart rather than a logged edit, so a view following the list builds it again
    // whole.
    edits.restart();
}

void ListControl::insert(int index, const std::string& s) {
    lines.insert(lines.begin() + index, s);
    edits.push(ListEdit{true, index, s});
}

void ListControl::remove(int index) {
    lines.erase(lines.begin() + index);
    edits.push(ListEdit{false, index, {}});
}

void ListControl::assign(std::vector<std::string> all) {
    lines = std::move(all);
    edits.restart();
}
