/*
 * Drives Timer2_Animation one event at a time through AnimHarness and checks each rule of a tick
 * in isolation. It only acts in Joutai_Hendou. Tick 1 places strips, parks and shows overlays,
 * sets the mode look and mixes the random clock. Strips scroll half a symbol per tick, settle over
 * twelve ticks and rest at teisiichi. Timer2 follows the schedule's phases, the main digits pause
 * at stop ticks, and every schedule ends on owaricount. Setting hendoucount back to 0 makes the
 * next tick a first tick again, which several tests use to start a second spin.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "reel_animation_harness.h"

namespace {

TEST(ReelAnimationTick, DoesNothingOutsideTheReelState) {
    // Outside the reel state a tick leaves the counter, the random source, strip positions and the
    // main digits untouched.
    for (Joutai state : {Joutai_Taiki, Joutai_Kakutei}) {
        AnimHarness h;
        h.s.spin.digijoutai[1] = state;
        const float top = h.strip(3).top;
        h.tick();
        EXPECT_EQ(h.s.anim.hendoucount, 0);
        EXPECT_EQ(h.random.mixings, 0);
        EXPECT_FLOAT_EQ(h.strip(3).top, top);
        EXPECT_EQ(h.s.controls.digi.MainDigi, "1 2 3");
    }
}

TEST(ReelAnimationTick, FirstTickStartsEveryStripOnItsOwnRandomSymbol) {
    AnimHarness h;
    // Strips 0..5 draw from 9 slots, 6..8 from 21.
    h.random.push({0.0f, 0.999f, 0.5f, 0.12f, 0.3f, 0.7f, 0.0f, 0.99f, 0.52f});
    // Set to something else so the test can see tick 1 choose the 20 interval.
    h.s.controls.timers.Timer2 = 10;
    h.tick();
    // Each Top is -24 × floor(draw × slots), e.g. 0.7 × 9 = 6.3 gives slot 6 and -144, and 0.52 ×
    // 21 = 10.92 gives slot 10 and -240.
    const float expected[] = {0, -192, -96, -24, -48, -144, 0, -480, -240};
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(h.strip(k).top, expected[k]) << "strip " << k;
    EXPECT_EQ(h.s.anim.hendoucount, 1);
    EXPECT_EQ(h.s.controls.timers.Timer2, 20);
    EXPECT_EQ(h.random.mixings, 2) << "the tick and the symbol layout each mix the clock";
    for (int k = 0; k < 9; ++k)
        for (int j = 0; j < 14; ++j) {
            EXPECT_FLOAT_EQ(h.overlay(k, j).top, parkedTop(k));
            EXPECT_TRUE(h.overlay(k, j).visible);
        }
}

TEST(ReelAnimationTick, FirstTickSetsTheLookOfTheMode) {
    AnimHarness h;
    h.s.day.kakuhenflag = 1;
    h.tick();
    const auto& d = h.s.controls.digi;
    for (int k = 0; k < 9; ++k) {
        // In change mode strips 6 and 7 shift by 910/15 and the others by 52. Strips move left by
        // the shift while their overlays move right by it.
        const float shift = (k == 6 || k == 7) ? 910.0f / 15 : 52.0f;
        EXPECT_EQ(d.PicdigBackColor[k], colors::PaleCyan);
        EXPECT_FLOAT_EQ(d.Pichairetu[k].left, -shift) << "strip " << k;
        for (int j = 0; j < 14; ++j) EXPECT_FLOAT_EQ(d.ImageReach[k][j].left, shift);
    }
    // The next spin in normal mode takes the plain look back.
    h.s.day.kakuhenflag = 0;
    // Counter 0 turns the next event into a first tick, which reapplies the look for the current
    // mode.
    h.s.anim.hendoucount = 0;
    h.tick();
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(d.PicdigBackColor[k], colors::Cyan);
        EXPECT_FLOAT_EQ(d.Pichairetu[k].left, -80.0f / 15);
        EXPECT_FLOAT_EQ(d.ImageReach[k][13].left, 80.0f / 15);
    }
}

TEST(ReelAnimationTick, StripsSettleOverTwelveTicksAndRestAtTheirStop) {
    AnimHarness h;
    LayoutValues l = plainSchedule();
    // Rests of 0, -24, ..., -192 give each strip a different stop, so a mix-up between strips
    // shows.
    for (int k = 0; k < 9; ++k) l.teisiichi[k] = static_cast<int16_t>(-24 * k);
    h.start(l);
    // Indexed by tick number. Entries 0 and 1 stay unused because tick 1 runs inside start.
    std::vector<std::array<float, 9>> tops(205);
    for (int n = 2; n <= 204; ++n) {
        h.tick();
        for (int k = 0; k < 9; ++k) tops[n][k] = h.strip(k).top;
    }
    const float offsets[] = {-3, -3, -3, -3, 3, 3, 3, 3, 3, 3, -3, -3};
    struct Stop { int strip; int16_t tick; };
    // The plain schedule stops strips 0..5 in two groups at teisicount1 and teisicount2, then
    // strip 6, 7 and 8 at the next three counts.
    for (Stop st : {Stop{0, 100}, Stop{1, 100}, Stop{2, 125}, Stop{5, 125}, Stop{6, 150},
                    Stop{7, 152}, Stop{8, 177}}) {
        const float rest = l.teisiichi[st.strip];
        // Strip 7 stops two ticks after strip 6, so it settles only for that long.
        const int from = st.strip == 7 ? 151 : st.tick - 12;
        for (int n = from; n < st.tick; ++n)
            EXPECT_FLOAT_EQ(tops[n][st.strip], rest + offsets[12 - (st.tick - n)])
                << "strip " << st.strip << " tick " << n;
        for (int n = st.tick; n <= 204; ++n)
            EXPECT_FLOAT_EQ(tops[n][st.strip], rest) << "strip " << st.strip << " tick " << n;
        if (st.strip != 7) {
            // Before its settling the strip still scrolls half a symbol a tick.
            const float before = tops[from - 1][st.strip], earlier = tops[from - 2][st.strip];
            // The last scroll step is either +12 or a wrap to a target at or below -216.
            EXPECT_TRUE(before - earlier == 12 || before <= -216) << "strip " << st.strip;
        }
    }
}

TEST(ReelAnimationTick, ScrollingStripsStepHalfASymbolPerTick) {
    AnimHarness h;
    // Strip 0 starts on slot 0 (Top 0), strip 2 on slot 4 (-96) and strip 8 on slot 0.
    h.random.push({0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f});
    h.start(plainSchedule());
    h.tick();
    // From 0 both short and long strips wrap on the first step. Strip 2 moves from -96 to -84.
    EXPECT_FLOAT_EQ(h.strip(0).top, -216) << "slot 0 wraps at its first step";
    EXPECT_FLOAT_EQ(h.strip(2).top, -84);
    EXPECT_FLOAT_EQ(h.strip(8).top, -504);
    std::vector<float> tops;
    for (int n = 3; n <= 40; ++n) {
        h.tick();
        tops.push_back(h.strip(2).top);
    }
    // tops[i] is tick i + 3. From -84 at tick 2, five steps of 12 reach -12 at tick 8.
    EXPECT_FLOAT_EQ(tops[5], -12);   // tick 8
    EXPECT_FLOAT_EQ(tops[6], -216);  // tick 9 wraps
    EXPECT_FLOAT_EQ(tops[23], -12);  // 18 positions later
    EXPECT_FLOAT_EQ(tops[24], -216);
}

TEST(ReelAnimationTick, IntervalsFollowThePhases) {
    struct Case { int16_t egarabangou; int slowInterval; };
    // Edge values on each side of the 30 threshold that picks the slow interval.
    for (Case c : {Case{12, 75}, Case{29, 75}, Case{30, 60}, Case{150, 60}}) {
        AnimHarness h;
        h.s.controls.timers.Timer2 = 10;
        h.start(plainSchedule());
        // Changed after tick 1 so the layout still draws the plain pattern, while the interval
        // logic reads the new value.
        h.s.spin.egarabangou = c.egarabangou;
        std::vector<int> interval(205);
        interval[1] = h.s.controls.timers.Timer2;
        for (int n = 2; n <= 204; ++n) {
            h.tick();
            interval[n] = h.s.controls.timers.Timer2;
        }
        // Against plainSchedule: 20 until teisicount2, 30 from 125 to 151, the slow interval from
        // teisicount4 (152) to 176, and 20 again from teisicount5 (177).
        EXPECT_EQ(interval[1], 20);
        EXPECT_EQ(interval[124], 20);
        EXPECT_EQ(interval[125], 30);
        EXPECT_EQ(interval[151], 30);
        EXPECT_EQ(interval[152], c.slowInterval) << "pattern " << c.egarabangou;
        EXPECT_EQ(interval[176], c.slowInterval);
        EXPECT_EQ(interval[177], 20);
        EXPECT_EQ(interval[204], 20);
    }
}

TEST(ReelAnimationTick, MainDigitsRunUntilTheCentreStopsExceptAtTheStops) {
    AnimHarness h;
    h.start(plainSchedule());
    std::string last = h.s.controls.digi.MainDigi;
    int16_t lastKeta = h.s.anim.digiketa1;
    for (int n = 2; n <= 204; ++n) {
        h.tick();
        // The four stop ticks of plainSchedule. On those ticks, and after teisicount5, digiketa1
        // and the digits hold still.
        const bool stopTick = n == 100 || n == 125 || n == 150 || n == 152;
        const bool updated = h.s.anim.digiketa1 != lastKeta;
        EXPECT_EQ(updated, !stopTick && n <= 177) << "tick " << n;
        if (!updated) {
            EXPECT_EQ(h.s.controls.digi.MainDigi, last) << "tick " << n;
        }
        last = h.s.controls.digi.MainDigi;
        lastKeta = h.s.anim.digiketa1;
    }
}

TEST(ReelAnimationTick, SpinEndsAtItsLastTickForEverySchedule) {
    const std::vector<std::vector<int16_t>> schedules = {
        {100, 125, 150, 152, 177, 202, 204}, {100, 125, 225, 227, 252, 277, 279},
        {100, 125, 225, 227, 252, 277, 377}, {100, 125, 150, 152, 202, 252, 254},
        {100, 125, 150, 152, 202, 252, 352}, {100, 125, 150, 152, 352, 402, 404},
        {100, 125, 150, 152, 352, 402, 502}, {50, 52, 54, 56, 58, 108, 110},
        {50, 52, 152, 154, 179, 204, 206},   {50, 52, 152, 154, 179, 204, 304},
        {50, 52, 150, 152, 202, 252, 254},   {50, 52, 150, 152, 352, 402, 502},
    };
    for (const auto& t : schedules) {
        AnimHarness h;
        LayoutValues l = scheduleOf({t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
        // Reach action 5 goes with the schedules whose fifth stop comes 200 ticks after the
        // fourth, as in the fly-by spin case. The others use 0.
        l.reachaction = static_cast<int16_t>(t[4] - t[3] == 200 ? 5 : 0);
        h.start(l);
        int events = 1;
        while (h.s.spin.digijoutai[1] == Joutai_Hendou && events < 1000) {
            h.tick();
            ++events;
        }
        EXPECT_EQ(events, t[6]) << "schedule ending at " << t[6];
        EXPECT_EQ(h.s.spin.digijoutai[1], Joutai_Kakutei);
        EXPECT_EQ(h.s.anim.hendoucount, 0);
        // scheduleOf fills every stop with -24, so each strip must end there.
        for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(h.strip(k).top, -24);
        // In the booking state the timer's events change nothing.
        h.tick();
        EXPECT_EQ(h.s.anim.hendoucount, 0);
    }
}

TEST(ReelAnimationTick, DisplaySwitchedOffMidSpinStillFinishesTheSpin) {
    AnimHarness h;
    h.start(plainSchedule());
    h.runTo(90);
    // A change to digijoutai[0] does not cut the spin short: it still ends on tick 204.
    h.s.spin.digijoutai[0] = 1;
    int events = 90;
    while (h.s.spin.digijoutai[1] == Joutai_Hendou) {
        h.tick();
        ++events;
    }
    EXPECT_EQ(events, 204);
}

TEST(ReelAnimationTick, ResetMidSpinThenStartBeginsAFreshSpinAtTickOne) {
    AnimHarness h;
    h.start(plainSchedule());
    h.runTo(130);
    // Reset stops the timers; Start puts the state and the tick counter back.
    h.s.controls.timers.Timer2 = 0;
    h.s.spin.digijoutai[1] = Joutai_Taiki;
    h.s.anim.hendoucount = 0;
    h.tick();
    EXPECT_EQ(h.s.anim.hendoucount, 0) << "no tick while the lottery has the spin";
    h.s.spin.digijoutai[1] = Joutai_Hendou;
    // All-zero draws put every strip on slot 0, so Top 0 proves the strips were placed afresh.
    h.random.push({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    h.tick();
    EXPECT_EQ(h.s.anim.hendoucount, 1);
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(h.strip(k).top, 0) << "fresh random start";
    EXPECT_EQ(h.s.controls.timers.Timer2, 20);
}

} // namespace

namespace {

// At scale 12 the change-mode shift 52 becomes 52 × 15 / 12 = 65, and parking uses 3800 / 12 for
// strips 0..5 and 8300 / 12 for strips 6..8.
TEST(ReelAnimationTick, LookAndParkingFollowTheScreenScale) {
    AnimHarness h;
    TwipsX = TwipsY = 12;
    h.s.day.kakuhenflag = 1;
    h.tick();
    const auto& d = h.s.controls.digi;
    EXPECT_FLOAT_EQ(d.Pichairetu[0].left, -65.0f);
    EXPECT_FLOAT_EQ(d.Pichairetu[6].left, -910.0f / 12);
    EXPECT_FLOAT_EQ(d.ImageReach[7][3].left, 910.0f / 12);
    EXPECT_FLOAT_EQ(d.ImageReach[8][3].left, 65.0f);
    EXPECT_FLOAT_EQ(d.ImageReach[5][0].top, -3800.0f / 12);
    EXPECT_FLOAT_EQ(d.ImageReach[6][0].top, -8300.0f / 12);
    h.s.day.kakuhenflag = 0;
    h.s.anim.hendoucount = 0;
    h.tick();
    EXPECT_FLOAT_EQ(d.Pichairetu[3].left, -80.0f / 12);
    EXPECT_FLOAT_EQ(d.ImageReach[3][3].left, 80.0f / 12);
    // No fixture here, so the global scale is put back by hand for the following tests.
    TwipsX = TwipsY = 15;
}

TEST(ReelAnimationTick, AFailureMidTickKeepsTheTickCountedAndTheNextGoesOn) {
    AnimHarness h;
    ScriptedRandom empty; // runs dry at the first start symbol
    // A ScriptedRandom with no values throws std::logic_error at its first draw.
    EXPECT_THROW(Timer2_Animation(h.s, empty, 0.0), std::logic_error);
    // The counter was already advanced before the throw, and Timer2 keeps its value.
    EXPECT_EQ(h.s.anim.hendoucount, 1);
    EXPECT_EQ(h.s.controls.timers.Timer2, 0) << "the rest of the tick was skipped";
    // The failed tick produced no layout, so one is supplied before tick 2.
    h.s.layout = plainSchedule();
    h.tick();
    EXPECT_EQ(h.s.anim.hendoucount, 2);
    // Tick 2 scrolls strip 2 one step from -168 instead of placing it afresh.
    EXPECT_FLOAT_EQ(h.strip(2).top, PicHairetu_Top(-168, 2));
}

} // namespace
