/*
 * Tests the run-control handlers of FormDigiModel: Start, Reset, Quit, Premises and the display
 * toggle. Each test inspects the panels, menus, timers and state that the handler leaves behind.
 * The fixture loads the model once per test, and several tests call Start or Reset more than once
 * on the same model. Together they pin down what each handler rewrites, what it leaves alone, and
 * how they interact with an animated spin.
 */
#include <gtest/gtest.h>

#include "history_fixture.h"

namespace {

struct RunControl : ModelFixture, ::testing::Test {
    // Load runs before every test body, so each test starts from a loaded model; `panels()` is a
    // read-only shortcut.
    RunControl() { m.Load(); }
    const PanelControls& panels() const { return m.s.controls.panels; }
};

TEST_F(RunControl, StartFillsThePremisesPanelAndStartsTheTimers) {
    m.a3_Start();
    const TimerControls& t = m.s.controls.timers;
    EXPECT_EQ(t.Timer1, 1);
    EXPECT_EQ(t.Timer2, 10);
    EXPECT_EQ(t.Timer3, 1);
    const MenuControls& menus = m.s.controls.menus;
    EXPECT_FALSE(menus.a2);
    EXPECT_FALSE(menus.a3);
    EXPECT_TRUE(menus.a4);
    // The nine panel texts in order for the default premises; indexes 2 and 6 are the limiter and
    // giveup tested next.
    const std::array<std::string, 9> expected = {"331.5", "4", "9", "30", "10", "2.27", "30000",
                                                  "確変以降無制限", "9:00-10:00"};
    EXPECT_EQ(panels().zentei, expected);
    EXPECT_EQ(m.s.day.nissuu, 1);
    EXPECT_EQ(m.s.pens.graphy1, 1500);
    EXPECT_TRUE(panels().PichakokiseiVisible);
    EXPECT_EQ(panels().Labelhakokiseisu, "４箱");
    EXPECT_TRUE(panels().PicTimeServiceVisible);
    EXPECT_FALSE(panels().fudaVisible[0]);
}

TEST_F(RunControl, StartShowsLimitsAsTheirWords) {
    struct Case { float limiter, giveup; const char* limiterText; const char* giveupText; };
    // The pairs bracket where each figure turns into a word: limiter 99 stays a number but 99.5
    // does not, and giveup 9999998 stays a number but 9999999 does not.
    const Case cases[] = {
        {99, 9999998, "99", "9999998"},
        {99.5f, 9999999, "無制限", "無制限"},
        {999, 30000, "無制限", "30000"},
    };
    for (const Case& c : cases) {
        zentei.limiter = c.limiter;
        zentei.giveup = c.giveup;
        // Start runs again on the same model for each case and rewrites the panel every time.
        m.a3_Start();
        EXPECT_EQ(panels().zentei[2], c.limiterText) << c.limiter;
        EXPECT_EQ(panels().zentei[6], c.giveupText) << c.giveup;
    }
}

TEST_F(RunControl, StartWritesTinyAndLargePremisesInDecimal) {
    // Tiny and seven-digit values must be written out in plain decimal, not exponent form.
    zentei.kakuritu = 0.00001f;
    zentei.kakuhenritu = 1e-7f;
    zentei.giveup = 9999998;
    m.a3_Start();
    EXPECT_EQ(panels().zentei[0], "0.00001");
    EXPECT_EQ(panels().zentei[1], "0.0000001");
    EXPECT_EQ(panels().zentei[6], "9999998");
}

TEST_F(RunControl, BusinessFormTwoTurnsTheLuckyTimeOffInTheRecord) {
    zentei.eigyo = 2;
    zentei.timeservice = 3;
    m.a3_Start();
    EXPECT_EQ(panels().zentei[7], "オール無制限");
    EXPECT_EQ(panels().zentei[8], "なし");
    // Start overwrites the setting itself, not just its panel text, so a later Start sees 1.
    EXPECT_EQ(zentei.timeservice, 1);
    EXPECT_EQ(m.s.day.kakuhenzumi, 1);
    EXPECT_TRUE(panels().fudaVisible[0]);
    EXPECT_FALSE(panels().PicTimeServiceVisible);
}

TEST_F(RunControl, BallBoxNoticeFollowsTheLimit) {
    zentei.hakokisei = 1;
    m.a3_Start();
    EXPECT_FALSE(panels().PichakokiseiVisible);
    zentei.hakokisei = 6;
    m.a3_Start();
    EXPECT_TRUE(panels().PichakokiseiVisible);
    EXPECT_EQ(panels().Labelhakokiseisu, "７箱");
}

TEST_F(RunControl, StartEmptiesTheHistoryButKeepsItsCounters) {
    // The fixture writes one record into slot 1. Start clears the slots but keeps the count and
    // the wrap flag, so the next record is placed after them.
    record(1, 100, 500, "x");
    m.s.rireki.RirekiLoop = 1;
    m.a3_Start();
    EXPECT_EQ(m.s.rireki.slot(1).nichi, 0);
    EXPECT_EQ(m.s.rireki.RirekiKensuu, 1);
    EXPECT_EQ(m.s.rireki.RirekiLoop, 1);
}

TEST_F(RunControl, ResetZeroesTheRunAndRewritesThePanels) {
    m.a3_Start();
    m.s.day.nissuu = 5;
    m.s.day.syuusi = -1234;
    m.s.totals.rsyuusi = 999;
    m.s.totals.nichibetusyuusi[7] = 55;
    m.s.controls.panels.fudaVisible = {true, true};
    m.s.controls.panels.imgdorubakoVisible[12] = true;
    m.s.controls.panels.rireki.add("line");
    m.s.spin.digijoutai[1] = Joutai_Hendou;
    m.a4_Reset();
    const TimerControls& t = m.s.controls.timers;
    EXPECT_EQ(t.Timer1 + t.Timer2 + t.Timer3, 0);
    EXPECT_EQ(panels().jikan, (std::array<std::string, 3>{"1", "9", "0"}));
    for (const std::string& h : panels().hyouji) EXPECT_EQ(h, "0");
    for (const std::string& h : panels().rhyouji) EXPECT_EQ(h, "0");
    EXPECT_EQ(m.s.day.nissuu, 1);
    EXPECT_EQ(m.s.day.syuusi, 0);
    EXPECT_EQ(m.s.totals.nichibetusyuusi[7], 0);
    EXPECT_FALSE(panels().fudaVisible[0]);
    EXPECT_FALSE(panels().imgdorubakoVisible[12]);
    EXPECT_TRUE(panels().rireki.lines.empty());
    // Reset does not settle or clear the spin state; the next Start is what returns it to
    // Joutai_Taiki with the animation count at 0.
    EXPECT_EQ(m.s.spin.digijoutai[1], Joutai_Hendou); // the animation halts where it is
    EXPECT_TRUE(m.s.controls.menus.a3);
    EXPECT_TRUE(m.s.controls.menus.e2);
    EXPECT_FALSE(panels().PicRireki2Visible);
    // Start again: the first spin is drawn before anything else.
    m.a3_Start();
    EXPECT_EQ(m.s.spin.digijoutai[1], Joutai_Taiki);
    EXPECT_EQ(m.s.anim.hendoucount, 0);
}

TEST_F(RunControl, ResetLeavesWhatItDoesNotSetBack) {
    m.a3_Start();
    FormDigiState& st = m.s;
    PanelControls& p = st.controls.panels;
    st.spin.digijoutai = {1, Joutai_Kakutei};
    st.spin.kakuhennokori = 2;
    st.spin.egarabangou = 5;
    st.anim.hendoucount = 40;
    st.pens.graphnichi = 7;
    st.pens.rgraphx1 = 300;
    st.pens.graphx2 = 900;
    st.layout.owaricount = 120;
    st.controls.digi.MainDigi = "7 7 7";
    st.controls.digi.Pichairetu[3].top = -40;
    p.rhyouji10Color = colors::Red;
    p.rireki2.add("kept");
    p.ComboRireki.add("     1");
    p.ComboRirekiText = "     1";
    p.picgraph1.ops.push_back({GraphOp::Line, 0, 0, 9, 9, colors::Blue});
    const auto zenteiPanel = p.zentei;
    m.a4_Reset();
    EXPECT_EQ(st.spin.digijoutai[0], 1);
    EXPECT_EQ(st.spin.digijoutai[1], Joutai_Kakutei);
    EXPECT_EQ(st.spin.kakuhennokori, 2);
    EXPECT_EQ(st.spin.egarabangou, 5);
    EXPECT_EQ(st.anim.hendoucount, 40);
    EXPECT_EQ(st.pens.graphnichi, 7);
    EXPECT_EQ(st.pens.rgraphx1, 300);
    // The live-graph pens graphx2 and graphy1 are zeroed while the history pen rgraphx1 keeps its
    // value.
    EXPECT_EQ(st.pens.graphx2, 0);
    EXPECT_EQ(st.pens.graphy1, 0);
    EXPECT_EQ(st.layout.owaricount, 120);
    EXPECT_EQ(st.controls.digi.MainDigi, "7 7 7");
    EXPECT_EQ(st.controls.digi.Pichairetu[3].top, -40);
    EXPECT_EQ(p.rhyouji10Color, colors::Red);
    EXPECT_EQ(p.rireki2.lines, std::vector<std::string>{"kept"});
    EXPECT_EQ(p.zentei, zenteiPanel);
    EXPECT_TRUE(p.PicTimeServiceVisible);
    EXPECT_TRUE(p.PichakokiseiVisible);
    EXPECT_EQ(zentei.timeservice, 2);
    // The day chooser is emptied, list and text; the live graph is wiped.
    EXPECT_TRUE(p.ComboRireki.lines.empty());
    EXPECT_EQ(p.ComboRirekiText, "");
    // The wipe leaves two drawing operations, the first a filled box.
    ASSERT_EQ(p.picgraph1.ops.size(), 2u);
    EXPECT_EQ(p.picgraph1.ops[0].kind, GraphOp::FilledBox);
}

TEST_F(RunControl, StartLeavesThePanelsListGraphAndReelsAsTheyWere) {
    PanelControls& p = m.s.controls.panels;
    p.jikan = {"3", "12", "5"};
    p.hyouji.fill("7");
    p.rireki.add("line");
    m.s.controls.digi.MainDigi = "7 7 7";
    m.s.controls.digi.Pichairetu[0].top = -40;
    const uint64_t clears = p.picgraph1.clears;
    // Unlike Reset, Start rewrites none of the time, figure or list panels and does not clear the
    // graph or move the reels.
    m.a3_Start();
    EXPECT_EQ(p.jikan, (std::array<std::string, 3>{"3", "12", "5"}));
    EXPECT_EQ(p.hyouji[10], "7");
    EXPECT_EQ(p.rireki.lines.size(), 1u);
    EXPECT_EQ(p.picgraph1.clears, clears);
    EXPECT_EQ(m.s.controls.digi.MainDigi, "7 7 7");
    EXPECT_EQ(m.s.controls.digi.Pichairetu[0].top, -40);
}

TEST_F(RunControl, ResetBetweenTheWinningDigitsAndTheResultClosesTheAttacker) {
    const auto& digi = m.s.controls.digi;
    int openOnAMiss = 0; // ticks of misses that show the open attacker
    // Plays one animated spin; false when `until` stopped it before its end.
    auto animate = [&](bool (*until)(const DigiControls&)) {
        m.Timer1_Timer(0);
        while (m.s.spin.digijoutai[1] == Joutai_Hendou) {
            m.Timer2_Timer(0);
            // Counts ticks where a missed spin shows the winning box open, which the later check
            // requires to be zero.
            if (digi.PicOatariBoxVisible[1] && m.s.spin.oatariflag == 0) ++openOnAMiss;
            if (until(digi)) return false;
        }
        m.Timer3_Timer(0);
        return true;
    };
    auto attackerOpen = [](const DigiControls& d) { return d.PicOatariBoxVisible[1]; };
    auto never = [](const DigiControls&) { return false; };

    m.a3_Start();
    random.setFallback(0.0f); // every draw a jackpot
    // With every draw a jackpot, the animation is stopped as soon as the winning box opens, before
    // the result panel appears.
    ASSERT_FALSE(animate(attackerOpen));
    ASSERT_FALSE(digi.PicOatariVisible);
    m.a4_Reset();
    // Reset closes the open box and shows the closed one in its place.
    EXPECT_FALSE(digi.PicOatariBoxVisible[1]);
    EXPECT_TRUE(digi.PicOatariBoxVisible[0]);

    m.a3_Start();
    random.setFallback(0.5f); // misses
    for (int spin = 0; spin < 3; ++spin) ASSERT_TRUE(animate(never));
    EXPECT_EQ(openOnAMiss, 0);
    random.setFallback(0.0f);
    // After three misses a jackpot still opens the box and shows the result, so the earlier Reset
    // left nothing stuck.
    ASSERT_TRUE(animate(never));
    EXPECT_TRUE(digi.PicOatariBoxVisible[1]);
    EXPECT_TRUE(digi.PicOatariVisible);
}

TEST_F(RunControl, QuitAsksWithNoAsTheDefault) {
    boxes.reply = MbResult::No;
    // Quit returns true only when the box answers Yes; its text, title, buttons and default are
    // checked once.
    EXPECT_FALSE(m.a5_Quit());
    ASSERT_EQ(boxes.shown.size(), 1u);
    const MessageBoxRequest& r = boxes.shown[0];
    EXPECT_EQ(r.text, "終了しますか。\r\n");
    EXPECT_EQ(r.title, "ターヴィクスシミュレーション終了");
    EXPECT_EQ(r.buttons, MbButtons::YesNo);
    EXPECT_EQ(r.icon, MbIcon::Question);
    EXPECT_EQ(r.defaultButton, MbResult::No);
    boxes.reply = MbResult::Yes;
    EXPECT_TRUE(m.a5_Quit());
}

TEST_F(RunControl, PremisesPutsTheReelsBackToTheirIdlePlaces) {
    for (auto& strip : m.s.controls.digi.Pichairetu) strip = Place{-52, -100, true};
    m.s.controls.digi.MainDigi = "7 7 7";
    m.a2_Premises();
    const auto& strips = m.s.controls.digi.Pichairetu;
    // Each reel strip gets its own idle top, so strips 3 and 8 differ from 0 and 7, and the main
    // digits return to "1 2 3".
    EXPECT_NEAR(strips[0].left, -5.3333f, 1e-4f);
    EXPECT_EQ(strips[0].top, 0);
    EXPECT_EQ(strips[3].top, -168);
    EXPECT_EQ(strips[8].top, -96);
    EXPECT_EQ(strips[7].top, 0);
    EXPECT_EQ(m.s.controls.digi.MainDigi, "1 2 3");
}

TEST_F(RunControl, TheDisplayFlagIsReadAtTheNextDraw) {
    m.b3_Hide();
    // Hide sets the flag to 1 and Show sets it back to 0. Each handler also enables the opposite
    // menu item, but neither one changes the spin itself.
    EXPECT_EQ(m.s.spin.digijoutai[0], 1);
    EXPECT_TRUE(m.s.controls.menus.b2);
    m.b2_Show();
    EXPECT_EQ(m.s.spin.digijoutai[0], 0);
    EXPECT_TRUE(m.s.controls.menus.b3);
}

} // namespace
