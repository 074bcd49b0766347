#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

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
// limit + 1 of them. Devices, pipes and folders are not opened.
BoundedRead readBounded(const QString& path, qint64 limit);

// The text of a help page, or of the viewer's own page that says why the
// file at path cannot be shown. shown is false for the latter.
struct HelpPage {
    bool shown = false;
    QString html;
};
HelpPage readHelpPage(const QString& path);

// The viewer's own page for a help file that none of the folders holds.
QString helpNotFoundPage(const QString& bareName, const QStringList& folders);

// The file that url names, if the help may load it: a regular file directly
// in folder (a canonical path). Empty for anything else: another scheme, a
// path that leads out of the folder, a link to elsewhere, a device.
QString helpResourcePath(const QUrl& url, const QString& folder);

// A style sheet the help names, read with the same bounds; empty when it
// is too big or no text.
QString readHelpText(const QString& path);

// A picture the help names, read with the same bounds; a null image when it
// is too big or no picture.
QImage readHelpImage(const QString& path);
