/*
 * Plays complete spins, from tick 1 until digijoutai[1] leaves Joutai_Hendou, for a table of start
 * conditions. For each case it checks the schedule that the layout picks at tick 1, the reach
 * action and the total number of timer events. It also checks the set of Timer2 intervals seen and
 * the final display: strips at their stops, overlays parked, characters and walk poses hidden, and
 * jackpot pictures and three-alike digits only when oatariflag is 1. A fresh AnimHarness per case
 * keeps the cases independent.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "reel_animation_harness.h"

namespace {

// Whole spins with the program's own symbol layout. Every value after the
// nine start symbols is the same r, so the family's row and the reach
// action follow from r alone, whatever order the layout draws them in.
struct SpinCase {
    const char* name;
    int16_t kakuhenflag, egarabangou, oatariflag, atarizugara;
    float r;
    // In the same order as scheduleOf below. The last value is the tick on which the spin ends.
    std::vector<int16_t> schedule; // teisicount1..5, kekkacount, owaricount
    int16_t reachaction;
};

// A miss ends two ticks after kekkacount and a jackpot a hundred ticks after it, e.g. 277 → 279
// versus 277 → 377. Change mode (kakuhenflag 1) brings the first two stops forward to 50 and 52.
const SpinCase kSpins[] = {
    {"normal plain miss", 0, 100, 0, 0, 0.5f, {100, 125, 150, 152, 177, 202, 204}, 0},
    {"normal reach by strip 6, miss", 0, 12, 0, 0, 0.3f, {100, 125, 225, 227, 252, 277, 279}, 0},
    {"normal reach by strip 6, jackpot", 0, 12, 1, 2, 0.3f, {100, 125, 225, 227, 252, 277, 377}, 0},
    {"normal centre, no action, miss", 0, 12, 0, 0, 0.1f, {100, 125, 150, 152, 202, 252, 254}, 0},
    {"normal centre, no action, jackpot", 0, 12, 1, 3, 0.05f, {100, 125, 150, 152, 202, 252, 352}, 0},
    {"normal centre, walk, miss", 0, 12, 0, 0, 0.75f, {100, 125, 150, 152, 352, 402, 404}, 1},
    {"normal centre, fly-by, jackpot", 0, 12, 1, 2, 0.75f, {100, 125, 150, 152, 352, 402, 502}, 5},
    {"normal multi-reach row 15, miss", 0, 5, 0, 0, 0.5f, {100, 125, 225, 227, 252, 277, 279}, 0},
    {"change plain miss", 1, 100, 0, 0, 0.5f, {50, 52, 54, 56, 58, 108, 110}, 0},
    {"change reach by strip 6, miss", 1, 12, 0, 0, 0.3f, {50, 52, 152, 154, 179, 204, 206}, 0},
    {"change reach by strip 6, jackpot", 1, 12, 1, 4, 0.3f, {50, 52, 152, 154, 179, 204, 304}, 0},
    {"change centre, no action, miss", 1, 12, 0, 0, 0.1f, {50, 52, 150, 152, 202, 252, 254}, 0},
    {"change centre, no action, jackpot", 1, 12, 1, 2, 0.05f, {50, 52, 150, 152, 202, 252, 352}, 0},
    {"change centre, walk, miss", 1, 12, 0, 0, 0.75f, {50, 52, 150, 152, 352, 402, 404}, 1},
    {"change all fruits, jackpot", 1, 1, 1, 1, 0.5f, {50, 52, 150, 152, 352, 402, 502}, 3},
};

std::vector<int16_t> scheduleOf(const LayoutValues& l) {
    return {l.teisicount1, l.teisicount2, l.teisicount3, l.teisicount4,
            l.teisicount5, l.kekkacount,  l.owaricount};
}

bool threeAlike(const std::string& t) {
    return t == " F F F" || t == " 1 1 1" || t == " 2 2 2" || t == " 3 3 3";
}

TEST(ReelAnimationSpin, EverySchedulePlaysToItsLastTickAndHandsOver) {
    for (const SpinCase& c : kSpins) {
        SCOPED_TRACE(c.name);
        AnimHarness h;
        h.s.day.kakuhenflag = c.kakuhenflag;
        h.s.spin.egarabangou = c.egarabangou;
        h.s.spin.oatariflag = c.oatariflag;
        h.s.spin.atarizugara = c.atarizugara;
        // Nine draws, one per strip, for the start symbols of tick 1. Every later draw returns the
        // fallback r.
        h.random.push({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f});
        h.random.setFallback(c.r);

        h.tick();
        ASSERT_EQ(scheduleOf(h.s.layout), c.schedule);
        EXPECT_EQ(h.s.layout.reachaction, c.reachaction);

        std::set<int> intervals;
        int events = 1;
        // The cap of 1000 turns a spin that never ends into a failure instead of a hang.
        while (h.s.spin.digijoutai[1] == Joutai_Hendou && events < 1000) {
            h.tick();
            ++events;
            intervals.insert(h.s.controls.timers.Timer2);
        }
        // Tick 1 counts as event 1, so the event count equals owaricount.
        EXPECT_EQ(events, c.schedule[6]);
        EXPECT_EQ(h.s.spin.digijoutai[1], Joutai_Kakutei);
        EXPECT_EQ(h.s.anim.hendoucount, 0);
        // The same egarabangou threshold is checked edge by edge in the tick tests (29 gives 75,
        // 30 gives 60).
        const int slow = c.egarabangou < 30 ? 75 : 60;
        EXPECT_EQ(intervals, (std::set<int>{20, 30, slow}));
        EXPECT_EQ(h.s.controls.timers.Timer2, 20);

        const auto& d = h.s.controls.digi;
        for (int k = 0; k < 9; ++k) {
            EXPECT_FLOAT_EQ(d.Pichairetu[k].top, h.s.layout.teisiichi[k]) << "strip " << k;
            for (int j = 0; j < 14; ++j) EXPECT_FLOAT_EQ(d.ImageReach[k][j].top, parkedTop(k));
        }
        for (auto [i, p] : d.PicReach) EXPECT_FALSE(p.visible) << "character " << i;
        for (auto [i, shown] : d.ImageWalkVisible) EXPECT_FALSE(shown) << "pose " << i;
        const bool jackpot = c.oatariflag == 1;
        EXPECT_EQ(d.PicOatariVisible, jackpot);
        EXPECT_EQ(d.PicOatariBoxVisible[1], jackpot);
        // The main digits show three equal marks exactly when the spin is a jackpot.
        EXPECT_EQ(threeAlike(d.MainDigi), jackpot) << d.MainDigi;
        EXPECT_EQ(d.PicdigBackColor[4], c.kakuhenflag ? colors::PaleCyan : colors::Cyan);
    }
}

} // namespace
