/*
 * Sets up screen scaling before the application exists, then runs the program.
 */
#include <QApplication>

#include "ui/common/layout.h"
#include "ui/main/form_digi.h"

int main(int argc, char** argv) {
    prepareScreenScaling(argc, argv);
    QApplication app(argc, argv);
    return runTarvix(app);
}
