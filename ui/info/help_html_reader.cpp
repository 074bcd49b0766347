/*
 * Splits a help page into text runs, start tags and end tags as Qt's HTML reader would, one piece
 * per call to next. Text is handed out as a view of the page up to the next '<'; after a '<', tag
 * skips comments and declarations, reads an end tag's name, or has startTag read the name, then
 * attributes, which build keys and values with word and entity. The reader holds the page by
 * reference and only moves pos_ through it, so the page must outlive both the reader and every
 * text view it gives.
 */
#include "ui/info/help_html_reader.h"

#include <QHash>
#include <algorithm>

namespace {

// The character Qt reads for an entity's name: the few named ones a page
// may use where the count reads it, and numbered ones as Qt reads them.
// For any other name, whether Qt reads a character or the text as it
// stands is not known here.
QString entityText(QStringView e, bool* exact) {
    // Only these six names are known; any other name clears exact.
    static const QHash<QString, QChar> named = {
        {QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},    {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'}, {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xa0)}};
    const auto known = named.constFind(e.toString());
    if (known != named.constEnd()) return QString(*known);
    // The size check leaves at least one character after '#'. For example, "#x41" reads "41" in
    // base 16, giving 'A'; a bare "#x" fails toUInt and falls through as unknown.
    if (e.size() > 1 && e[0] == u'#') {
        QStringView digits = e.mid(1);
        int base = 10;
        if (digits[0].toLower() == u'x') {
            digits = digits.mid(1);
            base = 16;
        }
        bool ok = false;
        const uint uc = digits.toUInt(&ok, base);
        // Qt reads 0x80 to 0x9f as Windows-1252: no letter or digit.
        if (ok && uc >= 0x80 && uc < 0xa0) return QString(QChar::ReplacementCharacter);
        if (ok) return QStringView(QChar::fromUcs4(uc)).toString();
    }
    *exact = false;
    return QString();
}

// The attributes the count reads; the rest may hold anything.
void take(const QString& key, const QString& value, bool exact, HelpHtmlPiece* piece) {
    static const QStringList read = {QStringLiteral("style"),       QStringLiteral("colspan"),
                                     QStringLiteral("rowspan"),     QStringLiteral("border"),
                                     QStringLiteral("cellpadding"), QStringLiteral("cellspacing")};
    // Only these keys are kept, so an uncertain entity in any other attribute leaves the piece
    // exact.
    if (!read.contains(key)) return;
    HelpTagAttributes& a = piece->attributes;
    piece->exact = piece->exact && exact;
    bool ok = false;
    if (key == QLatin1String("style")) {
        a.styles << value;
    } else if (key.endsWith(QLatin1String("span"))) {
        const int n = value.toInt(&ok);
        // For example, colspan="0" becomes 1 and rowspan="99999" becomes 20480; a value that is
        // not a number keeps the default of 1.
        if (ok) (key == QLatin1String("colspan") ? a.colspan : a.rowspan) = std::clamp(n, 1, 20480);
    } else {
        const double n = value.toDouble(&ok);
        // For example, border="2.5" adds 2.5; a value that is not a number adds nothing.
        if (ok) a.spacings << n;
    }
}

} // namespace

void HelpHtmlReader::eatSpace() {
    while (pos_ < len_ && t_.at(pos_).isSpace() && t_.at(pos_) != QChar::ParagraphSeparator) ++pos_;
}

void HelpHtmlReader::skipPast(QChar c) {
    while (pos_ < len_)
        if (t_.at(pos_++) == c) return;
}

// After '&': the entity's character, or '&' where Qt reads none.
QString HelpHtmlReader::entity(bool* exact) {
    // The name ends at ';', at the text's end, or is broken by a space or by running past nine
    // characters. For example, "amp;" gives '&' with pos_ past the ';', while "& b" restores pos_
    // so the space is read next.
    const int recover = pos_;
    int n = 0;
    bool broken = false;
    while (pos_ < len_) {
        const QChar c = t_.at(pos_++);
        if (c.isSpace() || pos_ - recover > 9) {
            broken = true;
            break;
        }
        if (c == u';') break;
        ++n;
    }
    if (!broken && n > 0) {
        const QString read = entityText(QStringView(t_).mid(recover, n), exact);
        if (!read.isNull()) return read;
    }
    pos_ = recover;
    return QStringLiteral("&");
}

QString HelpHtmlReader::word(bool* exact) {
    QString w;
    // pos_ starts on the opening quote. Double quotes read entities; in single quotes, a quote
    // after a backslash does not end the value.
    const auto quoted = [&](QChar quote, bool entities) {
        for (++pos_; pos_ < len_;) {
            const QChar c = t_.at(pos_++);
            if (c == quote && (entities || t_.at(pos_ - 2) != u'\\')) break;
            w += c == u'&' && entities ? entity(exact) : QString(c);
        }
    };
    if (has(u'"')) {
        quoted(u'"', true);
    } else if (has(u'\'')) {
        quoted(u'\'', false);
    } else {
        // An unquoted word stops before '>', "/>", '<', '=' or a space, leaving pos_ on that
        // character for the caller.
        while (pos_ < len_) {
            const QChar c = t_.at(pos_++);
            if (c == u'>' || (c == u'/' && has(u'>')) || c == u'<' || c == u'=' || c.isSpace()) {
                --pos_;
                break;
            }
            w += c == u'&' ? entity(exact) : QString(c);
        }
    }
    return w;
}

bool HelpHtmlReader::next(HelpHtmlPiece* piece) {
    while (pos_ < len_) {
        *piece = HelpHtmlPiece();
        if (t_.at(pos_) != u'<') {
            const int end = int(t_.indexOf(u'<', pos_));
            piece->text = QStringView(t_).mid(pos_, (end < 0 ? len_ : end) - pos_);
            pos_ += int(piece->text.size());
            return true;
        }
        ++pos_;
        // A comment gives no piece, so the loop goes on to what follows it.
        if (tag(piece)) return true;
    }
    return false;
}

// After '<': false for a comment or declaration, which Qt passes over.
bool HelpHtmlReader::tag(HelpHtmlPiece* piece) {
    eatSpace();
    if (has(u'!')) {
        ++pos_;
        if (has(u'-') && has(u'-', 1)) {
            // The search begins after "<!--", so "<!-->" does not end itself; an unended comment
            // takes the rest of the page.
            const int end = int(t_.indexOf(QLatin1String("-->"), pos_ + 2));
            pos_ = end >= 0 ? end + 3 : len_;
        } else {
            skipPast(u'>');
        }
        return false;
    }
    if (has(u'/')) {
        ++pos_;
        piece->type = HelpHtmlPiece::End;
        // Whatever follows an end tag's name, up to '>', is dropped.
        piece->name = word(&piece->exact).toLower().trimmed();
        skipPast(u'>');
        return true;
    }
    startTag(piece);
    return true;
}

void HelpHtmlReader::startTag(HelpHtmlPiece* piece) {
    piece->type = HelpHtmlPiece::Start;
    piece->name = word(&piece->exact).toLower();
    // Attributes only after a space; all up to the next '>' is the tag.
    if (pos_ < len_ && t_.at(pos_).isSpace()) attributes(piece);
    // Any '/' between the attributes and the '>' marks the tag as written <name/>.
    for (; pos_ < len_ && t_.at(pos_) != u'>'; ++pos_) piece->closed = piece->closed || t_.at(pos_) == u'/';
    // This steps past the '>', or past the end when no '>' is found.
    ++pos_;
}

void HelpHtmlReader::attributes(HelpHtmlPiece* piece) {
    while (pos_ < len_) {
        eatSpace();
        if (has(u'>') || has(u'/')) return;
        bool exact = true;
        const QString key = word(&exact).toLower();
        // An empty key, such as a stray '=', stops attribute reading; startTag's scan then skips
        // to '>'.
        if (key.isEmpty()) return;
        QString value = QStringLiteral("1");
        eatSpace();
        if (has(u'=')) {
            ++pos_;
            eatSpace();
            value = word(&exact);
        }
        // A bare attribute reads as "1", so a lone border counts as 1; an empty value such as
        // style="" is not taken.
        if (!value.isEmpty()) take(key, value, exact, piece);
    }
}
