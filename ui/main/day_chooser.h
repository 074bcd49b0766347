#pragma once
#include <QComboBox>

// The history view's day chooser: an editable box that keeps the size of its
// design, whose open list is made as wide as its widest item needs, so that
// no day number is shortened there. The list lays its items out as one size,
// as they are one line each, so that it opens at once however many days it
// offers.
class DayChooser : public QComboBox {
public:
    explicit DayChooser(QWidget* parent);
    void showPopup() override;

private:
    // The width in pixels that the open list's items need to show whole.
    int itemsWidth() const;
};
