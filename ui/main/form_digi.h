#pragma once
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "play/form_digi_model.h"
#include "ui/common/qt_message_box.h"

class QAction;
class QApplication;
class DigiView;
class PanelsView;

// The main window: lays out its controls, owns the model and its three
// timers, and shows after each event what the model changed.
class FormDigi : public QMainWindow {
public:
    FormDigi(RandomSource& random, QWidget* parent = nullptr);
    ~FormDigi() override;

    FormDigiModel& model() { return model_; }
    QAction* menuItem(const char* name) const;
    QTimer& timer(int n) { return n == 1 ? timer1_ : n == 2 ? timer2_ : timer3_; }
    QWidget* control(const QString& name) const; // by design name, e.g. "hyouji(3)"

    // Shows the model's controls on the widgets, setting what changed.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void buildMenus();
    void onTimer(int n);
    template <class F> void command(F&& f);

    QtMessageBox boxes_;
    FormDigiModel model_;
    QTimer timer1_, timer2_, timer3_;
    std::unique_ptr<DigiView> digi_;
    std::unique_ptr<PanelsView> panels_;
    TimerControls appliedTimers_{};
    MenuControls appliedMenus_{};
};

// Builds the main window and runs the program.
int runTarvix(QApplication& app);
