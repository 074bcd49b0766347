#pragma once
#include <QWidget>

#include "core/controls.h"

// The digital display panel (PictureDigi) and what it shows.
class DigiView {
public:
    explicit DigiView(QWidget* client);
    void apply(const DigiControls& c);
    QWidget* panel() const { return panel_; }

private:
    QWidget* panel_ = nullptr;
};
