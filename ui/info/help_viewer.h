#pragma once
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/info/help_file.h"

// The program's own help engine: a small viewer of the help file, which is
// simple HTML. The file is named bare, as the Help command names it, and is
// looked for only in the program's own folders.

constexpr int HELP_CONTENTS = 3;

// The viewer's client size where the screen has room for it.
constexpr QSize kHelpViewerSize(600, 520);

// The program's folder, the data folder beside it once installed
// (../share/tarvix) and the data folder it was built for. Never the
// current directory.
QStringList helpFolders();

// The first folder that holds the file readable, as a full path; failing
// that, the first that holds something else by that name (which the viewer
// reports it cannot read); empty if none holds anything by that name.
QString findHelpFile(const QString& bareName, const QStringList& folders);

// Where the viewer goes, frame included: overlapping its owner's top-left
// as a help window opens (centred without an owner), moved to lie inside
// the screen's available area and shrunk to it where the screen is
// smaller. size is the client size, frame the margins the platform adds.
QRect helpViewerPlace(const QRect& ownerFrame, const QSize& size, const QMargins& frame, const QRect& available);

// Opens the help file at its contents in the viewer owned by owner (one
// viewer; a second call brings it back to the contents). Returns nonzero
// when the file was found and shown. Without the file, or with a file it
// cannot show, the viewer says so.
int WinHelp(QWidget* owner, const char* file, int command, int data);
// The same, searching the given folders (used by WinHelp with helpFolders()).
int WinHelpIn(QWidget* owner, const char* file, int command, const QStringList& folders);

// The open viewer, or nullptr.
QWidget* helpViewerWindow();
void closeHelpViewer();

// What the viewer's page has loaded so far.
HelpPageLoadCounts helpViewerPageLoads();
