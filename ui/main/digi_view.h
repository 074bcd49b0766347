#pragma once
#include <QLabel>
#include <QWidget>
#include <array>
#include <map>

#include "core/controls.h"

class PictureBox;

// The digital display panel (PictureDigi): nine reel windows with their
// strips and line overlays, the reach character, the jackpot pictures and
// the main digits. `apply` shows the model's controls, setting what changed.
class DigiView {
public:
    explicit DigiView(QWidget* client);
    void apply(const DigiControls& c);
    PictureBox* panel() const { return panel_; }

private:
    void build();
    PictureBox* panel_;
    std::array<PictureBox*, 9> Picdig_{};
    std::array<PictureBox*, 9> Pichairetu_{};
    std::array<std::array<QLabel*, 14>, 9> ImageReach_{};
    std::map<int, PictureBox*> PicReach_;
    std::map<int, QLabel*> ImageWalk_;
    PictureBox* PicOatari_ = nullptr;
    std::array<PictureBox*, 2> PicOatariBox_{};
    QLabel* MainDigi_ = nullptr;
    DigiControls applied_;
    bool first_ = true;
};
