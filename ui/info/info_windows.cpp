#include "ui/info/info_windows.h"

// Placeholders until the windows land.
void d2_Help(QWidget*) {}
void showSiyouf() {}
void showSetumeif() {}
void showVersionf() {}
void showSalesf(RandomSource&) {}
void unloadInfoWindows() {}
