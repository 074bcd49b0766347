#pragma once
#include <QTimer>
#include <QWidget>
#include <array>

#include "ui/info/sensyu_race.h"

class QLabel;
class RandomSource;

// The author's-programs window: the list of the author's other programs and
// four cyclists racing leftwards across the bottom of the panel, moved by
// the window's own timer with the shared random source.
class SalesfWindow : public QWidget {
public:
    explicit SalesfWindow(RandomSource& random);

    // One tick of Timer1 (every 100 ms while the window is loaded).
    void Timer1_Timer();
    const SensyuRace& race() const { return race_; }
    QTimer& timer() { return timer1_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void placeSensyu();

    RandomSource& random_;
    QTimer timer1_;
    SensyuRace race_;
    std::array<QLabel*, SensyuRace::kCount> imageSensyu_{};
};
