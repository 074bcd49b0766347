#pragma once
#include <QWidget>

#include "core/controls.h"

// The panels around the digital display and what they show.
class PanelsView {
public:
    explicit PanelsView(QWidget* client);
    void apply(const PanelControls& c);

private:
    QWidget* client_;
};
