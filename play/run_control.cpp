/*
 * Handles the menus that start, stop and quit a run and toggle the digital display. Loading puts
 * the window in a stopped state with default premises. Starting arms the three timers, sets day 1
 * and writes the premises panel. Resetting stops the timers and clears the day, totals, graph and
 * panels, but keeps the list columns. setRunMenus offers Premises and Start only while stopped and
 * Reset only while running. Start, Reset and Quit run inside trapped, so a failure is shown and
 * the state stays as far as it got.
 */
#include <string>

#include "core/graph_clear.h"
#include "core/number_text.h"
#include "core/screen_scale.h"
#include "play/form_digi_model.h"

namespace {

// Premises codes count from 1. pick returns an empty text for a code outside 1..count instead of
// reading past these tables.
const char* const kEigyoPanelText[] = {"確変中持ち玉", "オール無制限", "確変以降無制限"};
const char* const kTimeServiceText[] = {"なし", "9:00-10:00", "9:00-11:00", "9:00-12:00"};
const char* const kHakoText[] = {"３箱", "４箱", "５箱", "６箱", "７箱"};

std::string pick(const char* const* texts, int count, int code) {
    return code >= 1 && code <= count ? texts[code - 1] : std::string();
}

void setTimers(Controls& c, int t1, int t2, int t3) {
    c.timers.Timer1 = t1;
    c.timers.Timer2 = t2;
    c.timers.Timer3 = t3;
}

void setRunMenus(MenuControls& m, bool running) {
    m.a2 = !running;
    m.a3 = !running;
    m.a4 = running;
}

} // namespace

void FormDigiModel::Load() {
    Controls& c = s.controls;
    c.menus = MenuControls{};
    c.panels.picruikeiVisible = false;
    c.panels.PicRireki2Visible = false;
    c.panels.picgraph2.visible = false;
    setTimers(c, 0, 0, 0);
    for (int i : {0, 1, 2}) c.digi.PicReach[i].visible = false;
    for (auto& w : c.digi.ImageWalkVisible) w.second = false;
    s.spin.digijoutai[1] = Joutai_Taiki;
    // Any premises set before Load are replaced with the defaults.
    zentei = ZenteiSettings::defaults();
    c.panels.fudaVisible = {false, false};
    c.panels.imgdorubakoVisible.fill(false);
    Graph_Clear(c.panels.picgraph1);
}

void FormDigiModel::a2_Premises() {
    Controls& c = s.controls;
    setRunMenus(c.menus, false);
    for (int k = 0; k < 9; ++k) {
        Place& strip = c.digi.Pichairetu[k];
        strip.left = -80.0f / TwipsX;
        if (k == 0 || k == 1 || k == 6 || k == 7) strip.top = 0;
        else if (k == 8) strip.top = -1440.0f / TwipsY;
        else strip.top = -2520.0f / TwipsY;
    }
    c.digi.MainDigi = "1 2 3";
}

void FormDigiModel::a3_Start() {
    trapped(boxes, ErrorForm::Timer, [&] {
        Controls& c = s.controls;
        setTimers(c, 1, 10, 1);
        setRunMenus(c.menus, true);
        s.day.nissuu = 1;
        s.spin.digijoutai[1] = Joutai_Taiki;
        s.anim.hendoucount = 0;
        s.pens.graphx1 = 0;
        s.pens.graphy1 = 1500;
        // eigyo 2 starts the day with kakuhenzumi set and the first tag shown, the same tag that
        // the day end's clearing shows again for it.
        if (zentei.eigyo == 2) {
            s.day.kakuhenzumi = 1;
            c.panels.fudaVisible[0] = true;
        }
        auto& z = c.panels.zentei;
        z[0] = numberPlain(zentei.kakuritu);
        z[1] = numberPlain(zentei.kakuhenritu);
        z[2] = zentei.limiter > 99 ? "無制限" : numberPlain(zentei.limiter);
        z[3] = numberPlain(zentei.kaiten);
        z[4] = numberPlain(zentei.playjikan);
        z[5] = numberPlain(zentei.kankin);
        z[6] = zentei.giveup >= kGiveupMugen ? "無制限" : numberPlain(zentei.giveup);
        z[7] = pick(kEigyoPanelText, 3, zentei.eigyo);
        // eigyo 2 forces timeservice to 1 before its text is picked. The time-service panel is
        // then not shown, and inLuckyTime's bound becomes (1 - 1) * 3600 = 0 seconds.
        if (zentei.eigyo == 2) zentei.timeservice = 1;
        z[8] = pick(kTimeServiceText, 4, zentei.timeservice);
        if (zentei.hakokisei == 1) {
            c.panels.PichakokiseiVisible = false;
        } else {
            // hakokisei 2 picks the first box text. For hakokisei 0 or below, pick returns an
            // empty label and the panel stays hidden, since the value is not above 1.
            c.panels.Labelhakokiseisu = pick(kHakoText, 5, zentei.hakokisei - 1);
            c.panels.PichakokiseiVisible = zentei.hakokisei > 1;
        }
        if (zentei.timeservice != 1) c.panels.PicTimeServiceVisible = true;
        // Every history slot is emptied, so a new run starts with no recorded days.
        s.rireki.emptyAll();
    });
}

void FormDigiModel::a4_Reset() {
    trapped(boxes, ErrorForm::Timer, [&] {
        Controls& c = s.controls;
        setTimers(c, 0, 0, 0);
        setRunMenus(c.menus, false);
        c.menus.e2 = true;
        c.menus.e3 = false;
        c.panels.PicRireki2Visible = false;
        c.panels.picgraph2.visible = false;
        c.panels.ComboRireki.clear();
        c.panels.ComboRirekiText.clear();

        // The jackpot-list columns are carried across the cleared DayState, and their texts stay
        // until a later booking rewrites them.
        const auto columns = s.day.rirekikoumoku;
        s.day = DayState{};
        s.day.rirekikoumoku = columns;
        s.day.nissuu = 1;
        s.totals = TotalsState{};
        s.pens.graphx1 = s.pens.graphy1 = s.pens.graphx2 = s.pens.graphy2 = 0;
        s.spin.oatariflag = 0;
        s.spin.atarizugara = 0;

        c.panels.jikan = {"1", "9", "0"};
        ++c.panels.jikanWrites;
        c.panels.hyouji.fill("0");
        c.panels.rhyouji.fill("0");
        c.panels.fudaVisible = {false, false};
        c.panels.imgdorubakoVisible.fill(false);
        c.panels.rireki.clear();
        Graph_Clear(c.panels.picgraph1);
        // A Reset between a jackpot's digits and its result would otherwise
        // leave the attacker open, since only the jackpot picture's clearing
        // closes it; no jackpot is going on after a Reset.
        c.digi.PicOatariBoxVisible[1] = false;
    });
}

bool FormDigiModel::a5_Quit() {
    bool yes = false;
    trapped(boxes, ErrorForm::Dialog, [&] {
        MessageBoxRequest r;
        r.text = "終了しますか。\r\n";
        r.title = "ターヴィクスシミュレーション終了";
        r.buttons = MbButtons::YesNo;
        r.icon = MbIcon::Question;
        r.defaultButton = MbResult::No;
        // yes stays false if showing the box fails, so a failed dialog counts as No.
        yes = boxes.show(r) == MbResult::Yes;
    });
    return yes;
}

void FormDigiModel::b2_Show() {
    s.controls.menus.b2 = false;
    s.controls.menus.b3 = true;
    // digijoutai[0] is 0 while the display is shown and 1 after b3_Hide. The b2 and b3 menu flags
    // always take opposite values.
    s.spin.digijoutai[0] = 0;
}

void FormDigiModel::b3_Hide() {
    s.controls.menus.b2 = true;
    s.controls.menus.b3 = false;
    s.spin.digijoutai[0] = 1;
}
