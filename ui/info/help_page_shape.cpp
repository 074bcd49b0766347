#include "ui/info/help_page_shape.h"

#include <QStringList>
#include <QVector>
#include <algorithm>
#include <climits>
#include <cmath>

#include "ui/info/help_html_reader.h"
#include "ui/info/help_page_style.h"

// The count follows Qt's reading of a page step by step: the tags it
// reads (help_html_reader.h), where it puts each new element
// (QTextHtmlParser::resolveParent: a cell outside a row gets a table and a
// row of its own, a paragraph or list item closes the one it would nest
// in, a row or cell closes what it may not lie in) and what a closing tag
// closes. It keeps the elements open as Qt would; where that could
// depend on the page's style, the page says so (reliesOnDisplay).

namespace {

// What Qt does with an element, as far as the count needs to know.
enum class Kind : quint8 {
    Other, P, Li, List, Dl, DlItem, Table, Section, Caption, Row, Cell, Body, Head, Picture, LineBreak, Void, Style
};
enum class Display : quint8 { Inline, Block, Table, None };

struct ElementKind {
    Kind kind = Kind::Other;
    Display display = Display::Inline; // as Qt shows the element before any style
};

ElementKind elementKind(const QString& name) {
    static const QHash<QString, ElementKind> known = [] {
        QHash<QString, ElementKind> k;
        const auto add = [&k](std::initializer_list<const char*> names, Kind kind, Display display) {
            for (const char* n : names) k.insert(QString::fromLatin1(n), {kind, display});
        };
        add({"blockquote", "center", "div", "h1", "h2", "h3", "h4", "h5", "h6", "pre"}, Kind::Other, Display::Block);
        add({"link", "script", "title"}, Kind::Other, Display::None);
        add({"p"}, Kind::P, Display::Block);
        add({"li"}, Kind::Li, Display::Block);
        add({"ul", "ol"}, Kind::List, Display::Block);
        add({"dl"}, Kind::Dl, Display::Block);
        add({"dd", "dt"}, Kind::DlItem, Display::Block);
        add({"table"}, Kind::Table, Display::Table);
        add({"thead", "tbody", "tfoot"}, Kind::Section, Display::Table);
        add({"caption"}, Kind::Caption, Display::Block);
        add({"tr"}, Kind::Row, Display::Table);
        add({"td", "th"}, Kind::Cell, Display::Block);
        add({"body", "qt"}, Kind::Body, Display::Block);
        add({"head"}, Kind::Head, Display::None);
        add({"img"}, Kind::Picture, Display::Inline);
        add({"br"}, Kind::LineBreak, Display::Inline);
        add({"hr"}, Kind::Void, Display::Block);
        add({"meta"}, Kind::Void, Display::None);
        add({"style"}, Kind::Style, Display::None);
        return k;
    }();
    return known.value(name);
}

// Where Qt lets an element lie (QTextHtmlParserNode::allowedInContext).
bool allowedIn(Kind kind, Kind parent) {
    switch (kind) {
    case Kind::DlItem: return parent == Kind::Dl;
    case Kind::Row: return parent == Kind::Table || parent == Kind::Section;
    case Kind::Cell: return parent == Kind::Row;
    case Kind::Section:
    case Kind::Caption: return parent == Kind::Table;
    case Kind::Body: return parent != Kind::Head;
    default: return true;
    }
}

bool hasNoChildren(Kind kind) { return kind == Kind::Picture || kind == Kind::LineBreak || kind == Kind::Void; }

struct Open {
    int name;
    Kind kind;
    bool block;       // shown as a block, as Qt's isBlock() has it
    bool hidden;      // shown as nothing, itself or by an element it lies in
    int table;        // of a table, its sections and rows: the table
    int count;        // a row's columns so far, a list's items
    bool breaksBlock; // ends the paragraph before it and begins another
};

struct TableCount {
    int rows = 0, widest = 0, spanned = 0, nesting = 0;
};

// Adds to a count that stops at the largest int: past a bound, the count
// only has to stay past it.
void add(int* count, qint64 more) { *count = int(std::min<qint64>(*count + more, INT_MAX)); }

class PageScan {
public:
    explicit PageScan(const QString& html) : reader_(html) {}

    void run() {
        HelpHtmlPiece piece;
        while (!over_ && reader_.next(&piece)) {
            if (!piece.exact) shape.readable = false;
            if (piece.type == HelpHtmlPiece::Text) text(piece.text);
            else if (piece.type == HelpHtmlPiece::End) close(piece.name);
            else open(piece);
            over_ = over_ || !helpPageFits(shape);
        }
        closeFrom(0);
        finish();
    }

    HelpPageShape shape;

private:
    void text(QStringView text) {
        if (sheetNext_) sheets_ << text.toString();
        sheetNext_ = false;
        allText_ += int(text.size());
        if (allText_ > kHelpBlockCharacters) shape.reliesOnDisplay = true;
        if (hidden()) return;
        addToBlock(int(text.size()));
        if (tablesOpen_ > 0) add(&shape.tableText, qint64(text.size()) << std::min(tablesOpen_ - 1, 16));
    }

    bool hidden() const { return !stack_.isEmpty() && stack_.last().hidden; }

    void addToBlock(int characters) {
        block_ += characters;
        shape.longestBlock = std::max(shape.longestBlock, block_);
    }

    int intern(const QString& name) {
        const auto found = names_.constFind(name);
        if (found != names_.constEnd()) return *found;
        steps_.append(0);
        return names_.insert(name, int(steps_.size()) - 1).value();
    }

    bool holds(Kind kind) const {
        return std::any_of(stack_.begin(), stack_.end(), [kind](const Open& o) { return o.kind == kind; });
    }

    // A closing tag closes the last element open by that name, and all
    // opened after it; without one it does nothing.
    void close(const QString& name) {
        sheetNext_ = false;
        const int id = names_.value(name, -1);
        for (int i = int(stack_.size()) - 1; i >= 0 && !name.isEmpty(); --i)
            if (stack_[i].name == id) return closeFrom(i);
    }

    // Where Qt puts a new element: closes what it closes first.
    void place(Kind kind) {
        if (kind == Kind::Cell && !holds(Kind::Row)) {
            implicit(QStringLiteral("table"), Kind::Table);
            implicit(QStringLiteral("tr"), Kind::Row);
        }
        if (kind == Kind::Row && !holds(Kind::Table)) implicit(QStringLiteral("table"), Kind::Table);
        int p = int(stack_.size()) - 1;
        if (kind == Kind::P) {
            // Qt looks through inline elements for a paragraph to close; a
            // style that made one a block, or a block inline, would change
            // what it finds.
            for (int i = 0; i < p; ++i) shape.reliesOnDisplay = shape.reliesOnDisplay || stack_[i].kind == Kind::P;
            int w = p;
            while (w >= 0 && !stack_[w].block) --w;
            if (w >= 0 && stack_[w].kind == Kind::P) p = w;
        }
        if ((kind == Kind::P || kind == Kind::Li) && p >= 0 && stack_[p].kind == kind) --p;
        while (p >= 0 && !allowedIn(kind, stack_[p].kind)) --p;
        closeFrom(p + 1);
    }

    void implicit(const QString& name, Kind kind) {
        const int id = intern(name);
        count(id);
        if (kind == Kind::Row) countRow();
        push(id, {kind, Display::Table});
    }

    void open(const HelpHtmlPiece& tag) {
        sheetNext_ = false;
        if (tag.name.isEmpty()) return count(-1); // Qt keeps it out of the way of all that follows
        const ElementKind e = elementKind(tag.name);
        place(e.kind);
        if (e.display == Display::Block || e.display == Display::Table) block_ = 0;
        const int id = intern(tag.name);
        count(id);
        countKind(e.kind, tag.attributes);
        for (const QString& style : tag.attributes.styles) countStyle(style);
        if (tag.closed || hasNoChildren(e.kind)) return;
        push(id, e);
        sheetNext_ = e.kind == Kind::Style;
    }

    // An element and where it lies: each element it lies in is looked at
    // for it, by name, and so is the element itself.
    void count(int own) {
        add(&shape.elements, qint64(1) << std::min(tablesOpen_, 16));
        if (own >= 0) ++steps_[own];
        for (const Open& o : stack_) ++steps_[o.name];
        all_ += stack_.size() + 1;
    }

    void countKind(Kind kind, const HelpTagAttributes& a) {
        if (kind == Kind::Picture || kind == Kind::LineBreak) {
            ++(kind == Kind::Picture ? shape.pictures : shape.lineBreaks);
            if (!hidden()) addToBlock(1);
        }
        if (kind == Kind::Table)
            for (double s : a.spacings) shape.largeLength = shape.largeLength || !(std::abs(s) <= kHelpTableSpacing);
        if (kind == Kind::Row) countRow();
        if (kind == Kind::Cell) countCell(a);
        if (kind == Kind::Li) countItem();
    }

    void countRow() {
        if (!stack_.isEmpty() && stack_.last().table >= 0) ++tables_[stack_.last().table].rows;
    }

    void countCell(const HelpTagAttributes& a) {
        Open& row = stack_.last();
        row.count += a.colspan;
        if (row.table < 0) return;
        TableCount& t = tables_[row.table];
        t.widest = std::max(t.widest, row.count);
        if (a.rowspan > 1) t.spanned += a.colspan;
    }

    void countItem() {
        for (int i = int(stack_.size()) - 1; i >= 0; --i)
            if (stack_[i].kind == Kind::List) {
                shape.longestList = std::max(shape.longestList, ++stack_[i].count);
                return;
            }
        shape.longestList = std::max(shape.longestList, ++looseItems_);
    }

    void countStyle(const QString& declarations) {
        shape.styleAttributes += int(declarations.size());
        const HelpStyleCost cost = helpStyleDeclarationsCost(declarations);
        shape.largeLength = shape.largeLength || cost.largeLength;
        shape.setsDisplay = shape.setsDisplay || cost.setsDisplay;
    }

    void push(int id, ElementKind e) {
        const bool parentHidden = hidden();
        Open o{id, e.kind, e.display == Display::Block && !parentHidden, e.display == Display::None || parentHidden,
               -1, 0, e.display == Display::Block || e.display == Display::Table};
        if (e.kind == Kind::Table) {
            o.table = int(tables_.size());
            tables_.append({0, 0, 0, ++tablesOpen_});
            ++shape.tables;
            shape.tableNesting = std::max(shape.tableNesting, tablesOpen_);
        } else if ((e.kind == Kind::Section || e.kind == Kind::Row) && !stack_.isEmpty()) {
            o.table = stack_.last().table;
        }
        stack_.append(o);
        shape.depth = std::max(shape.depth, int(stack_.size()));
    }

    // Closes the elements from index i on, the last first.
    void closeFrom(int i) {
        while (stack_.size() > i) {
            const Open o = stack_.takeLast();
            if (o.breaksBlock) block_ = 0;
            if (o.kind != Kind::Table) continue;
            --tablesOpen_;
            const TableCount& t = tables_[o.table];
            const qint64 grid = qint64(t.rows) * (t.widest + t.spanned);
            shape.largestTableGrid = int(std::min<qint64>(std::max<qint64>(shape.largestTableGrid, grid), INT_MAX));
            add(&shape.tableGrid, grid << std::min(t.nesting - 1, 16));
        }
    }

    void finish() {
        for (auto n = names_.constBegin(); n != names_.constEnd(); ++n)
            shape.steps.byName.insert(n.key(), steps_[n.value()]);
        shape.steps.all = all_;
        for (const QString& sheet : sheets_) {
            const HelpStyleCost cost = helpStyleSheetCost(sheet, shape.steps);
            shape.styleSheets += int(sheet.size());
            shape.styleWork += cost.work;
            shape.largeLength = shape.largeLength || cost.largeLength;
            shape.setsDisplay = shape.setsDisplay || cost.setsDisplay;
        }
    }

    HelpHtmlReader reader_;
    bool over_ = false; // a bound is passed: the rest need not be read
    bool sheetNext_ = false;
    QVector<Open> stack_;
    QVector<TableCount> tables_;
    int tablesOpen_ = 0;
    QHash<QString, int> names_;
    QVector<qint64> steps_;
    qint64 all_ = 0;
    int block_ = 0, allText_ = 0, looseItems_ = 0;
    QStringList sheets_;
};

} // namespace

HelpPageShape helpPageShape(const QString& html) {
    PageScan scan(html);
    scan.run();
    return scan.shape;
}

bool helpPageFits(const HelpPageShape& s) {
    return s.readable && s.elements <= kHelpPageElements && s.depth <= kHelpPageDepth &&
           s.tableNesting <= kHelpTableNesting && s.tables <= kHelpPageTables && s.largestTableGrid <= kHelpTableGrid &&
           s.tableGrid <= kHelpPageTableGrid && s.tableText <= kHelpPageTableText &&
           s.pictures <= kHelpPagePictures && s.lineBreaks <= kHelpPageLineBreaks && s.longestList <= kHelpListItems &&
           s.longestBlock <= kHelpBlockCharacters && s.styleAttributes <= kHelpPageStyleAttributes &&
           s.styleWork <= kHelpPageStyleWork && !s.largeLength && !(s.reliesOnDisplay && s.setsDisplay);
}
