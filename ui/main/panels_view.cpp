#include "ui/main/panels_view.h"

PanelsView::PanelsView(QWidget* client) : client_(client) {}
void PanelsView::apply(const PanelControls&) {}
