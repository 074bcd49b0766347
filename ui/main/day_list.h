#pragma once
#include <QAbstractItemView>
#include <QMetaObject>
#include <QPersistentModelIndex>

// The day chooser's open list. Its items are one line each, all of one
// height, so an item's place is its row times that height: the list keeps
// no layout of its items that a change to them could throw away, and a
// change costs what the rows in sight cost, however many days it holds.
// During a run of short days the list changes every millisecond while it is
// open; a list that laid its items out again after each change, later, would
// be painted before it had done so, and show nothing.
//
// The scroll position counts rows. Rows put in or taken out above the top
// row move it with them, so that the rows the user scrolled to stay where
// they are while days come and go.
class DayList : public QAbstractItemView {
public:
    explicit DayList(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowCount() const;
    int rowHeight() const;
    int rowsInSight() const;
    int rowAt(int y) const; // the row at a height of the viewport, -1 above the first
    QModelIndex row(int r) const;
    void setScrollRange();
    void rowsRemoved(const QModelIndex& parent);

    // Measured on the first item with the delegate that draws the items.
    mutable int rowHeight_ = 0;
    mutable const QAbstractItemDelegate* measuredWith_ = nullptr;
    int topAfterRemoval_ = -1;   // the top row once the rows being taken out are gone
    bool removalInSight_ = false;
    QPersistentModelIndex hover_;
    QMetaObject::Connection removed_;
};
