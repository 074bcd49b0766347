#include "play/history.h"

#include <string>
#include <vector>

#include "core/graph_clear.h"
#include "core/number_text.h"
#include "core/text.h"
#include "play/form_digi_model.h"
#include "play/graphs.h"
#include "play/history_items.h"

namespace {

// A full table makes room by dropping every record of the day held in its
// last slot, then starts again from slot 1.
void wrapTable(RirekiTable& t) {
    t.RirekiLoop = 1;
    const float oldest = t.slot(kRirekiSlots).nichi;
    for (int n = 1; n <= kRirekiSlots; ++n)
        if (t.slot(n).nichi == oldest) t.emptySlot(n);
    t.RirekiKensuu = 1;
}

std::string recordText(const DayState& d, int16_t A) {
    const auto& c = d.rirekikoumoku;
    const std::string text = A == 0 ? c[0] + c[1] + c[2] + c[3] + c[4] : "END" + c[1] + c[2] + c[3];
    return padRight(text, kNaiyouLength);
}

void storeRecord(FormDigiModel& m, int16_t A) {
    RirekiTable& t = m.s.rireki;
    t.RirekiKensuu += 1;
    if (t.RirekiKensuu > kRirekiSlots) wrapTable(t);
    RirekiRecord r;
    r.nichi = m.s.day.nissuu;
    r.byou = m.s.day.keikabyou;
    r.jitensyuusi = m.s.day.syuusi;
    r.naiyou = recordText(m.s.day, A);
    t.put(static_cast<int>(t.RirekiKensuu), std::move(r));
}

std::vector<std::string> comboItems(const RirekiDays& days) {
    std::vector<std::string> items;
    items.reserve(days.runs().size());
    for (const RirekiRun& run : days.runs()) items.push_back(Combo_Item(run.nichi));
    return items;
}

void askForADay(MessageBoxPort& boxes) {
    MessageBoxRequest r;
    r.text = "調査日を選択してから実行して下さい";
    r.title = "調査日未選択エラー";
    r.buttons = MbButtons::Ok;
    r.icon = MbIcon::None;
    boxes.show(r);
}

} // namespace

void rireki_count(FormDigiModel& m, int16_t A) {
    trapped(m.boxes, ErrorForm::Timer, [&] { storeRecord(m, A); });
}

void Combo_Touroku(FormDigiModel& m) {
    PanelControls& p = m.s.controls.panels;
    ListControl& list = p.ComboRireki;
    ComboSync& sync = m.s.comboSync;
    // The list takes the days' changes since it last took them, while it is
    // as it was left then; otherwise every day anew. Each day of a run of
    // records is listed once, as its number is held as a real, so that a run
    // past day 32,767 goes on listing its days.
    const RirekiDays& days = m.s.rireki.days();
    const bool followed = sync.listRevision == list.revision() &&
                          days.edits().replaySince(sync.daysSeen, [&](const RirekiDayEdit& e) {
                              if (e.insert) list.insert(e.index, Combo_Item(e.nichi));
                              else list.remove(e.index);
                          });
    if (!followed) list.assign(comboItems(days));
    list.listIndex = -1;
    list.scrollTo = -1;
    p.ComboRirekiText.clear();
    sync.daysSeen = days.edits().count();
    sync.listRevision = list.revision();
}

void FormDigiModel::e2_Show() {
    PanelControls& p = s.controls.panels;
    p.PicRireki2Visible = true;
    p.picgraph2.visible = true;
    s.controls.menus.e2 = false;
    s.controls.menus.e3 = true;
    Graph_Clear(p.picgraph2);
    Combo_Touroku(*this);
}

void FormDigiModel::e3_Hide() {
    PanelControls& p = s.controls.panels;
    p.PicRireki2Visible = false;
    p.picgraph2.visible = false;
    s.controls.menus.e2 = true;
    s.controls.menus.e3 = false;
    p.ComboRireki.clear();
    p.ComboRirekiText.clear();
    p.rireki2.clear();
}

void FormDigiModel::Command_Disp_Click() {
    PanelControls& p = s.controls.panels;
    p.rireki2.clear();
    // A number too large for a real becomes infinity and finds no day.
    const float chosen = static_cast<float>(leadingNumber(p.ComboRirekiText));
    if (chosen == 0) {
        askForADay(boxes);
        return;
    }
    bool found = false;
    for (int n = 1; n <= kRirekiSlots; ++n) {
        const RirekiRecord& r = s.rireki.slot(n);
        if (r.nichi == chosen) {
            p.rireki2.add(r.naiyou);
            if (!found) {
                found = true;
                s.pens.rgraphx1 = 0;
                s.pens.rgraphy1 = 1500;
                Graph_Clear(p.picgraph2);
            }
            R_Graph_Hyouji(*this, r.byou, r.jitensyuusi);
        } else if (r.nichi > chosen && s.rireki.RirekiLoop == 0) {
            break;
        }
    }
}
