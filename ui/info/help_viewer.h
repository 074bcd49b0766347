#pragma once
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// The program's own help engine: a small viewer of the help page that the
// program carries among its resources. The page is simple HTML; the Help
// command names it bare, and that name is looked up among the resources
// only, never on disk.

constexpr int HELP_CONTENTS = 3;

// The viewer's client size where the screen has room for it.
constexpr QSize kHelpViewerSize(600, 520);

// The resource that a bare help file name stands for; empty when the
// program carries no help page by that name.
QString helpResource(const QString& bareName);

// Where the viewer goes, frame included: overlapping its owner's top-left
// as a help window opens (centred without an owner), moved to lie inside
// the screen's available area and shrunk to it where the screen is
// smaller. size is the client size, frame the margins the platform adds.
QRect helpViewerPlace(const QRect& ownerFrame, const QSize& size, const QMargins& frame, const QRect& available);

// Opens the named help page at its contents in the viewer owned by owner
// (one viewer; a second call brings it back to the contents). Returns
// nonzero when it was shown; for a name the program carries no page of,
// or another command than the contents, nothing happens and 0 is returned.
int WinHelp(QWidget* owner, const char* file, int command, int data);

// The open viewer, or nullptr.
QWidget* helpViewerWindow();
void closeHelpViewer();
