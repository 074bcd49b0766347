#pragma once
#include <QHash>
#include <QString>
#include <QtGlobal>

// What a help page's markup would have Qt build, counted on the page's
// text before Qt reads it. Qt reads a page and lays it out on the UI
// thread in one go, so what the page builds holds up the run for as long:
// a few hundred bytes of nested tables take seconds, and some markup
// makes the layout never end. The page is at most kHelpFileLimit bytes;
// these bound what it may build.
//
// The program's own help: 159 elements (216 counted as below), nothing
// nested more than 5 deep, two tables of 4 x 2 and 11 x 3 cells holding
// 893 characters, a list of 6 items, one line break, 39 characters of
// style, no picture and no paragraph over 207 characters. Written out to
// the size limit, it stays inside every bound; a hand-written page with
// a few dozen pictures, a style sheet and a long table stays far inside
// each. A page at any bound opens in a few tens of milliseconds.

// Elements, each counted twice for every table it lies in: a table lays
// out what it holds twice, once to size its columns, so each level of
// nesting doubles the work. The program's help written out to the size
// limit counts 5,700.
constexpr int kHelpPageElements = 6144;
// Elements open at once: reading each element looks at every one it lies in.
constexpr int kHelpPageDepth = 32;
// Tables inside tables, the outermost included.
constexpr int kHelpTableNesting = 4;
// Tables on a page: each one is a frame of its own, and one that floats
// beside the text moves all that follows it.
constexpr int kHelpPageTables = 256;
// Cells of one table, rows times columns: Qt makes every place in that
// grid a cell, filled or not, so that one cell spanning thousands of
// columns is as large as a table of thousands; and a large table costs
// more for each of its cells.
constexpr int kHelpTableGrid = 512;
// All the tables' grids on a page, each counted twice for every table it
// lies in (see kHelpPageElements). The program's help written out to the
// size limit counts 1,107.
constexpr int kHelpPageTableGrid = 1536;
// Characters of text in tables, each counted twice for every table it
// lies in beyond the first: a table's columns can be made as narrow as
// one character, and then each character is a line of its own. The
// program's help written out to the size limit holds 24,111.
constexpr int kHelpPageTableText = 32768;
// Pictures (<img>): the pictures in one paragraph take as long as their
// number squared to lay out.
constexpr int kHelpPagePictures = 256;
// Line breaks (<br>): they keep their paragraph one block, whose layout
// grows faster than its length.
constexpr int kHelpPageLineBreaks = 1024;
// Items of one list: each item's number is found by counting the items
// before it.
constexpr int kHelpListItems = 256;
// Characters of one paragraph: the layout of one block grows faster than
// its length, and the longer a word with no place to break the line, the
// more each of its characters costs.
constexpr int kHelpBlockCharacters = 8192;
// Characters of style="..." text on a page: each is read as a style sheet
// of its own.
constexpr int kHelpPageStyleAttributes = 16 * 1024;
// Work of the page's style sheets, its own and those it links: each
// selector that may apply is tried, and its declarations taken, for each
// element and for each element that element lies in. One unit is one such
// try or declaration, up to two tenths of a microsecond. The program's help
// could have some 200 rules that apply to every element.
constexpr qint64 kHelpPageStyleWork = 128 * 1024;
// The largest length, in pixels, that the page's style may give anything
// that adds to the page's height (a margin, a padding, a border, a font
// size, a line height). Qt's layout never ends on a page taller than
// about 8.4 million pixels; 6,144 elements and 128 K lines of text at
// these sizes stay well below that. A font of 24 points or a margin of
// two lines is 32 pixels.
constexpr double kHelpPageLength = 32;
// The largest border, padding or spacing a table's attributes may give
// it: each adds to the height of every row.
constexpr double kHelpTableSpacing = kHelpPageLength;

// How often the page's style sheets would try each selector, found from
// where the page's elements lie (see kHelpPageStyleWork).
struct HelpStyleSteps {
    // For each element name, how many times an element or one it lies in
    // has that name, over all elements.
    QHash<QString, qint64> byName;
    // The same over all names: the selectors that apply to any element.
    qint64 all = 0;
};

struct HelpPageShape {
    bool readable = true;      // markup that this count reads as Qt does
    int elements = 0;          // counted as kHelpPageElements says
    int depth = 0;
    int tableNesting = 0;
    int tables = 0;
    int largestTableGrid = 0;
    int tableGrid = 0;         // counted as kHelpPageTableGrid says
    int pictures = 0;
    int lineBreaks = 0;
    int longestList = 0;
    int longestBlock = 0;      // characters
    int tableText = 0;         // characters, counted as kHelpPageTableText says
    int styleAttributes = 0;   // characters
    int styleSheets = 0;       // characters of its own <style> elements
    qint64 styleWork = 0;
    bool largeLength = false;  // a length beyond kHelpPageLength or kHelpTableSpacing
    // Where the page's counts hold only while its style leaves each
    // element as block or inline as Qt makes it: a paragraph opened inside
    // another, or more text than a paragraph may hold.
    bool reliesOnDisplay = false;
    bool setsDisplay = false;  // its own style may change that
    HelpStyleSteps steps;
};

// Counts what the page's text would build; stops early once a bound is
// passed, so that it takes time in proportion to the text.
HelpPageShape helpPageShape(const QString& html);

// Whether Qt may be given the page.
bool helpPageFits(const HelpPageShape& shape);
