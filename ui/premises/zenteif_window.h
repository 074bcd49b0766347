#pragma once
#include <QWidget>

// The premises dialog: at most one, modeless. Showing it when it is open
// brings it to the front with its texts as they stand.
void showZenteif();
// Closes an open dialog without taking its values.
void unloadZenteif();
// The open dialog, or nullptr.
QWidget* zenteifWindow();
