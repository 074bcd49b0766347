#pragma once
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/random_source.h"
#include "play/form_digi_model.h"
#include "ui/common/qt_message_box.h"

class QAction;
class QApplication;
class DigiView;
class PanelsView;

// The main window: lays out its controls, owns the model and its three
// timers, and shows what the model changed. While the digital display is
// off, spins follow each other far faster than a screen shows them: their
// changes are then shown together once a frame, and at once where the user
// must see them as they are (a command, a message box, a day end in the
// history view, the run stopping).
class FormDigi : public QMainWindow {
public:
    // The clock reading that the timers' handlers mix into the random
    // source: the time of day for the program; a test hands in its own, so
    // that a run takes the same path every time.
    using ClockReading = std::function<double()>;

    explicit FormDigi(RandomSource& random, ClockReading clock = clockReadingNow, QWidget* parent = nullptr);
    ~FormDigi() override;

    FormDigiModel& model() { return model_; }
    QAction* menuItem(const char* name) const;
    QTimer& timer(int n) { return n == 1 ? timer1_ : n == 2 ? timer2_ : timer3_; }
    QWidget* control(const QString& name) const; // by design name, e.g. "hyouji(3)"

    // One event of timer n (1 to 3): the model's handler, then its changes
    // shown now or with the next frame.
    void timerTick(int n);
    // Shows the model's controls on the widgets now, setting what changed.
    void refresh();
    // Whether changes wait for the next frame.
    bool refreshPending() const { return frame_.isActive(); }
    // Running while the timers hold off after a handler failed.
    QTimer& respite() { return respite_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct MenuItem {
        const char* name;
        QAction* action;
    };

    void Form_Load();
    void buildMenus();
    void holdMenuStates();
    void applyTimers();
    bool showsAtOnce(int n, float dayBefore) const;
    bool holdsOff();
    template <class F> void trap(F&& f);
    template <class F> void command(F&& f);

    QtMessageBox boxes_;
    FormDigiModel model_;
    ClockReading clock_;
    QTimer timer1_, timer2_, timer3_;
    QTimer frame_;
    QTimer respite_;
    bool respiteMenus_ = false; // a menu opened in the respite holds it on
    int boxesShown_ = 0;
    std::unique_ptr<DigiView> digi_;
    std::unique_ptr<PanelsView> panels_;
    std::vector<MenuItem> menuItems_;
    std::vector<std::pair<QAction*, bool MenuControls::*>> menuStates_;
    TimerControls appliedTimers_{};
};

// Builds the main window and runs the program.
int runTarvix(QApplication& app);
