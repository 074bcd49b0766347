#include "ui/premises/zenteif_window.h"

#include <QPointer>

#include "ui/common/layout.h"
#include "ui/premises/zenteif.h"

namespace {
QPointer<Zenteif> openWindow;
MessageBoxPort* messageBoxes = nullptr;
} // namespace

void showZenteif() {
    if (!openWindow) {
        auto* window = new Zenteif(messageBoxes);
        // Closed windows delete themselves later; from the close on, the
        // next showing must load a fresh one.
        QObject::connect(window, &Zenteif::closing, window, [window] {
            if (openWindow == window) openWindow = nullptr;
        });
        openWindow = window;
        window->show();
        // The Load centred the window before the platform had framed it;
        // the frame is known once shown, so the whole window is centred now.
        Frm_PlaceCentre(window);
        window->Picture1->setFocus();
    } else {
        openWindow->setWindowState(openWindow->windowState() & ~Qt::WindowMinimized);
        openWindow->show();
    }
    openWindow->raise();
    openWindow->activateWindow();
}

void unloadZenteif() {
    if (openWindow) openWindow->close();
}

QWidget* zenteifWindow() { return openWindow; }

void setZenteifMessageBoxes(MessageBoxPort* boxes) { messageBoxes = boxes; }
