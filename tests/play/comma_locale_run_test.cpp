/*
 * Checks that the texts a short run of play puts on screen do not change when a locale whose
 * decimal mark is a comma is active. runTexts drives a fresh model through its timers and gathers
 * every panel, list and message-box text. The test runs it once in the locale the process starts
 * with, then again while a CommaLocale is alive, and compares the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen_scale.h"
#include "play/form_digi_model.h"
#include "support/comma_locale.h"
#include "support/recording_boxes.h"

namespace {

void append(std::vector<std::string>& out, const std::vector<std::string>& lines) {
    out.insert(out.end(), lines.begin(), lines.end());
}
template <std::size_t N>
void append(std::vector<std::string>& out, const std::array<std::string, N>& texts) {
    out.insert(out.end(), texts.begin(), texts.end());
}

// Every text that a run of two and a half days at fractional premises puts
// into the panels, the lists and the message boxes, and its premises panel.
struct RunTexts {
    std::vector<std::string> all;
    std::array<std::string, 9> zentei;
};

RunTexts runTexts() {
    TwipsX = TwipsY = 15;
    ZenteiSettings z;
    SeededRandom random{7};
    RecordingBoxes boxes;
    auto m = std::make_unique<FormDigiModel>(z, random, boxes);
    m->Load();
    z.kakuritu = 99.5f;
    z.kaiten = 27.5f;
    m->b3_Hide();
    m->a3_Start();
    double clock = 32400.0;
    // Runs until day 3 has begun and three jackpots have come; the spin cap ends the loop if
    // either never happens.
    for (long spin = 0; m->s.day.nissuu < 3 || m->s.day.atarisuu < 3; ++spin) {
        m->Timer1_Timer(clock);
        m->Timer3_Timer(clock);
        clock += 0.001;
        if (spin > 100000) break;
    }
    PanelControls& p = m->s.controls.panels;
    m->e2_Show();
    // Chooses the second offered day, so the history list of that day is part of the comparison
    // too.
    p.ComboRirekiText = p.ComboRireki.lines.at(1);
    m->Command_Disp_Click();

    RunTexts r;
    r.zentei = p.zentei;
    append(r.all, p.zentei);
    append(r.all, p.jikan);
    append(r.all, p.hyouji);
    append(r.all, p.rhyouji);
    append(r.all, p.rireki.lines);
    append(r.all, p.ComboRireki.lines);
    append(r.all, p.rireki2.lines);
    for (const MessageBoxRequest& box : boxes.shown) r.all.push_back(box.text);
    return r;
}

} // namespace

TEST(CommaLocaleRun, PanelsListsAndMessagesAreThoseOfTheCLocale) {
    const RunTexts inC = runTexts();
    ASSERT_FALSE(inC.all.empty());
    CommaLocale comma;
    // Without a comma locale on the host there is nothing to compare, so the test is skipped
    // rather than failed.
    if (!comma.ready()) GTEST_SKIP() << comma.why;
    const RunTexts inComma = runTexts();
    EXPECT_EQ(inComma.all, inC.all);
    EXPECT_EQ(inComma.zentei[0], "99.5");
    EXPECT_EQ(inComma.zentei[3], "27.5");
    EXPECT_EQ(inComma.zentei[5], "2.27");
}
