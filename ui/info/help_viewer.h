#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

// The program's own help engine: a small viewer of the help file, which is
// simple HTML. The file is named bare, as the Help command names it, and is
// looked for only in the program's own folders.

constexpr int HELP_CONTENTS = 3;

// The program's folder, the data folder beside it once installed
// (../share/tarvix) and the data folder it was built for. Never the
// current directory.
QStringList helpFolders();

// The first folder that holds the file, as a full path; empty if none does.
QString findHelpFile(const QString& bareName, const QStringList& folders);

// Opens the help file at its contents in the viewer owned by owner (one
// viewer; a second call brings it back to the contents). Returns nonzero
// when the file was found and shown. Without the file the viewer says so.
int WinHelp(QWidget* owner, const char* file, int command, int data);
// The same, searching the given folders (used by WinHelp with helpFolders()).
int WinHelpIn(QWidget* owner, const char* file, int command, const QStringList& folders);

// The open viewer, or nullptr.
QWidget* helpViewerWindow();
void closeHelpViewer();
