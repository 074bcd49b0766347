/*
 * Books single spins through the fixture's book() and checks what each booking writes: the history
 * line and its columns, the chain and run counters, the miss and spin counts, the panel texts and
 * the clock, and the seconds added. It also checks three other behaviours. Timer3 leaves the model
 * alone outside the settled state. A booking mixes the clock once and draws nothing. A failure
 * raised during a booking is shown in a box and retried at the next event.
 */
#include <gtest/gtest.h>

#include "booking_fixture.h"
#include "core/failure.h"
#include "play/booking_rules.h"

namespace {

using BookingJackpot = BookingFixture;

TEST_F(BookingJackpot, FirstSpinOfTheDayJackpotAddsItsLineAndScrollsToIt) {
    book(1);
    ASSERT_EQ(panels.rireki.lines.size(), 1u);
    EXPECT_EQ(panels.rireki.lines[0], "  1     9 :00      1　Ｆ   ");
    EXPECT_EQ(d.rirekikoumoku[0], "  1  ");
    EXPECT_EQ(d.rirekikoumoku[1], "   9 ");
    EXPECT_EQ(d.rirekikoumoku[2], ":00  ");
    EXPECT_EQ(d.rirekikoumoku[3], "    1");
    EXPECT_EQ(d.rirekikoumoku[4], "　Ｆ   ");
    EXPECT_EQ(panels.rireki.scrollTo, 0);
    EXPECT_EQ(panels.rireki.listIndex, -1);
    EXPECT_EQ(d.atarikaiten[0], 1);
    EXPECT_EQ(d.atarikaiten[1], 1);
}

TEST_F(BookingJackpot, JackpotsInARowCountOneSpinBetweenThem) {
    bookMiss();
    bookMiss();
    book(2);
    book(3);
    ASSERT_EQ(panels.rireki.lines.size(), 2u);
    // The first jackpot came on the third spin, so its line counts 3. The second came on the very
    // next spin and counts 1, and kind 3 shows as ２.
    EXPECT_EQ(panels.rireki.lines[0].substr(0, 20), "  1     9 :00      3");
    EXPECT_EQ(d.rirekikoumoku[0], "  2  ");
    EXPECT_EQ(d.rirekikoumoku[3], "    1");
    EXPECT_EQ(d.rirekikoumoku[4], "　２   ");
    EXPECT_EQ(panels.rireki.scrollTo, 1);
    EXPECT_EQ(panels.rireki.listIndex, -1);
}

TEST_F(BookingJackpot, NumberColumnOfThe10thAnd100thJackpot) {
    for (float before : {9.0f, 99.0f}) {
        // Presetting 9 or 99 jackpots and as many lines makes this the 10th or 100th jackpot. The
        // number column widens, and scrollTo lands on the index just appended.
        d.atarisuu = before;
        panels.rireki.lines.assign(static_cast<std::size_t>(before), "x");
        book(4);
        EXPECT_EQ(d.rirekikoumoku[0], before == 9 ? " 10  " : "100  ");
        EXPECT_EQ(d.rirekikoumoku[4], "　３   ");
        EXPECT_EQ(panels.rireki.scrollTo, static_cast<int>(before));
    }
}

TEST_F(BookingJackpot, HourAndMinuteAreThoseBeforeTheSpinsTime) {
    // 3725 seconds is 1 hour 2 minutes 5 seconds before the spin. The hour column adds 9, giving
    // 10, and the minutes read 02 even though the spin adds more time.
    d.keikabyou = 3725;
    book(2);
    EXPECT_EQ(d.rirekikoumoku[1], "  10 ");
    EXPECT_EQ(d.rirekikoumoku[2], ":02  ");
}

TEST_F(BookingJackpot, ProbabilityChangeFirstJackpotOpensTheRun) {
    for (float kaiten : {30.0f, 20.0f}) {
        d = DayState{};
        d.nissuu = 1;
        z.kaiten = kaiten;
        d.hatuatarisuu = 2;
        d.renchansuu = 4;
        book(1, 2);
        EXPECT_EQ(d.hatuatarisuu, 3);
        EXPECT_EQ(d.renchansuu, 1);
        EXPECT_EQ(d.maxrenchansuu, 1);
        EXPECT_EQ(d.kakuhenflag, 1);
        EXPECT_EQ(d.kakuhenzumi, 1);
        EXPECT_EQ(d.luckyflag, 1);
        // The jackpot adds 300 seconds and the spin 5.42, the same for kaiten 30 and 20, whereas a
        // normal jackpot at kaiten 30 adds 9.2 for the spin.
        EXPECT_FLOAT_EQ(d.keikabyou, 300.0f + 5.42f) << kaiten;
    }
}

TEST_F(BookingJackpot, NormalFirstJackpotOpensAChainOfOne) {
    z.timeservice = 1; // outside the lucky time, which would set luckyflag again
    d.renchansuu = 5;
    d.maxrenchansuu = 5;
    d.luckyflag = 1;
    book(2);
    EXPECT_EQ(d.hatuatarisuu, 1);
    EXPECT_EQ(d.renchansuu, 1);
    // The chain restarts at 1 but the day's best of 5 is kept, and luckyflag is cleared because no
    // run opens.
    EXPECT_EQ(d.maxrenchansuu, 5);
    EXPECT_EQ(d.kakuhenflag, 0);
    EXPECT_EQ(d.luckyflag, 0);
    EXPECT_EQ(d.kakuhenzumi, 0);
    EXPECT_FLOAT_EQ(d.keikabyou, 300.0f + 9.2f);
}

TEST_F(BookingJackpot, JackpotInTheRunEndsItWhenNoGuaranteeIsLeft) {
    struct Case { int16_t nokori; int16_t flagAfter; float seconds; };
    // With 1 or 2 guarantees left, the run goes on and the spin takes 5.42 seconds. With 0 the run
    // ends, both flags drop and the spin takes 9.2 seconds. Either way the chain still grows from
    // 5 to 6.
    for (const Case& c : {Case{1, 1, 5.42f}, Case{2, 1, 5.42f}, Case{0, 0, 9.2f}}) {
        d = DayState{};
        d.nissuu = 1;
        d.kakuhenflag = 1;
        d.kakuhenzumi = 1;
        d.luckyflag = 1;
        d.renchansuu = 5;
        d.maxrenchansuu = 5;
        d.hatuatarisuu = 1;
        book(3, c.nokori);
        EXPECT_EQ(d.renchansuu, 6);
        EXPECT_EQ(d.maxrenchansuu, 6);
        EXPECT_EQ(d.hatuatarisuu, 1);
        EXPECT_EQ(d.kakuhenflag, c.flagAfter);
        EXPECT_EQ(d.luckyflag, c.flagAfter);
        EXPECT_EQ(d.kakuhenzumi, 1);
        EXPECT_EQ(m.s.spin.kakuhennokori, c.nokori);
        EXPECT_FLOAT_EQ(d.keikabyou, 300.0f + c.seconds) << c.nokori;
    }
}

TEST_F(BookingJackpot, MissesCountTheDryRunAndAJackpotEndsIt) {
    d.maxhamari = 2;
    bookMiss();
    bookMiss();
    EXPECT_EQ(d.hamarisuu, 2);
    // maxhamari rises only when the dry run passes it. Two misses merely equal the stored 2, and
    // the third lifts it to 3. The jackpot then resets hamarisuu but keeps the maximum, and it
    // counts as a spin in both totals.
    EXPECT_EQ(d.maxhamari, 2);
    bookMiss();
    EXPECT_EQ(d.maxhamari, 3);
    book(2);
    EXPECT_EQ(d.hamarisuu, 0);
    EXPECT_EQ(d.maxhamari, 3);
    EXPECT_EQ(d.soukaitensuu, 4);
    EXPECT_EQ(d.kaitensuu, 4);
    EXPECT_EQ(d.atarisuu, 1);
}

TEST_F(BookingJackpot, SpinsInProbabilityChangeModeCountOnlyInTheTotal) {
    d.kakuhenflag = 1;
    bookMiss();
    EXPECT_EQ(d.soukaitensuu, 1);
    EXPECT_EQ(d.kaitensuu, 0);
    // The jackpot that ends the run was still drawn in the mode.
    book(2, 0);
    EXPECT_EQ(d.soukaitensuu, 2);
    EXPECT_EQ(d.kaitensuu, 0);
    bookMiss();
    EXPECT_EQ(d.kaitensuu, 1);
}

TEST_F(BookingJackpot, TodaysPanelAndClockAreWrittenAtEveryBooking) {
    d.nissuu = 12;
    d.kaitensuu = 1233;
    d.mochidamasuu = 12345;
    d.kankingaku = 5200;
    d.sisyutu = 31480;
    d.keikabyou = 3725.0f - 5.42f;
    d.kakuhenflag = 1;
    d.renchansuu = 3;
    d.maxrenchansuu = 7;
    bookMiss();
    // kaitensuu stays at 1,233 because kakuhenflag is 1. sisyutu is unchanged at 31,480 and is
    // shown rounded to 31,500.
    const std::array<std::string, 11> want = {
        "1,233", "0", "0", "1", "1", "3", "7", "12,345", "5,200", "31,500",
        // 5,200 + 28,000 (12,345 balls at 2.27) - 31,500
        "1,700"};
    EXPECT_EQ(panels.hyouji, want);
    // keikabyou reaches exactly 3725 after the 5.42-second spin, so the clock reads day 12, hour 9
    // + 1 = 10 and minute 2.
    EXPECT_EQ(panels.jikan, (std::array<std::string, 3>{"12", "10", "2"}));
    EXPECT_EQ(d.keikaji, 1);
    EXPECT_EQ(d.keikafun, 2);
}

TEST_F(BookingJackpot, NegativeBalanceShowsItsMinusSign) {
    d.sisyutu = 1467;
    bookMiss();
    // 1,467 yen is shown as 1,500. With no cash exchanged and no balls held, the balance is its
    // negative.
    EXPECT_EQ(panels.hyouji[9], "1,500");
    EXPECT_EQ(panels.hyouji[10], "-1,500");
}

TEST_F(BookingJackpot, TimerEventsOutsideKakuteiChangeNothing) {
    for (int16_t state : {Joutai_Taiki, Joutai_Hendou}) {
        m.s.spin.digijoutai[1] = state;
        m.s.spin.oatariflag = 1;
        m.s.spin.atarizugara = 1;
        panels.hyouji.fill("x");
        m.Timer3_Timer(1.0);
        EXPECT_EQ(m.s.spin.digijoutai[1], state);
        EXPECT_EQ(d.soukaitensuu, 0);
        EXPECT_EQ(d.atarisuu, 0);
        EXPECT_EQ(d.keikabyou, 0);
        EXPECT_TRUE(panels.rireki.lines.empty());
        EXPECT_EQ(panels.hyouji[0], "x");
        EXPECT_EQ(random.mixings, 0);
        EXPECT_EQ(random.draws, 0);
    }
}

TEST_F(BookingJackpot, BookingMixesTheClockAndDrawsNothing) {
    book(1);
    bookMiss();
    EXPECT_EQ(random.mixings, 2);
    EXPECT_EQ(random.draws, 0);
    // Each booking mixes in the value passed to Timer3, which is 7.25 from book().
    EXPECT_DOUBLE_EQ(random.lastClock, 7.25);
}

// A source whose clock mixing fails, as any step of a booking might.
class FailingRandom final : public RandomSource {
public:
    void mixClock(double) override {
        if (fail) raiseFailure(kErrOverflow, "TARVIX");
        ++mixings;
    }
    float next() override { return 0.5f; }
    bool fail = true;
    int mixings = 0;
};

TEST(BookingFailure, AFailedBookingIsReportedAndBookedAgainAtTheNextEvent) {
    ZenteiSettings z = ZenteiSettings::defaults();
    FailingRandom random;
    RecordingBoxes boxes;
    FormDigiModel m{z, random, boxes};
    m.s.day.nissuu = 1;
    m.s.spin.digijoutai = {1, Joutai_Kakutei};
    m.s.spin.oatariflag = 1;
    m.s.spin.atarizugara = 2;
    m.Timer3_Timer(1.0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "エラー");
    EXPECT_EQ(boxes.shown[0].text,
              errorHyoujiText(Failure(6, "TARVIX", failureDescription(6)), ErrorForm::Timer));
    // The failed booking keeps the settled state and leaves atarisuu at 0, so the next Timer3
    // event books the spin again.
    EXPECT_EQ(m.s.spin.digijoutai[1], Joutai_Kakutei);
    EXPECT_EQ(m.s.day.atarisuu, 0);

    random.fail = false;
    m.Timer3_Timer(2.0);
    EXPECT_EQ(m.s.spin.digijoutai[1], Joutai_Taiki);
    EXPECT_EQ(m.s.day.atarisuu, 1);
    EXPECT_EQ(m.s.controls.panels.rireki.lines.size(), 1u);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

} // namespace
