#include "ui/main/day_chooser.h"

#include <QAbstractItemDelegate>
#include <QFontMetricsF>
#include <QListView>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <array>

DayChooser::DayChooser(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
}

int DayChooser::itemsWidth() const {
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
    for (int i = 0; i < count(); ++i) {
        const qreal w = width(itemText(i));
        if (w > most) {
            most = w;
            widest = i;
        }
    }
    if (widest < 0) return 0;
    QStyleOptionViewItem option;
    option.initFrom(view());
    option.font = view()->font();
    option.fontMetrics = QFontMetrics(option.font);
    const QModelIndex index = model()->index(widest, modelColumn(), rootModelIndex());
    return view()->itemDelegate()->sizeHint(option, index).width();
}

void DayChooser::showPopup() {
    QAbstractItemView* list = view();
    int frame = 2 * list->frameWidth();
    if (count() > maxVisibleItems()) frame += list->verticalScrollBar()->sizeHint().width();
    // Never narrower than the box: the list only grows where its items need it.
    list->setMinimumWidth(itemsWidth() + frame);
    QComboBox::showPopup();
}
