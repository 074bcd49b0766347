// How the panels show the model's controls: each widget is set only where
// its value changed, and a list takes the lines that changed.
#include "ui/common/controls.h"
#include "ui/common/qt_message_box.h"
#include "ui/main/day_chooser.h"
#include "ui/main/graph_canvas.h"
#include "ui/main/panels_view.h"

namespace {

void insertLine(QListWidget* w, int i, const QString& text) { w->insertItem(i, text); }
void removeLine(QListWidget* w, int i) { delete w->takeItem(i); }
void setAllLines(QListWidget* w, const QStringList& lines) {
    w->clear();
    w->addItems(lines);
}

void insertLine(QComboBox* w, int i, const QString& text) { w->insertItem(i, text); }
void removeLine(QComboBox* w, int i) { w->removeItem(i); }
void setAllLines(QComboBox* w, const QStringList& lines) {
    w->clear();
    w->insertItems(0, lines);
}

// Brings a list widget to the model's lines: the changes since the revision
// `seen` one by one while the model still holds them, else every line anew.
// True when the lines changed.
template <class Widget> bool followLines(Widget* w, const ListControl& c, uint64_t& seen, bool all) {
    if (!all && seen == c.revision()) return false;
    const bool replayed = !all && c.edits.replaySince(seen, [w](const ListEdit& e) {
        if (e.insert) insertLine(w, e.index, qs(e.text));
        else removeLine(w, e.index);
    });
    if (!replayed) {
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(c.lines.size()));
        for (const std::string& line : c.lines) lines.append(qs(line));
        setAllLines(w, lines);
    }
    seen = c.revision();
    return true;
}

void showSelection(QListWidget* list, const ListControl& c) {
    if (c.scrollTo >= 0 && c.scrollTo < list->count()) list->scrollToItem(list->item(c.scrollTo));
    list->setCurrentRow(c.listIndex);
    if (c.listIndex < 0) list->clearSelection();
}

template <std::size_t N>
void setTexts(const std::array<QLineEdit*, N>& boxes, const std::array<std::string, N>& now,
              const std::array<std::string, N>& was, bool all) {
    for (std::size_t i = 0; i < N; ++i)
        if (all || now[i] != was[i]) showBoxText(boxes[i], qs(now[i]));
}

} // namespace

void PanelsView::apply(const PanelControls& c) {
    applying_ = true;
    applyTexts(c);
    applyLists(c);
    applyShown(c);
    picgraph1_->apply(c.picgraph1);
    picgraph2_->apply(c.picgraph2);
    first_ = false;
    applying_ = false;
}

void PanelsView::applyTexts(const PanelControls& c) {
    PanelControls& a = applied_;
    const bool all = first_;
    // The clock boxes take typing: each writing of them shows the model's
    // text again, also where the model wrote the text it had before.
    const bool clockWritten = c.jikanWrites != a.jikanWrites;
    for (std::size_t i = 0; i < c.jikan.size(); ++i) {
        const bool typedOver = clockWritten && us(jikan_[i]->text()) != c.jikan[i];
        if (all || c.jikan[i] != a.jikan[i] || typedOver) showBoxText(jikan_[i], qs(c.jikan[i]));
    }
    setTexts(zentei_, c.zentei, a.zentei, all);
    setTexts(hyouji_, c.hyouji, a.hyouji, all);
    setTexts(rhyouji_, c.rhyouji, a.rhyouji, all);
    if (all || c.rhyouji10Color != a.rhyouji10Color) {
        for (QWidget* w : {static_cast<QWidget*>(rhyouji_[10]), static_cast<QWidget*>(rhyoujimei10_)}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Text, toQColor(c.rhyouji10Color));
            p.setColor(QPalette::WindowText, toQColor(c.rhyouji10Color));
            w->setPalette(p);
        }
    }
    if (all || c.Labelhakokiseisu != a.Labelhakokiseisu) Labelhakokiseisu_->setText(qs(c.Labelhakokiseisu));
    a.jikan = c.jikan;
    a.jikanWrites = c.jikanWrites;
    a.zentei = c.zentei;
    a.hyouji = c.hyouji;
    a.rhyouji = c.rhyouji;
    a.rhyouji10Color = c.rhyouji10Color;
    a.Labelhakokiseisu = c.Labelhakokiseisu;
}

void PanelsView::applyLists(const PanelControls& c) {
    PanelControls& a = applied_;
    const bool all = first_;
    if (followLines(rireki_, c.rireki, rirekiSeen_, all) || c.rireki.listIndex != a.rireki.listIndex)
        showSelection(rireki_, c.rireki);
    if (followLines(rireki2_, c.rireki2, rireki2Seen_, all) || c.rireki2.listIndex != a.rireki2.listIndex)
        showSelection(rireki2_, c.rireki2);
    a.rireki.listIndex = c.rireki.listIndex;
    a.rireki2.listIndex = c.rireki2.listIndex;
    // The chooser's text and pick are the user's as much as the model's: the
    // model takes every change the user makes, so where the box differs from
    // the model, the model changed them.
    followLines(ComboRireki_, c.ComboRireki, comboSeen_, all);
    if (ComboRireki_->currentIndex() != c.ComboRireki.listIndex)
        ComboRireki_->setCurrentIndex(c.ComboRireki.listIndex);
    if (us(ComboRireki_->currentText()) != c.ComboRirekiText) ComboRireki_->setEditText(qs(c.ComboRirekiText));
}

void PanelsView::applyShown(const PanelControls& c) {
    PanelControls& a = applied_;
    const bool all = first_;
    auto show = [all](QWidget* w, bool now, bool& was) {
        if (all || now != was) w->setVisible(now);
        was = now;
    };
    for (int i = 0; i < 2; ++i) show(fuda_[i], c.fudaVisible[i], a.fudaVisible[i]);
    for (int n = 1; n <= 40; ++n) show(imgdorubako_[n], c.imgdorubakoVisible[n], a.imgdorubakoVisible[n]);
    show(PicTimeService_, c.PicTimeServiceVisible, a.PicTimeServiceVisible);
    show(Pichakokisei_, c.PichakokiseiVisible, a.PichakokiseiVisible);
    show(picruikei_, c.picruikeiVisible, a.picruikeiVisible);
    show(PicRireki2_, c.PicRireki2Visible, a.PicRireki2Visible);
    show(picgraph2Box_, c.picgraph2.visible, a.picgraph2.visible);
}
