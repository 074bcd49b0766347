#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/rireki.h"
#include "core/controls.h"

// The main window's variables, grouped by what they describe. Reals are
// single precision, integers 16-bit, except the cumulative totals; all start
// at 0 when the window loads.

enum Joutai : int16_t { Joutai_Taiki = 0, Joutai_Hendou = 1, Joutai_Kakutei = 2 };

// The spin being drawn and its kind (the lottery writes these).
struct SpinState {
    std::array<int16_t, 2> digijoutai{}; // (0) 1 while the display is hidden; (1) spin state
    int16_t oatariflag = 0;    // 1 for a jackpot
    int16_t atarizugara = 0;   // 0 miss, 1 probability change, 2.. normal
    int16_t egarabangou = 0;   // pattern number
    int16_t kakuhennokori = 0; // jackpots still guaranteed
};

// The play day: clock, counters, balls and money, modes.
struct DayState {
    float nissuu = 0, keikabyou = 0, keikaji = 0, keikafun = 0;
    float soukaitensuu = 0, kaitensuu = 0, atarisuu = 0, hatuatarisuu = 0;
    float hamarisuu = 0, maxhamari = 0, renchansuu = 0, maxrenchansuu = 0;
    std::array<float, 2> atarikaiten{};
    float mochidamasuu = 0, kankingaku = 0, sisyutu = 0;
    float soukankingaku = 0, sisyutugaku = 0, syuusi = 0;
    int16_t kakuhenflag = 0, kakuhenzumi = 0, luckyflag = 0;
    std::array<std::string, 5> rirekikoumoku; // columns of the jackpot-list line
};

// The totals up to the day before and the 30-day cycle. A long run adds up
// far more spins and yen than a single-precision real holds exactly, so the
// sums are double precision, where whole yen and spins stay whole, and the
// hours are counted in whole tenths (exact up to 2^53 of them).
struct TotalsState {
    double rnobejikanTenths = 0; // play hours of the finished days, in tenths
    double rkaitensuu = 0, ratarisuu = 0, rhatuatarisuu = 0;
    double rmaxhamari = 0, rmaxrenchansuu = 0, rkankingaku = 0, rsisyutugaku = 0;
    double rsyuusi = 0, rmaxsyuusi = 0;
    std::array<float, 31> nichibetusyuusi{};

    double rnobejikan() const { return rnobejikanTenths / 10.0; }
};

// Pen points of the two graphs, in twips.
struct GraphPens {
    int16_t graphnichi = 0;
    float graphx1 = 0, graphy1 = 0, graphx2 = 0, graphy2 = 0;
    float rgraphx1 = 0, rgraphy1 = 0, rgraphx2 = 0, rgraphy2 = 0;
};

// The layout of the spin on the display (written once per spin).
struct LayoutValues {
    std::array<int16_t, 9> teisiichi{};  // each strip's resting Top, pixels
    std::array<int16_t, 9> reachline1{}; // overlay index per cell, first phase
    std::array<int16_t, 9> reachline2{}; // second phase
    int16_t teisicount1 = 0, teisicount2 = 0, teisicount3 = 0, teisicount4 = 0, teisicount5 = 0;
    int16_t kekkacount = 0, owaricount = 0, reachaction = 0;
};

// The running animation and the main digits.
struct AnimState {
    int16_t hendoucount = 0;
    int16_t digiketa1 = 0, digiketa2 = 0, digiketa3 = 0;
};

// Where the day chooser's list stands against the history table's days: the
// count of the days' changes and the list's revision when it last took them.
struct ComboSync {
    uint64_t daysSeen = 0;
    uint64_t listRevision = 0;
};

// All of the main window's state.
struct FormDigiState {
    SpinState spin;
    DayState day;
    TotalsState totals;
    GraphPens pens;
    LayoutValues layout;
    AnimState anim;
    RirekiTable rireki;
    ComboSync comboSync;
    Controls controls;
};
