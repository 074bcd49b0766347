#pragma once
#include <QWidget>

// The three windows of fixed text. Each Load builds the window afresh in
// its designed state, sized and centred; the window is not yet shown.
QWidget* siyouf_Load();   // usage
QWidget* setumeif_Load(); // machine description
QWidget* versionf_Load(); // version
