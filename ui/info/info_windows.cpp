#include "ui/info/info_windows.h"

#include <QPointer>

#include "ui/common/layout.h"
#include "ui/info/help_viewer.h"
#include "ui/info/salesf_window.h"
#include "ui/info/text_windows.h"

namespace {
QPointer<QWidget> gSiyouf, gSetumeif, gVersionf, gSalesf;

// A closed window is on its way to deletion: it counts as unloaded.
bool loaded(const QPointer<QWidget>& slot) { return slot && slot->isVisible(); }

void bringForward(QWidget* w) {
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

template <class Load> void showOnce(QPointer<QWidget>& slot, Load load) {
    if (loaded(slot)) {
        bringForward(slot);
        return;
    }
    slot = load();
    slot->show();
    // The frame the platform adds is known only once the window is shown;
    // centre the whole window, frame included.
    Frm_PlaceCentre(slot);
    slot->raise();
    slot->activateWindow();
}
} // namespace

void d2_Help(QWidget* owner) {
    // Its result tells us nothing we act on.
    (void)WinHelp(owner, "TARVIX.HLP", HELP_CONTENTS, 0);
}

void showSiyouf() { showOnce(gSiyouf, siyouf_Load); }
void showSetumeif() { showOnce(gSetumeif, setumeif_Load); }
void showVersionf() { showOnce(gVersionf, versionf_Load); }
void showSalesf(RandomSource& random) {
    showOnce(gSalesf, [&random]() -> QWidget* { return new SalesfWindow(random); });
}

void unloadInfoWindows() {
    for (QPointer<QWidget>* slot : {&gSetumeif, &gSiyouf, &gVersionf, &gSalesf})
        if (*slot) (*slot)->close();
    closeHelpViewer();
}

QWidget* infoWindow(const QString& name) {
    const QPointer<QWidget>* slot = name == QLatin1String("siyouf")     ? &gSiyouf
                                    : name == QLatin1String("setumeif") ? &gSetumeif
                                    : name == QLatin1String("versionf") ? &gVersionf
                                    : name == QLatin1String("salesf")   ? &gSalesf
                                                                        : nullptr;
    return slot && loaded(*slot) ? slot->data() : nullptr;
}
