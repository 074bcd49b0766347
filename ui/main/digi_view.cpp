#include "ui/main/digi_view.h"

DigiView::DigiView(QWidget* client) : panel_(new QWidget(client)) {}
void DigiView::apply(const DigiControls&) {}
