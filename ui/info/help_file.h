#pragma once
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "ui/info/help_page_shape.h"

// Reading the help file and what it names. The help file is a small page of
// HTML; whatever stands in its place is read only as far as a small file
// goes, and it may name nothing but files beside it.

// The most the help file, or a picture or page it names, may hold. The
// program's own help file is a few kilobytes.
constexpr qint64 kHelpFileLimit = 256 * 1024;
// The widest and tallest picture the help may show.
constexpr int kHelpImageSide = 2048;

struct BoundedRead {
    enum Result { Read, NotAFile, Unreadable, TooLarge };
    Result result = Unreadable;
    QByteArray data;
};

// The bytes of a regular file (a link to one counts), reading no more than
// limit + 1 of them. What is seen to be a device, pipe or folder is not
// opened; what the name holds by the time it is opened is opened without
// waiting (a pipe opens at once so) and read only if it is a regular file
// within limit.
BoundedRead readBounded(const QString& path, qint64 limit);

// Called, when set, between readBounded's look at a file and its opening,
// where something else may take the file's place. Only tests set it.
extern void (*gHelpFileBeforeOpen)(const QString& path);

// The text of a help page, or of the viewer's own page that says why the
// file at path cannot be shown. shown is false for the latter. A page
// that would build more than a page may (help_page_shape.h) is not shown.
struct HelpPage {
    bool shown = false;
    QString html;
    HelpPageShape shape;
};
HelpPage readHelpPage(const QString& path);

// The viewer's own page for a help file that none of the folders holds.
QString helpNotFoundPage(const QString& bareName, const QStringList& folders);

// The file that url names, if the help may load it: a regular file directly
// in folder (a canonical path). Empty for anything else: another scheme, a
// path that leads out of the folder, a link to elsewhere, a device.
QString helpResourcePath(const QUrl& url, const QString& folder);

// What one page of the help may load in all, whatever and however many
// names it gives: each file is bounded on its own, but a page could name
// one file under a thousand names, or a style sheet could import itself
// under as many. The program's own help names no picture or style sheet;
// a page with a style sheet and a few dozen pictures of the program's
// windows (about 640 x 480, tens of kilobytes each) stays far inside each
// of these, while all that a page at every one of them reads and decodes
// takes about a tenth of a second.
constexpr int kHelpPageNames = 256;                 // pictures and style sheets asked for, by name
constexpr int kHelpPageFiles = 32;                  // files read
constexpr qint64 kHelpPageBytes = 2 * 1024 * 1024;  // bytes of those files kept
constexpr qint64 kHelpPagePixels = 8 * 1024 * 1024; // pixels decoded: two of the largest pictures
// Style sheets read, imported ones included: an @import chain is no
// longer than this. A help page has one or two.
constexpr int kHelpPageStyleSheets = 8;
// Bytes of those style sheets and of the page's own <style> elements: a
// help page's sheet is a few kilobytes. What their rules cost the page is
// bounded by kHelpPageStyleWork.
constexpr qint64 kHelpPageStyleBytes = 64 * 1024;

struct HelpPageLoadCounts {
    int names = 0;
    int files = 0;
    qint64 bytes = 0;
    qint64 pixels = 0;
    int styleSheets = 0;
    qint64 styleBytes = 0;
    qint64 styleWork = 0;
};

// What one page has loaded, and what it is given for each name it asks
// for. Each file is read once however many names lead to it; beyond the
// page's bounds every name gets an empty value.
class HelpPageLoads {
public:
    HelpPageLoads() = default;
    // For the page of that shape, whose own style has taken its share.
    explicit HelpPageLoads(const HelpPageShape& page);
    // Counts a name the page asks for; false once it has asked for all it may.
    bool takeName();
    // The picture at path (as helpResourcePath gives it): the same picture
    // for every name of the file, decoded once, in the form a pixmap takes
    // without a copy; a null image when it is refused.
    QImage picture(const QString& path);
    // The text of the style sheet at path the first time the page asks for
    // it, empty after that: its rules are in the page already, and its
    // imports would be imported again. Empty too for a sheet whose rules
    // would cost the page more than it has left, or that sets what the
    // page's count relies on.
    QString styleSheet(const QString& path);
    const HelpPageLoadCounts& counts() const { return counts_; }

private:
    bool readFile(const QString& path, qint64 limit, QByteArray* data);

    HelpPageLoadCounts counts_;
    HelpStyleSteps steps_;
    bool reliesOnDisplay_ = false;
    QHash<QString, QImage> pictures_;
    QSet<QString> styleSheets_;
};
