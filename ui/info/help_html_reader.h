#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// Reads a help page's text into tags and text as Qt's HTML reader
// (QTextHtmlParser) splits it, so that what is counted on the text is
// what Qt will build: every '<' begins a tag whose name and attributes
// may be quoted, a tag ends at the next '>' after its attributes, and a
// comment ends at the next "-->".

// What a start tag says that the help's count reads.
struct HelpTagAttributes {
    int colspan = 1, rowspan = 1;
    QStringList styles;       // style="..." values, as Qt reads them
    QVector<double> spacings; // border=, cellpadding= and cellspacing=
};

struct HelpHtmlPiece {
    enum Type { Text, Start, End };
    Type type = Text;
    QStringView text;  // Text: the characters up to the next tag
    QString name;      // Start, End: the name, in lower case
    bool closed = false; // Start: written <name/>
    // Start, End: the name and what is read of the attributes are read as
    // Qt reads them. Qt reads some named entities (&alpha;) in ways not
    // known here.
    bool exact = true;
    HelpTagAttributes attributes;
};

class HelpHtmlReader {
public:
    explicit HelpHtmlReader(const QString& html) : t_(html), len_(int(html.size())) {}
    // The next piece of the page; false at its end.
    bool next(HelpHtmlPiece* piece);

private:
    bool has(QChar c, int ahead = 0) const { return pos_ + ahead < len_ && t_.at(pos_ + ahead) == c; }
    void eatSpace();
    void skipPast(QChar c);
    QString entity(bool* exact);
    QString word(bool* exact);
    bool tag(HelpHtmlPiece* piece);
    void startTag(HelpHtmlPiece* piece);
    void attributes(HelpHtmlPiece* piece);

    const QString& t_;
    const int len_;
    int pos_ = 0;
};
