#include "ui/main/day_chooser.h"

#include <QAbstractItemDelegate>
#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <array>

#include "ui/main/day_list.h"

DayChooser::DayChooser(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The box draws its items with a delegate that belongs to its first list,
    // which goes when the list is replaced: the new list takes the delegate
    // over, so that the items keep the box's look.
    auto* days = new DayList(this);
    QAbstractItemDelegate* look = view()->itemDelegate();
    look->setParent(days);
    days->setItemDelegate(look);
    setView(days);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (view()->isVisible()) widenFor(first, last);
            });
}

std::pair<int, qreal> DayChooser::widestItem(int first, int last) const {
    // The items are a few blanks and digits: adding up the widths of their
    // characters finds the widest item without laying out every one.
    const QFontMetricsF metrics(view()->font());
    std::array<qreal, 128> advance;
    advance.fill(-1);
    auto width = [&](const QString& text) {
        qreal sum = 0;
        for (QChar c : text) {
            const ushort u = c.unicode();
            if (u >= advance.size()) sum += metrics.horizontalAdvance(c);
            else sum += advance[u] >= 0 ? advance[u] : (advance[u] = metrics.horizontalAdvance(c));
        }
        return sum;
    };
    int widest = -1;
    qreal most = -1;
    for (int i = first; i <= last; ++i) {
        const qreal w = width(itemText(i));
        if (w > most) {
            most = w;
            widest = i;
        }
    }
    return {widest, most};
}

int DayChooser::itemWidth(int row) const {
    QStyleOptionViewItem option;
    option.initFrom(view());
    option.font = view()->font();
    option.fontMetrics = QFontMetrics(option.font);
    const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
    return view()->itemDelegate()->sizeHint(option, index).width();
}

int DayChooser::listFrame() const {
    const QAbstractItemView* list = view();
    int frame = 2 * list->frameWidth();
    if (count() > maxVisibleItems()) frame += list->verticalScrollBar()->sizeHint().width();
    return frame;
}

void DayChooser::showPopup() {
    const auto [row, width] = widestItem(0, count() - 1);
    widestText_ = width;
    itemsNeed_ = row >= 0 ? itemWidth(row) : 0;
    // Never narrower than the box: the list only grows where its items need it.
    view()->setMinimumWidth(itemsNeed_ + listFrame());
    QComboBox::showPopup();
}

void DayChooser::widenFor(int first, int last) {
    QAbstractItemView* list = view();
    const auto [row, width] = widestItem(first, last);
    if (row >= 0 && width > widestText_) {
        widestText_ = width;
        itemsNeed_ = std::max(itemsNeed_, itemWidth(row));
    }
    // The days that come in may also bring the scroll bar.
    const int needs = itemsNeed_ + listFrame();
    if (needs <= list->minimumWidth()) return;
    list->setMinimumWidth(needs);
    // The open list's window takes its new size now, before it is painted
    // again, and keeps on the screen where it grows past its edge.
    QWidget* popup = list->window();
    if (QLayout* layout = list->parentWidget()->layout()) layout->activate();
    if (const QScreen* screen = popup->screen()) {
        const int over = popup->geometry().right() - screen->availableGeometry().right();
        if (over > 0) popup->move(popup->x() - over, popup->y());
    }
}
