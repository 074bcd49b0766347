/*
 * Runs the whole model from its timer handlers over many spins and days, with the display shown
 * and hidden. Timer1 draws a spin, Timer2 steps the reel animation and Timer3 books the result. A
 * test may depend on the outcome of the previous handler in that order. The later tests compare
 * long-run jackpot counts with binomial bounds. A ten-million-spin soak checks per-spin invariants
 * after each booking and checks the history table at each day change. Every test also requires
 * that no message box was raised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "core/screen_scale.h"
#include "core/text.h"
#include "play/form_digi_model.h"
#include "support/recording_boxes.h"

namespace {

// A whole model run at the default premises, driven by its timer handlers.
struct ModelRun : ::testing::Test {
    ZenteiSettings z;
    SeededRandom random{20240611};
    RecordingBoxes boxes;
    // Declared after z, random and boxes because members are built in declaration order, and the
    // model is constructed from those three.
    FormDigiModel m{z, random, boxes};
    // A simulated clock that each handler receives; the helpers advance it after every spin.
    double clock = 32400.0;

    void SetUp() override {
        TwipsX = TwipsY = 15; // the window's Load reads the screen before the model's
        m.Load();
    }
    void startHidden() {
        m.b3_Hide();
        m.a3_Start();
    }
    // One spin with the display hidden: a Timer1 and a Timer3 event.
    void fastSpin() {
        // Timer2 is not called here, because a hidden display skips the animation and Timer1
        // already leaves the spin settled for Timer3 to book.
        m.Timer1_Timer(clock);
        m.Timer3_Timer(clock);
        clock += 0.001;
    }
};

TEST_F(ModelRun, StartRunsSpinsThroughTheThreeTimersAndResetStopsThem) {
    m.a3_Start();
    EXPECT_EQ(m.s.controls.timers.Timer1, 1);
    EXPECT_EQ(m.s.controls.timers.Timer2, 10);
    EXPECT_EQ(m.s.controls.timers.Timer3, 1);
    EXPECT_FALSE(m.s.controls.menus.a3);
    EXPECT_TRUE(m.s.controls.menus.a4);

    // Shown display: the draw hands the spin to the animation, which
    // settles it; only then does the booking act.
    m.Timer1_Timer(clock);
    // The first draw on a shown display leaves the spin in Joutai_Hendou for the animation.
    ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Hendou);
    // Timer3 finds the spin still animating, so it books nothing; the second Timer1 also starts no
    // new spin, as the next assertions confirm.
    m.Timer3_Timer(clock);
    m.Timer1_Timer(clock);
    ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Hendou);
    EXPECT_EQ(m.s.day.soukaitensuu, 0);
    int ticks = 0;
    // The 100000 cap keeps a stuck animation from hanging the test; the assertion after the loop
    // reports that case.
    while (m.s.spin.digijoutai[1] == Joutai_Hendou && ticks < 100000) {
        m.Timer2_Timer(clock);
        ++ticks;
    }
    ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Kakutei);
    EXPECT_GT(ticks, 1);
    // Booking a settled spin hands it back as Joutai_Taiki and counts it, so the count goes from 0
    // to 1.
    m.Timer3_Timer(clock);
    EXPECT_EQ(m.s.spin.digijoutai[1], Joutai_Taiki);
    EXPECT_EQ(m.s.day.soukaitensuu, 1);
    EXPECT_EQ(m.s.controls.panels.jikan[0], "1");
    EXPECT_EQ(m.s.controls.panels.jikan[1], "9");

    // Hidden display: from the next draw on, spins skip the animation.
    m.b3_Hide();
    // Hide takes effect at this draw, which settles the spin directly; Timer2 then has nothing to
    // animate.
    m.Timer1_Timer(clock);
    ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Kakutei);
    m.Timer2_Timer(clock);
    ASSERT_EQ(m.s.spin.digijoutai[1], Joutai_Kakutei);
    m.Timer3_Timer(clock);
    EXPECT_EQ(m.s.day.soukaitensuu, 2);
    for (int i = 0; i < 500; ++i) fastSpin();
    // Two spins booked before the loop plus the loop's 500 give 502.
    EXPECT_EQ(m.s.day.soukaitensuu, 502);
    EXPECT_EQ(m.s.controls.panels.hyouji[0], formatNumber(m.s.day.kaitensuu));

    m.a4_Reset();
    EXPECT_EQ(m.s.controls.timers.Timer1, 0);
    EXPECT_EQ(m.s.controls.timers.Timer3, 0);
    EXPECT_EQ(m.s.day.soukaitensuu, 0);
    // Reset stops the timers and zeroes the count, and the first spin after the next Start is
    // counted from 1 again.
    EXPECT_EQ(m.s.controls.panels.jikan, (std::array<std::string, 3>{"1", "9", "0"}));
    m.a3_Start();
    fastSpin();
    EXPECT_EQ(m.s.day.soukaitensuu, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ModelRun, DaysFollowOneAnotherWithoutAPause) {
    z.giveup = kGiveupMugen; // every day runs its full ten hours
    // The loop stops as soon as the third day begins, so exactly two days have finished.
    startHidden();
    while (m.s.day.nissuu < 3) fastSpin();
    // The day end left a fresh day; its first booking starts the clock again.
    EXPECT_EQ(m.s.day.soukaitensuu, 0);
    EXPECT_EQ(m.s.day.keikabyou, 0);
    fastSpin();
    EXPECT_EQ(m.s.controls.panels.jikan[0], "3");
    EXPECT_EQ(m.s.controls.panels.jikan[1], "9");
    // Totals carry over from the finished days even though the current day's counters were
    // cleared.
    EXPECT_GT(m.s.totals.rkaitensuu, 0);
    // Ten hours a day, and a tenth more when a jackpot's payout ran over.
    EXPECT_GE(m.s.totals.rnobejikanTenths, 200);
    // Two finished days at 100 tenths each give 200; each day may add at most one tenth, so the
    // upper bound is 202.
    EXPECT_LE(m.s.totals.rnobejikanTenths, 202);
    EXPECT_TRUE(boxes.shown.empty());
}

// Observed count within 4 standard deviations of a binomial expectation.
void expectBinomial(const char* what, double hits, double trials, double p) {
    // Example: 10000 trials at p = 0.01 give mean 100 and sigma ≈ 9.95, so any count from about 61
    // to 139 passes.
    const double mean = trials * p;
    const double sigma = std::sqrt(trials * p * (1 - p));
    EXPECT_LE(std::fabs(hits - mean), 4 * sigma)
        << what << ": " << hits << " of " << trials << ", expected " << mean;
}

TEST_F(ModelRun, JackpotRatesMatchThePremisesOverALongRun) {
    startHidden();
    double normalSpins = 0, normalJackpots = 0, pcSpins = 0, pcJackpots = 0, pcFirsts = 0;
    for (int i = 0; i < 3000000; ++i) {
        // The mode is sampled before the draw, so each spin is counted under the mode it was drawn
        // in, even if its booking changes the mode.
        const bool pcMode = m.s.day.kakuhenflag == 1;
        m.Timer1_Timer(clock);
        // The flag is read between the draw and the booking, while it still describes this spin.
        const bool jackpot = m.s.spin.oatariflag == 1;
        if (pcMode) {
            pcSpins += 1;
            pcJackpots += jackpot;
        } else {
            normalSpins += 1;
            normalJackpots += jackpot;
            pcFirsts += jackpot && m.s.spin.atarizugara == 1;
        }
        m.Timer3_Timer(clock);
        clock += 0.001;
    }
    // Requires enough probability-change spins for the binomial bound on that mode to be
    // meaningful.
    ASSERT_GT(pcSpins, 10000);
    expectBinomial("normal mode", normalJackpots, normalSpins, 1 / 331.5);
    expectBinomial("probability-change mode", pcJackpots, pcSpins, 6 / 331.5);
    // Here the trials are the normal-mode jackpots, so this bounds the share of them whose
    // atarizugara is 1.
    expectBinomial("probability-change first jackpots", pcFirsts, normalJackpots, 0.25);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace

namespace {

// Rejects NaN as well as negative values, because every comparison with NaN is false.
bool finiteAndNotNegative(std::initializer_list<double> values) {
    for (double v : values)
        if (!(std::isfinite(v) && v >= 0)) return false;
    return true;
}

// What must hold after every booking.
void checkSpin(const FormDigiModel& m, const char*& broken) {
    // `broken` receives only the first rule that fails in this else-if chain, and stays untouched
    // when every rule holds. The caller must therefore start it at nullptr and stop at the first
    // failure.
    const DayState& d = m.s.day;
    const SpinState& spin = m.s.spin;
    if (!finiteAndNotNegative({d.nissuu, d.keikabyou, d.keikaji, d.keikafun, d.soukaitensuu,
                               d.kaitensuu, d.atarisuu, d.hatuatarisuu, d.hamarisuu, d.maxhamari,
                               d.renchansuu, d.maxrenchansuu, d.atarikaiten[0], d.atarikaiten[1],
                               d.mochidamasuu, d.kankingaku, d.sisyutu, d.soukankingaku,
                               d.sisyutugaku}))
        broken = "a day figure is negative or not a number";
    // A day end clears the balance and leaves the two sums to the next booking.
    else if (!std::isfinite(d.syuusi) ||
             (d.soukaitensuu > 0 && d.syuusi != d.soukankingaku - d.sisyutugaku))
        broken = "the balance is not received minus spent";
    else if (d.kaitensuu > d.soukaitensuu || d.hatuatarisuu > d.atarisuu ||
             d.hamarisuu > d.maxhamari || d.renchansuu > d.maxrenchansuu)
        broken = "a counter passed its total or its maximum";
    else if (d.maxrenchansuu > 9)
        broken = "a chain ran past the limiter";
    else if (d.mochidamasuu > 10000)
        broken = "held balls ran past the ball-box limit";
    else if (std::fmod(d.kankingaku, 100.0f) != 0 || std::fmod(d.sisyutugaku, 100.0f) != 0)
        broken = "money not in hundreds of yen";
    else if (spin.kakuhennokori < 0 || spin.kakuhennokori > 2 || spin.atarizugara < 0 ||
             spin.atarizugara > 4)
        broken = "the lottery left a value out of its range";
    else if (m.s.controls.panels.rireki.lines.size() != static_cast<std::size_t>(d.atarisuu))
        broken = "today's list does not hold one line per jackpot";
    else if (d.keikabyou > 36000.0f || d.syuusi < -30000.0f)
        broken = "a day went on past its end";
    else if (spin.digijoutai[1] != Joutai_Taiki)
        broken = "the booking did not hand the spin back";
}

// The history table against its counters and the order of a run.
void checkHistory(const FormDigiModel& m, float dayJackpots, bool dayWrapped) {
    const RirekiTable& t = m.s.rireki;
    const float kensuu = t.RirekiKensuu;
    // RirekiKensuu is held as a float, so this also requires it to be a whole slot number from 1
    // to kRirekiSlots.
    ASSERT_TRUE(kensuu >= 1 && kensuu <= kRirekiSlots && kensuu == std::floor(kensuu));
    ASSERT_TRUE(t.RirekiLoop == 0 || t.RirekiLoop == 1);
    const RirekiRecord& last = t.slot(static_cast<int>(kensuu));
    const float finished = m.s.day.nissuu - 1;
    ASSERT_EQ(last.nichi, finished);
    // The last record written must be the day-end record of the day just finished.
    ASSERT_EQ(last.naiyou.substr(0, 3), "END");
    float records = 0, previousDay = 0, previousByou = 0;
    for (int n = 1; n <= kRirekiSlots; ++n) {
        const RirekiRecord& r = t.slot(n);
        // Empty slots are allowed anywhere once the table has wrapped; before that they may only
        // follow the last record.
        if (r.nichi == 0) {
            ASSERT_TRUE(t.RirekiLoop == 1 || n > kensuu) << "a gap at slot " << n;
            continue;
        }
        ASSERT_TRUE(t.RirekiLoop == 1 || n <= kensuu) << "a record past the last at " << n;
        ASSERT_EQ(charCount(r.naiyou), kNaiyouLength) << n;
        ASSERT_TRUE(r.nichi >= 1 && r.nichi <= finished && r.byou >= 0) << n;
        if (r.nichi == finished) records += 1;
        // Date and time order is checked only up to the last record, because slots after it hold
        // older records when the table has wrapped.
        if (n <= kensuu) {
            ASSERT_GE(r.nichi, previousDay) << "days out of order at " << n;
            if (r.nichi == previousDay) {
                ASSERT_GE(r.byou, previousByou) << n;
            }
            previousDay = r.nichi;
            previousByou = r.byou;
        }
    }
    // A finished day holds one record per jackpot plus its day-end record; after wrapping, some of
    // them may have been overwritten, so only an upper bound holds.
    if (dayWrapped) ASSERT_LE(records, dayJackpots + 1);
    else ASSERT_EQ(records, dayJackpots + 1) << "day " << finished;
}

TEST(ModelSoak, TenMillionSpinsKeepEveryInvariant) {
    ZenteiSettings z;
    SeededRandom random(777);
    RecordingBoxes boxes;
    FormDigiModel m{z, random, boxes};
    TwipsX = TwipsY = 15;
    m.Load();
    m.b3_Hide();
    m.a3_Start();
    double clock = 32400.0;
    float day = m.s.day.nissuu, jackpotsBefore = 0, kensuuBefore = 0;
    const char* broken = nullptr;
    for (long spin = 0; spin < 10000000; ++spin) {
        m.Timer1_Timer(clock);
        m.Timer3_Timer(clock);
        clock += 0.0005;
        checkSpin(m, broken);
        if (broken) FAIL() << broken << " after spin " << spin;
        if (m.s.day.nissuu != day) {
            // A drop in the record count since the previous day change means writing restarted
            // from the first slot.
            const bool wrapped = m.s.rireki.RirekiKensuu < kensuuBefore;
            checkHistory(m, m.s.totals.ratarisuu - jackpotsBefore, wrapped);
            // checkHistory aborts only itself on a failed ASSERT, so the soak must return here to
            // stop.
            if (HasFatalFailure()) return;
            day = m.s.day.nissuu;
            jackpotsBefore = m.s.totals.ratarisuu;
            kensuuBefore = m.s.rireki.RirekiKensuu;
        }
    }
    const TotalsState& t = m.s.totals;
    EXPECT_GT(day, 1000);
    EXPECT_EQ(m.s.rireki.RirekiLoop, 1);
    EXPECT_TRUE(finiteAndNotNegative({t.rnobejikan(), t.rkaitensuu, t.ratarisuu, t.rhatuatarisuu,
                                      t.rmaxhamari, t.rmaxrenchansuu, t.rkankingaku,
                                      t.rsisyutugaku}));
    EXPECT_TRUE(std::isfinite(t.rsyuusi));
    // Whole hundreds of yen stay whole hundreds over thousands of days.
    EXPECT_EQ(std::fmod(t.rkankingaku, 100.0), 0.0) << t.rkankingaku;
    EXPECT_EQ(std::fmod(t.rsisyutugaku, 100.0), 0.0) << t.rsisyutugaku;
    // The running balance must equal received minus spent exactly, with no drift.
    EXPECT_EQ(t.rsyuusi, t.rkankingaku - t.rsisyutugaku);
    EXPECT_LE(t.rmaxrenchansuu, 9);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
