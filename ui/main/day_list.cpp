/*
 * A single-column list view for one level of a model. All rows are given the height of row 0,
 * measured once and cached until the delegate, font, style or model changes. The vertical scroll
 * bar counts rows rather than pixels, so every pixel offset is the scroll value times the row
 * height. When rows are inserted or removed, the scroll value is shifted so the same row stays on
 * top, and only rows that intersect the exposed rectangle are painted.
 */
#include "ui/main/day_list.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

DayList::DayList(QWidget* parent) : QAbstractItemView(parent) {
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void DayList::setModel(QAbstractItemModel* model) {
    // Drops the connection to the previous model, so its removals no longer move this view.
    disconnect(removed_);
    QAbstractItemView::setModel(model);
    // The new model's row 0 may measure differently, so the cached height is cleared.
    rowHeight_ = 0;
    // Removed rows have no virtual of their own in a view: the scroll
    // position they leave can only be set once they are gone.
    if (model)
        removed_ = connect(model, &QAbstractItemModel::rowsRemoved, this,
                           [this](const QModelIndex& parent, int, int) { rowsRemoved(parent); });
    setScrollRange();
}

int DayList::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QModelIndex DayList::row(int r) const { return model()->index(r, 0, rootIndex()); }

int DayList::rowHeight() const {
    const QAbstractItemDelegate* delegate = itemDelegate();
    // The cache holds only while the delegate is the one it was measured with; swapping delegates
    // forces a new measure.
    if (rowHeight_ > 0 && measuredWith_ == delegate) return rowHeight_;
    // With no rows there is nothing to measure; the font height is returned but not cached, so the
    // first real row is measured later.
    if (!delegate || rowCount() == 0) return std::max(1, fontMetrics().height());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The minimum of 1 keeps rowsInSight and rowAt from dividing by zero.
    rowHeight_ = std::max(1, delegate->sizeHint(option, row(0)).height());
    measuredWith_ = delegate;
    return rowHeight_;
}

// Whole rows only: a 100-pixel viewport with 17-pixel rows gives 5, and a viewport shorter than
// one row still gives 1.
int DayList::rowsInSight() const { return std::max(1, viewport()->height() / rowHeight()); }

int DayList::rowAt(int y) const {
    const int at = y + verticalOffset();
    // Integer division truncates toward zero, so without the check a point just above row 0 would
    // count as row 0. Example: y 40, scroll value 3, height 17 gives 91, which is row 5.
    return at < 0 ? -1 : at / rowHeight();
}

int DayList::horizontalOffset() const { return 0; }

// A scroll value of 3 with 17-pixel rows is an offset of 51.
int DayList::verticalOffset() const { return verticalScrollBar()->value() * rowHeight(); }

bool DayList::isIndexHidden(const QModelIndex&) const { return false; }

QRect DayList::visualRect(const QModelIndex& index) const {
    // Only column-0 children of the root index have a place; any other index gets an empty
    // rectangle.
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() || index.column() != 0)
        return {};
    const int h = rowHeight();
    return {0, index.row() * h - verticalOffset(), viewport()->width(), h};
}

QModelIndex DayList::indexAt(const QPoint& point) const {
    // Points left or right of the viewport hit no row.
    if (point.x() < 0 || point.x() >= viewport()->width()) return {};
    const int r = rowAt(point.y());
    return r >= 0 && r < rowCount() ? row(r) : QModelIndex();
}

void DayList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.parent() != rootIndex()) return;
    const int r = index.row();
    const int sight = rowsInSight();
    int top = verticalScrollBar()->value();
    switch (hint) {
    // The scroll bar clamps each of these values to its range, so a row near the end never scrolls
    // past the last page.
    case PositionAtTop: top = r; break;
    case PositionAtBottom: top = r - sight + 1; break;
    // With 5 rows in sight and row 20, the top becomes 18, leaving two rows above and two below.
    case PositionAtCenter: top = r - (sight - 1) / 2; break;
    case EnsureVisible:
        // Top 10, sight 5, row 17: the top becomes 13, making row 17 the last visible row.
        if (r < top) top = r;
        else if (r >= top + sight) top = r - sight + 1;
        break;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex DayList::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = rowCount();
    if (rows == 0) return {};
    const QModelIndex current = currentIndex();
    // With no current row, any move starts at the first one.
    if (!current.isValid()) return row(action == MoveEnd ? rows - 1 : 0);
    int r = current.row();
    switch (action) {
    case MoveUp: case MovePrevious: --r; break;
    case MoveDown: case MoveNext: ++r; break;
    case MovePageUp: r -= rowsInSight(); break;
    case MovePageDown: r += rowsInSight(); break;
    case MoveHome: r = 0; break;
    case MoveEnd: r = rows - 1; break;
    // Left and right keep the row; it is still clamped below in case rows were removed.
    case MoveLeft: case MoveRight: break;
    }
    // Page Up from row 2 with 5 in sight gives -3 and lands on 0; moving past the end lands on the
    // last row.
    return row(std::clamp(r, 0, rows - 1));
}

void DayList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect r = rect.normalized();
    const int rows = rowCount();
    // A rectangle reaching above the list gives -1 from rowAt, which the max turns into row 0.
    const int first = std::max(0, rowAt(r.top()));
    const int last = std::min(rows - 1, rowAt(r.bottom()));
    // With no rows, last is -1. The empty selection still carries the command, so a clearing
    // command takes effect.
    if (rows == 0 || first > last) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(row(first), row(last)), command);
}

QRegion DayList::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int h = rowHeight();
    const int top = verticalOffset();
    const QRect sight = viewport()->rect();
    for (const QItemSelectionRange& range : selection) {
        // Skips ranges under another parent or ranges that do not start in column 0.
        if (!range.isValid() || range.parent() != rootIndex() || range.left() > 0) continue;
        const QRect rows(0, range.top() * h - top, sight.width(), (range.bottom() - range.top() + 1) * h);
        // Clipped to the viewport, so ranges scrolled out of sight add nothing.
        region += rows & sight;
    }
    return region;
}

void DayList::initViewItemOption(QStyleOptionViewItem* option) const {
    QAbstractItemView::initViewItemOption(option);
    option->showDecorationSelected = true; // the whole row is marked, as in any chooser's list
}

void DayList::setScrollRange() {
    const int sight = rowsInSight();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(sight);
    // The last page stays full: 30 rows with 5 in sight give a range of 0 to 25.
    bar->setRange(0, std::max(0, rowCount() - sight));
}

void DayList::updateGeometries() {
    // Run before the base call, so the range follows each resize.
    setScrollRange();
    QAbstractItemView::updateGeometries();
}

void DayList::reset() {
    // A reset can change every row, including row 0's height.
    rowHeight_ = 0;
    QAbstractItemView::reset();
    setScrollRange();
}

void DayList::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex()) {
        const int was = verticalScrollBar()->value();
        // The range is widened first so that the shifted value below is not clamped.
        setScrollRange();
        // Inserting above the top shifts the value by the number of new rows: value 10 with 3 rows
        // inserted at 4 becomes 13, and the same row stays on top.
        if (start < was) verticalScrollBar()->setValue(was + end - start + 1);
        else if (start <= was + rowsInSight()) viewport()->update();
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

void DayList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    if (parent == rootIndex()) {
        const int was = verticalScrollBar()->value();
        // Removing wholly above the top shifts the value back: value 10 with rows 2 to 4 removed
        // gives 7. Removing rows 8 to 12 gives min(8, 10) = 8. Removing rows 15 to 20 keeps 10.
        topAfterRemoval_ = end < was ? was - (end - start + 1) : std::min(start, was);
        // Marks whether any removed row was at or within one screen below the top.
        removalInSight_ = end >= was && start <= was + rowsInSight();
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void DayList::rowsRemoved(const QModelIndex& parent) {
    // A negative value means no removal under the root is pending.
    if (parent != rootIndex() || topAfterRemoval_ < 0) return;
    setScrollRange();
    // The range has already shrunk, so the saved top is set within it.
    verticalScrollBar()->setValue(topAfterRemoval_);
    topAfterRemoval_ = -1;
    if (removalInSight_) viewport()->update();
}

void DayList::paintEvent(QPaintEvent* event) {
    const int rows = rowCount();
    // An empty model leaves the viewport unpainted.
    if (rows == 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Each row starts from this saved base state, so flags set for one row do not carry over to
    // the next.
    const QStyle::State state = option.state;
    const bool enabled = state.testFlag(QStyle::State_Enabled);
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // Only rows that intersect the exposed rectangle are painted.
    const int first = std::max(0, rowAt(event->rect().top()));
    const int last = std::min(rows - 1, rowAt(event->rect().bottom()));
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = row(r);
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        // A disabled view leaves every row disabled; only an enabled view takes each item's own
        // flag.
        if (enabled) {
            const bool on = model()->flags(index).testFlag(Qt::ItemIsEnabled);
            option.state.setFlag(QStyle::State_Enabled, on);
            option.palette.setCurrentColorGroup(on ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current) option.state |= QStyle::State_HasFocus;
        // hover_ is a persistent index, so it follows its row when rows above it are inserted or
        // removed.
        option.state.setFlag(QStyle::State_MouseOver, index == hover_);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool DayList::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Hover is only recorded here; the row is repainted when the view next updates.
        hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        hover_ = QPersistentModelIndex();
        break;
    default: break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void DayList::changeEvent(QEvent* event) {
    // A new font or style can change the row height, so the next rowHeight call measures again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) rowHeight_ = 0;
    QAbstractItemView::changeEvent(event);
}
