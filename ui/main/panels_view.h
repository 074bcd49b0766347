#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "core/controls.h"

class PictureBox;
class GraphCanvas;
class DayChooser;

// The seven panels around the digital display: the jackpot list and the
// history view, the parlour panel, the premises, today's results, the
// totals, and the graphs. `apply` shows the model's controls, setting what
// changed.
class PanelsView {
public:
    explicit PanelsView(QWidget* client);
    void apply(const PanelControls& c);

    // The user's part of the day chooser, and its button.
    std::function<void(const std::string& text, int listIndex)> onComboEdited;
    std::function<void()> onCommandDisp;

    GraphCanvas* graph(int i) const { return i == 1 ? picgraph1_ : picgraph2_; }

private:
    void buildRireki(QWidget* client);
    void buildRireki2(QWidget* client);
    void buildTennai(QWidget* client);
    void buildZentei(QWidget* client);
    void buildHyouji(QWidget* client);
    void buildRuikei(QWidget* client);
    void buildGraph(QWidget* client);
    void applyTexts(const PanelControls& c);
    void applyLists(const PanelControls& c);
    void applyShown(const PanelControls& c);

    std::array<QLineEdit*, 3> jikan_{};
    std::array<QLineEdit*, 9> zentei_{};
    std::array<QLineEdit*, 11> hyouji_{};
    std::array<QLineEdit*, 12> rhyouji_{};
    QLabel* rhyoujimei10_ = nullptr;
    QListWidget* rireki_ = nullptr;
    QListWidget* rireki2_ = nullptr;
    DayChooser* ComboRireki_ = nullptr;
    std::array<QLabel*, 2> fuda_{};
    std::array<QLabel*, 41> imgdorubako_{};
    PictureBox* PicTimeService_ = nullptr;
    PictureBox* Pichakokisei_ = nullptr;
    QLabel* Labelhakokiseisu_ = nullptr;
    PictureBox* picruikei_ = nullptr;
    PictureBox* PicRireki2_ = nullptr;
    GraphCanvas* picgraph1_ = nullptr;
    GraphCanvas* picgraph2_ = nullptr;
    PictureBox* picgraph2Box_ = nullptr;

    PanelControls applied_; // the simple values, as last shown
    uint64_t rirekiSeen_ = 0, rireki2Seen_ = 0, comboSeen_ = 0; // list revisions shown
    bool first_ = true;
    bool applying_ = false;
};
