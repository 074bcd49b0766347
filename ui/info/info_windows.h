#pragma once
#include <QWidget>

class RandomSource;

// The Help menu's commands. Each window exists at most once; showing an
// open one brings it to the front, showing a closed one loads it afresh.
void d2_Help(QWidget* owner);         // the help file at its contents
void showSiyouf();                    // usage
void showSetumeif();                  // machine description
void showVersionf();                  // version
void showSalesf(RandomSource& random); // the author's other programs
// Closes every open information window and the help viewer.
void unloadInfoWindows();

// The open window by its name ("siyouf", "setumeif", "versionf", "salesf"),
// or nullptr when it is not loaded.
QWidget* infoWindow(const QString& name);
