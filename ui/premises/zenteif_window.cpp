#include "ui/premises/zenteif_window.h"

// Placeholder until the dialog lands.
void showZenteif() {}
void unloadZenteif() {}
QWidget* zenteifWindow() { return nullptr; }
