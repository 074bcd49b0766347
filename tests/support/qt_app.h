#pragma once
#include <QApplication>

#include "ui/common/fonts.h"
#include "ui/common/layout.h"

// The one application object of a window test program, made on first use.
inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "tarvix-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        prepareScreenScaling(argc, argv); // as the program starts
        auto* a = new QApplication(argc, argv);
        installFontSubstitutions();
        useProgramFont();
        return a;
    }();
    return *app;
}
