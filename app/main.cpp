#include <QApplication>

#include "ui/main/form_digi.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runTarvix(app);
}
