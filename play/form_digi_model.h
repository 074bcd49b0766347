#pragma once
#include "core/form_digi_state.h"
#include "core/message_box.h"
#include "core/random_source.h"
#include "core/zentei_settings.h"

// The main window without its widgets: its state, the premises record it
// reads, and the services handed in. The window calls one handler per event
// and then shows what changed in `s.controls`.
class FormDigiModel {
public:
    FormDigiModel(ZenteiSettings& zentei, RandomSource& random, MessageBoxPort& boxes)
        : zentei(zentei), random(random), boxes(boxes) {}

    FormDigiState s;
    ZenteiSettings& zentei;
    RandomSource& random;
    MessageBoxPort& boxes;

    // The Load's steps after the layout: menus, timers, spin state, default
    // premises, the cleared live graph.
    void Load();

    // Run menu and digital display menu.
    void a2_Premises();
    void a3_Start();
    void a4_Reset();
    bool a5_Quit(); // true when the user answered Yes
    void b2_Show();
    void b3_Hide();

    // Cumulative totals and history menus, and the history view's button.
    void c2_Show();
    void c3_Hide();
    void e2_Show();
    void e3_Hide();
    void Command_Disp_Click();

    // The three timers; `clock` is mixed into the random source.
    void Timer1_Timer(double clock);
    void Timer2_Timer(double clock);
    void Timer3_Timer(double clock);
};

// Runs a handler body and reports any failure in the given form; the state
// stays as the failure left it.
template <class F> void trapped(MessageBoxPort& boxes, ErrorForm form, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Error_Hyouji(boxes, asFailure(e), form);
    }
}
