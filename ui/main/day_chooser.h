#pragma once
#include <QComboBox>
#include <utility>

// The history view's day chooser: an editable box that keeps the size of its
// design, whose open list is made as wide as its widest item needs, so that
// no day number is shortened there. The list is a DayList: it opens at once
// however many days it offers, and shows them while they change. Days come
// in while it is open, and the list widens for any that needs more room than
// it has, as a day of more digits does.
class DayChooser : public QComboBox {
public:
    explicit DayChooser(QWidget* parent);
    void showPopup() override;

private:
    // The widest of the items from row first to row last, by the advances of
    // their characters: its row (-1 for none) and that width.
    std::pair<int, qreal> widestItem(int first, int last) const;
    // The width in pixels that an item needs to show whole in the open list.
    int itemWidth(int row) const;
    // What the open list takes from its width besides its items.
    int listFrame() const;
    void widenFor(int first, int last);

    qreal widestText_ = -1; // the widest item of the open list, by its characters
    int itemsNeed_ = 0;     // and the width in pixels that it needs
};
