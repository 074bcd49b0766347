/*
 * Tests the stop schedule and the Egara_Hairetu entry point. setStopSchedule's seven tick counts
 * are checked for each mode, layout kind and outcome. drawReachAction is probed at both sides of
 * each odds boundary. Egara_Hairetu is driven through a FormDigiState built by spinState, checking
 * when the clock is mixed, that every output is rewritten, the resting tops against TwipsY, and
 * full reach runs. TwipsY is global, so each test sets it before calling.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/screen_scale.h"
#include "sim/egara_hairetu.h"
#include "sim/egara_schedule.h"
#include "sim/egara_test_support.h"

namespace {
using Marks = std::array<int16_t, kCellCount>;

// The seven tick counts copied out of a layout, so a whole schedule compares and prints as one
// value.
struct Schedule {
    int16_t t1, t2, t3, t4, t5, kekka, owari;
};
Schedule scheduleOf(const LayoutValues& v) {
    return {v.teisicount1, v.teisicount2, v.teisicount3, v.teisicount4,
            v.teisicount5, v.kekkacount, v.owaricount};
}
// Equality and printing let EXPECT_EQ compare two Schedules and show both on failure.
bool operator==(const Schedule& a, const Schedule& b) {
    return a.t1 == b.t1 && a.t2 == b.t2 && a.t3 == b.t3 && a.t4 == b.t4 && a.t5 == b.t5 &&
           a.kekka == b.kekka && a.owari == b.owari;
}
std::ostream& operator<<(std::ostream& os, const Schedule& s) {
    return os << s.t1 << " " << s.t2 << " " << s.t3 << " " << s.t4 << " " << s.t5 << " "
              << s.kekka << " " << s.owari;
}

// A value whose draw out of `odds` lands on the first n of the action.
float actionValue(int action, bool jackpot) {
    const ReachActionOdds& odds = jackpot ? kJackpotReachOdds : kMissReachOdds;
    // Action 0 starts at draw 0 and action a starts at below[a - 1], so the value lands on that
    // action's first draw. For a miss, action 2 gives below[1], which the boundary test puts at
    // 424.
    const int n = action == 0 ? 0 : odds.below[action - 1];
    return pick(n, odds.denominator);
}

// Only the spin fields and the kakuhen flag are set; every other field keeps FormDigiState's
// default.
FormDigiState spinState(int16_t egarabangou, int16_t oatariflag, int16_t atarizugara,
                        int16_t kakuhenflag = 0) {
    FormDigiState s;
    s.spin.egarabangou = egarabangou;
    s.spin.oatariflag = oatariflag;
    s.spin.atarizugara = atarizugara;
    s.day.kakuhenflag = kakuhenflag;
    return s;
}

// Records 'm' for each clock mix and 'n' for each draw, and keeps the last clock, so a test can
// read the order of calls; each draw returns 0.5.
class OrderRecorder final : public RandomSource {
public:
    void mixClock(double clock) override { log += 'm', lastClock = clock; }
    float next() override { log += 'n'; return 0.5f; }
    std::string log;
    double lastClock = 0;
};
} // namespace

TEST(EgaraSchedule, TheEightSchedules) {
    // ByStrip6Or7 is a reach decided away from the centre; the two Centre kinds are centre reaches
    // without and with a reach action.
    enum Layout { Plain, ByStrip6Or7, CentreNoAction, CentreAction };
    const struct {
        int16_t kakuhenflag;
        Layout layout;
        Schedule miss; // owaricount for a jackpot is 98 more
    } rows[] = {
        {0, Plain, {100, 125, 150, 152, 177, 202, 204}},
        {0, ByStrip6Or7, {100, 125, 225, 227, 252, 277, 279}},
        {0, CentreNoAction, {100, 125, 150, 152, 202, 252, 254}},
        {0, CentreAction, {100, 125, 150, 152, 352, 402, 404}},
        {1, Plain, {50, 52, 54, 56, 58, 108, 110}},
        {1, ByStrip6Or7, {50, 52, 152, 154, 179, 204, 206}},
        {1, CentreNoAction, {50, 52, 150, 152, 202, 252, 254}},
        {1, CentreAction, {50, 52, 150, 152, 352, 402, 404}},
    };
    // In mode 0, a reach decided off the centre holds teisicount3 100 ticks after teisicount2
    // instead of 25. A centre reach with an action moves teisicount5 from 202 to 352.
    for (const auto& r : rows) {
        for (bool jackpot : {false, true}) {
            // Only centre-action rows loop over actions: 1 to 5 on a miss, and on a jackpot every
            // one but 4, which the jackpot odds never yield. Other rows expect action 0.
            const std::vector<int> actions = r.layout == CentreAction
                                                 ? (jackpot ? std::vector<int>{1, 2, 3, 5}
                                                            : std::vector<int>{1, 2, 3, 4, 5})
                                                 : std::vector<int>{0};
            for (int action : actions) {
                SCOPED_TRACE(testing::Message() << "mode " << r.kakuhenflag << " layout " << r.layout
                                                << " jackpot " << jackpot << " action " << action);
                ScriptedRandom random;
                const bool centre = r.layout == CentreNoAction || r.layout == CentreAction;
                // Only a centre reach draws an action; the other rows queue nothing and must still
                // use nothing.
                if (centre) random.push(actionValue(action, jackpot));
                LayoutValues out;
                // Starting at 9 shows that setStopSchedule writes reachaction, even when the
                // result is 0.
                out.reachaction = 9;
                // Plain rows pass pattern 100, the reach rows 15.
                setStopSchedule(out, r.kakuhenflag, r.layout == Plain ? 100 : 15, centre, jackpot,
                                random);
                EXPECT_EQ(random.remaining(), 0u);
                Schedule expected = r.miss;
                // A jackpot only stretches the end: owaricount grows by 98, e.g. from 204 to 302.
                if (jackpot) expected.owari = static_cast<int16_t>(expected.owari + 98);
                EXPECT_EQ(scheduleOf(out), expected);
                EXPECT_EQ(out.reachaction, action);
            }
        }
    }
}

TEST(EgaraSchedule, PatternTwentyNineHoldsStripSixThirtyIsPlain) {
    // With the centre flag clear, 29 is the last reach pattern and 30 the
    // first plain one, in both modes.
    const struct {
        int16_t kakuhenflag, egarabangou;
        Schedule expected;
    } cases[] = {
        {0, 29, {100, 125, 225, 227, 252, 277, 279}},
        {0, 30, {100, 125, 150, 152, 177, 202, 204}},
        {1, 29, {50, 52, 152, 154, 179, 204, 206}},
        {1, 30, {50, 52, 54, 56, 58, 108, 110}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        LayoutValues out;
        // Nothing is queued, so this also requires setStopSchedule not to draw when the centre
        // flag is clear.
        setStopSchedule(out, c.kakuhenflag, c.egarabangou, false, false, random);
        EXPECT_EQ(scheduleOf(out), c.expected) << c.kakuhenflag << " " << c.egarabangou;
    }
}

TEST(EgaraSchedule, ReachActionBoundaries) {
    const struct {
        bool jackpot;
        int n;
        int16_t action;
    } cases[] = {
        {true, 0, 0},    {true, 1, 1},    {true, 2, 1},    {true, 3, 2},    {true, 4, 2},
        {true, 5, 3},    {true, 6, 3},    {true, 7, 5},    {true, 9, 5},    {false, 0, 0},
        {false, 226, 0}, {false, 227, 1}, {false, 423, 1}, {false, 424, 2}, {false, 451, 2},
        {false, 452, 3}, {false, 472, 3}, {false, 473, 4}, {false, 547, 4}, {false, 548, 5},
        {false, 559, 5},
    };
    // Each value hits draw n out of 10 for a jackpot or 560 for a miss; pairs such as 226 and 227
    // straddle a boundary.
    for (const auto& c : cases) {
        ScriptedRandom random({pick(c.n, c.jackpot ? 10 : 560)});
        EXPECT_EQ(drawReachAction(c.jackpot, random), c.action) << c.jackpot << " " << c.n;
    }
    // No jackpot draw from 0 to 9 may yield action 4.
    for (int n = 0; n < 10; ++n) {
        ScriptedRandom random({pick(n, 10)});
        EXPECT_NE(drawReachAction(true, random), 4);
    }
}

TEST(EgaraHairetu, MixesTheClockBeforeAnyDraw) {
    // Patterns from several families must all mix the clock exactly once, before the first draw,
    // with the clock value passed in.
    for (int16_t number : {0, 5, 20, 100}) {
        FormDigiState s = spinState(number, 0, 0);
        TwipsY = 15;
        OrderRecorder random;
        Egara_Hairetu(s, random, 3723.25);
        ASSERT_FALSE(random.log.empty());
        EXPECT_EQ(random.log[0], 'm') << number;
        EXPECT_EQ(random.log.find('m', 1), std::string::npos) << number;
        EXPECT_EQ(random.lastClock, 3723.25);
    }
}

TEST(EgaraHairetu, WritesEveryOutputOnEveryCall) {
    TwipsY = 15;
    for (int16_t number : {0, 5, 12, 29, 30, 200}) {
        FormDigiState s = spinState(number, 0, 0);
        // Sentinel values in every output show whether each one is rewritten, whatever the family.
        s.layout.teisiichi.fill(-999);
        s.layout.reachline1.fill(99);
        s.layout.reachline2.fill(99);
        s.layout.teisicount1 = s.layout.teisicount2 = s.layout.teisicount3 = -1;
        s.layout.teisicount4 = s.layout.teisicount5 = s.layout.kekkacount = -1;
        s.layout.owaricount = s.layout.reachaction = -1;
        ScriptedRandom random;
        random.setFallback(0.5f);
        Egara_Hairetu(s, random, 0);
        const LayoutValues& v = s.layout;
        for (int k = 0; k < kCellCount; ++k) {
            // At TwipsY 15, resting tops are whole multiples of -24 between 0 and -480.
            EXPECT_LE(v.teisiichi[k], 0);
            EXPECT_GE(v.teisiichi[k], -24 * 20);
            EXPECT_EQ(v.teisiichi[k] % 24, 0);
            EXPECT_LT(v.reachline1[k], kOverlayCount);
            EXPECT_LT(v.reachline2[k], kOverlayCount);
        }
        EXPECT_GE(v.reachaction, 0);
        const int16_t ticks[] = {0, v.teisicount1, v.teisicount2, v.teisicount3, v.teisicount4,
                                 v.teisicount5, v.kekkacount, v.owaricount};
        // Starting from 0, the seven tick counts must strictly increase.
        for (int i = 1; i < 8; ++i) EXPECT_GT(ticks[i], ticks[i - 1]) << number << " tick " << i;
    }
}

TEST(EgaraHairetu, RestingTopsFollowTheScreenScale) {
    const CellSymbols drawn{1, 2, 3, 4, 6, 8, 20, 13, 0};
    const struct {
        int16_t twips;
        Marks tops;
    } cases[] = {
        {15, {-24, -48, -72, -96, -144, -192, -480, -312, 0}},
        {12, {-30, -60, -90, -120, -180, -240, -600, -390, 0}},
        // 22.5 pixels a symbol: halves go to the even neighbour.
        {16, {-22, -45, -68, -90, -135, -180, -450, -292, 0}},
    };
    for (const auto& c : cases) {
        TwipsY = c.twips;
        FormDigiState s = spinState(100, 0, 0);
        ScriptedRandom random;
        for (int k = 0; k < kCellCount; ++k) random.push(anyIndex(k, drawn[k]));
        Egara_Hairetu(s, random, 0);
        EXPECT_EQ(s.layout.teisiichi, c.tops) << c.twips;
        EXPECT_EQ(random.remaining(), 0u);
    }
    // TwipsY is global, so the usual 15 is put back for later tests.
    TwipsY = 15;
}

TEST(EgaraHairetu, SingleReachDecidedByStripSixOrSevenHoldsStripSix) {
    TwipsY = 15;
    // Pattern 15 with rows 1 to 4 gives the single reaches whose completing cell is not the
    // centre. Jackpot or not, strip 6 is held 100 ticks, and there is no action and no second
    // overlay.
    for (int row = 1; row <= 4; ++row) {
        for (int16_t oatari : {0, 1}) {
            FormDigiState s = spinState(15, oatari, 2);
            // Starting at 7 shows that reachaction is reset to 0.
            s.layout.reachaction = 7;
            ScriptedRandom random;
            pushBase(random);
            random.push(pick(row, 7));
            random.setFallback(0.5f);
            Egara_Hairetu(s, random, 0);
            EXPECT_EQ(s.layout.teisicount3, s.layout.teisicount2 + 100) << row;
            EXPECT_EQ(s.layout.reachaction, 0) << row;
            EXPECT_EQ(s.layout.reachline2, Marks{}) << row;
        }
    }
}

TEST(EgaraHairetu, RowThreeNormalJackpotRunsTheCentreSchedule) {
    TwipsY = 15;
    // Pattern 6 lies in the multi-reach range; row 3 has one normal alternative, the diagonal-only
    // layout.
    FormDigiState s = spinState(6, 1, 2);
    ScriptedRandom random;
    pushBase(random);
    random.push({pick(3, 31), 0.5f});                   // row 3, its one alternative
    for (int j = 0; j < 4; ++j) random.push(pick(j, 8)); // cells 2..5
    random.push(actionValue(0, true));
    Egara_Hairetu(s, random, 0);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(s.layout.teisiichi, (Marks{0, 0, -24, -48, -72, -96, -24 * kBaseBC, -24 * kBaseBC, 0}));
    // Only D1's cells 0, 1 and 8 carry a first-phase mark.
    EXPECT_EQ(s.layout.reachline1, (Marks{5, 5, 0, 0, 0, 0, 0, 0, 5}));
    // This is the centre, no-action schedule with the jackpot's extra 98 ticks: 254 + 98 = 352.
    EXPECT_EQ(scheduleOf(s.layout), (Schedule{100, 125, 150, 152, 202, 252, 352}));
}

TEST(EgaraHairetu, ProbabilityChangeModePlainEndsEarlyReachDoesNot) {
    TwipsY = 15;
    // With kakuhenflag 1, a plain pattern ends at owaricount 110, against 204 in mode 0.
    FormDigiState plain = spinState(100, 0, 0, 1);
    ScriptedRandom r1;
    r1.setFallback(0.5f);
    Egara_Hairetu(plain, r1, 0);
    EXPECT_EQ(plain.layout.owaricount, 110);

    // Single reach row 0 (D1): the centre decides, strip 6 still stops at 150.
    FormDigiState reach = spinState(20, 0, 0, 1);
    ScriptedRandom r2;
    pushBase(r2);
    // Row 0 out of 7, a neutral draw, and then action 0 for the centre reach.
    r2.push({pick(0, 7), 0.5f, actionValue(0, false)});
    Egara_Hairetu(reach, r2, 0);
    EXPECT_EQ(r2.remaining(), 0u);
    EXPECT_EQ(scheduleOf(reach.layout), (Schedule{50, 52, 150, 152, 202, 252, 254}));
}
