#pragma once
#include <QWidget>

class MessageBoxPort;

// The premises dialog: at most one, modeless. Showing it when it is open
// brings it to the front with its texts as they stand.
void showZenteif();
// Closes an open dialog without taking its values.
void unloadZenteif();
// The open dialog, or nullptr.
QWidget* zenteifWindow();
// Where dialogs shown from now on put their message boxes; nullptr (the
// default) for the Qt boxes.
void setZenteifMessageBoxes(MessageBoxPort* boxes);
