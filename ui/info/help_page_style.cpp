#include "ui/info/help_page_style.h"

#include <QStringList>
#include <QStringView>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

struct Rule {
    QStringView prelude;
    QStringView block;
};

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'\\' || c.unicode() >= 0x80;
}

// An escape can spell any word, so a sheet with one may set anything.
bool mentionsDisplay(QStringView css) {
    return css.contains(u"display", Qt::CaseInsensitive) || css.contains(u'\\');
}

// After the quote at i: the index past its closing quote, or -1 where the
// line or the text ends first.
int stringEnd(QStringView s, int i) {
    const QChar quote = s[i];
    for (++i; i < s.size(); ++i) {
        if (s[i] == u'\\') ++i;
        else if (s[i] == quote) return i + 1;
        else if (s[i] == u'\n' || s[i] == u'\r' || s[i] == u'\f') return -1;
    }
    return -1;
}

// The text without its comments; false where a comment or a string does
// not end, where Qt's reader and this one could part ways.
bool withoutComments(QStringView css, QString* clean) {
    clean->reserve(css.size());
    for (int i = 0; i < css.size();) {
        if (css[i] == u'"' || css[i] == u'\'') {
            const int end = stringEnd(css, i);
            if (end < 0) return false;
            clean->append(css.mid(i, end - i));
            i = end;
        } else if (css.mid(i).startsWith(u"/*")) {
            const int end = css.indexOf(u"*/", i + 2);
            if (end < 0) return false;
            clean->append(u' ');
            i = end + 2;
        } else {
            clean->append(css[i++]);
        }
    }
    return true;
}

// Calls f with each piece of text between separators that stand outside
// strings, brackets and parentheses.
template <class F> void eachPiece(QStringView text, bool (*separates)(QChar), F f) {
    int start = 0, nested = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
            const int end = stringEnd(text, i);
            i = (end < 0 ? text.size() : end) - 1;
        } else if (i < text.size() && (text[i] == u'(' || text[i] == u'[')) {
            ++nested;
        } else if (i < text.size() && (text[i] == u')' || text[i] == u']')) {
            nested = std::max(0, nested - 1);
        } else if (i == text.size() || (nested == 0 && separates(text[i]))) {
            const QStringView piece = text.mid(start, i - start).trimmed();
            if (!piece.isEmpty()) f(piece);
            start = i + 1;
        }
    }
}

// The index of the brace that closes the one at i, or -1.
int blockEnd(QStringView css, int i) {
    int open = 0;
    for (; i < css.size(); ++i) {
        if (css[i] == u'"' || css[i] == u'\'') i = stringEnd(css, i) - 1;
        else if (css[i] == u'{') ++open;
        else if (css[i] == u'}' && --open == 0) return i;
        if (i < 0) return -1;
    }
    return -1;
}

// The rules of comment-free text: each prelude and its block, those inside
// @media included. False where braces do not match, or a rule's block or
// an @media inside another holds a block of its own: each level would be
// read again for the level around it.
bool splitRules(QStringView css, QVector<Rule>* rules, bool inMedia = false) {
    int start = 0;
    for (int i = 0; i < css.size(); ++i) {
        if (css[i] == u'"' || css[i] == u'\'') {
            i = stringEnd(css, i) - 1;
        } else if (css[i] == u';') {
            start = i + 1; // an @import or @charset, which is costed when it is read
        } else if (css[i] == u'}') {
            return false;
        } else if (css[i] == u'{') {
            const int end = blockEnd(css, i);
            if (end < 0) return false;
            const QStringView prelude = css.mid(start, i - start).trimmed(), block = css.mid(i + 1, end - i - 1);
            if (prelude.startsWith(u"@media", Qt::CaseInsensitive)) {
                if (inMedia || !splitRules(block, rules, true)) return false;
            } else if (block.contains(u'{')) {
                return false;
            } else {
                // @page and the like: declarations tried on every element.
                rules->append({prelude.startsWith(u'@') ? QStringView(u"*") : prelude, block});
            }
            i = end;
            start = end + 1;
        }
    }
    return true;
}

// Properties whose lengths add nothing to the page's height: they widen
// or narrow things, or size a picture (which the viewer never lays out
// beyond kHelpImageSide) or a table (whose height Qt takes as no more
// than its rows need).
bool addsNoHeight(const QString& property) {
    static const QStringList across = {
        QStringLiteral("width"),         QStringLiteral("min-width"),        QStringLiteral("max-width"),
        QStringLiteral("height"),        QStringLiteral("min-height"),       QStringLiteral("max-height"),
        QStringLiteral("margin-left"),   QStringLiteral("margin-right"),     QStringLiteral("padding-left"),
        QStringLiteral("padding-right"), QStringLiteral("text-indent"),      QStringLiteral("letter-spacing"),
        QStringLiteral("word-spacing"),  QStringLiteral("-qt-block-indent"), QStringLiteral("-qt-list-indent")};
    return across.contains(property);
}

// Pixels of a number with its unit, at 96 dots per inch and the 16-pixel
// font that em, ex and percentages of a font are taken from; an unknown
// unit counts as an inch. Without a unit, a line height is a number of
// lines, a font's number its weight, and most else pixels; an unknown
// property may be any of them.
double pixels(double number, QStringView unit, const QString& property) {
    if (unit.isEmpty()) {
        const bool weight = property == QLatin1String("font-weight") || property == QLatin1String("font");
        if (weight || property.startsWith(QLatin1String("-qt-"))) return 0;
        const bool lines = property.isEmpty() || property == QLatin1String("line-height") || property.contains(u'\\');
        return number * (lines ? 16 : 1);
    }
    if (unit == u"%") {
        const bool ofFont = property == QLatin1String("font-size") || property == QLatin1String("line-height");
        return number * (ofFont ? 0.16 : 6);
    }
    static const QHash<QString, double> perUnit = {
        {QStringLiteral("px"), 1},         {QStringLiteral("pt"), 96 / 72.0}, {QStringLiteral("pc"), 16},
        {QStringLiteral("in"), 96},        {QStringLiteral("cm"), 96 / 2.54}, {QStringLiteral("mm"), 96 / 25.4},
        {QStringLiteral("em"), 16},        {QStringLiteral("rem"), 16},       {QStringLiteral("ex"), 8},
        {QStringLiteral("ch"), 8}};
    return number * perUnit.value(unit.toString().toLower(), 96);
}

int numberEnd(QStringView v, int i) {
    if (v[i] == u'+' || v[i] == u'-') ++i;
    while (i < v.size() && v[i].isDigit()) ++i;
    if (i + 1 < v.size() && v[i] == u'.' && v[i + 1].isDigit())
        for (++i; i < v.size() && v[i].isDigit(); ++i) {}
    return i;
}

bool startsNumber(QStringView v, int i) {
    const auto digitAt = [&](int k) { return k < v.size() && v[k].isDigit(); };
    if (i > 0 && isNameChar(v[i - 1])) return false; // inside a name: h1, c12
    if (v[i] == u'+' || v[i] == u'-') ++i;
    return digitAt(i) || (i < v.size() && v[i] == u'.' && digitAt(i + 1));
}

// Whether a number in the value, as a length of property, passes what
// the page may use. Names, strings, colours and url(...) hold no length;
// numbers inside other parentheses count only with a unit.
bool valueTooLarge(QStringView v, const QString& property) {
    const double limit = addsNoHeight(property) ? INFINITY : kHelpPageLength;
    int nested = 0;
    for (int i = 0; i < v.size();) {
        const QChar c = v[i];
        if (c == u'"' || c == u'\'') {
            const int end = stringEnd(v, i);
            i = end < 0 ? v.size() : end;
        } else if (startsNumber(v, i)) {
            const int end = numberEnd(v, i);
            int unit = end;
            if (unit < v.size() && v[unit] == u'%') ++unit;
            else while (unit < v.size() && isNameChar(v[unit])) ++unit;
            const QStringView u = v.mid(end, unit - end);
            if ((nested == 0 || !u.isEmpty()) && std::fabs(pixels(v.mid(i, end - i).toDouble(), u, property)) > limit)
                return true;
            i = unit;
        } else if (c == u'#' || isNameChar(c)) {
            const int start = i;
            for (++i; i < v.size() && isNameChar(v[i]); ++i) {}
            if (v.mid(start, i - start).compare(u"url", Qt::CaseInsensitive) == 0 && i < v.size() && v[i] == u'(') {
                const int close = v.indexOf(u')', i);
                i = close < 0 ? v.size() : close + 1;
            }
        } else {
            nested += c == u'(' ? 1 : c == u')' && nested > 0 ? -1 : 0;
            ++i;
        }
    }
    return false;
}

bool isSemicolon(QChar c) { return c == u';'; }
bool isComma(QChar c) { return c == u','; }
bool isCombinator(QChar c) { return c.isSpace() || c == u'>' || c == u'+' || c == u'~'; }

// Checks the lengths of a block's declarations; returns how many it holds.
int declarations(QStringView block, HelpStyleCost* cost) {
    int count = 0;
    eachPiece(block, isSemicolon, [&](QStringView declaration) {
        const int colon = declaration.indexOf(u':');
        const QString property = declaration.left(std::max(colon, 0)).trimmed().toString().toLower();
        ++count;
        if (valueTooLarge(declaration.mid(colon + 1), property)) cost->largeLength = true;
    });
    return count;
}

// How many times a selector whose last part is subject is tried: at the
// elements of its name, or at all of them.
qint64 stepsOf(QStringView subject, const HelpStyleSteps& steps) {
    if (subject.contains(u'#') || subject.contains(u'\\')) return steps.all;
    const auto inName = [](QChar c) { return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-' || c == u'_'); };
    int n = 0;
    while (n < subject.size() && inName(subject[n])) ++n;
    if (n == 0) return steps.all; // *, .class, [attribute], :pseudo
    return steps.byName.value(subject.left(n).toString().toLower(), 0);
}

qint64 ruleWork(QStringView prelude, int declarations, const HelpStyleSteps& steps) {
    qint64 work = 0;
    eachPiece(prelude, isComma, [&](QStringView selector) {
        int parts = 0;
        QStringView subject;
        eachPiece(selector, isCombinator, [&](QStringView part) {
            ++parts;
            subject = part;
        });
        // Matching walks up from the element one part at a time.
        work += (std::min(parts, kHelpPageDepth) + declarations) * stepsOf(subject, steps);
    });
    return work;
}

} // namespace

HelpStyleCost helpStyleSheetCost(const QString& css, const HelpStyleSteps& steps) {
    HelpStyleCost cost;
    cost.setsDisplay = mentionsDisplay(css);
    QString clean;
    QVector<Rule> rules;
    // A page's own sheet has its entities read first, which may make
    // anything of them.
    if (css.contains(u'&') || !withoutComments(css, &clean) || !splitRules(clean, &rules)) {
        // Costed however Qt may read it: each character a selector tried
        // on every element, each number possibly a line height.
        cost.work = qint64(css.size()) * steps.all;
        cost.largeLength = valueTooLarge(css, QString());
        return cost;
    }
    for (const Rule& rule : rules) cost.work += ruleWork(rule.prelude, declarations(rule.block, &cost), steps);
    return cost;
}

HelpStyleCost helpStyleDeclarationsCost(const QString& text) {
    HelpStyleCost cost;
    cost.setsDisplay = mentionsDisplay(text);
    QString clean;
    if (withoutComments(text, &clean)) declarations(clean, &cost);
    else cost.largeLength = valueTooLarge(text, QString());
    return cost;
}
