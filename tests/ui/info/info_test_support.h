#pragma once
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/screen_scale.h"
#include "ui/common/fonts.h"
#include "ui/info/info_windows.h"

// One application for the whole test program, on the offscreen platform.
inline void ensureQtApp() {
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_ui_info";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    installFontSubstitutions();
}

// Lets windows closed with WA_DeleteOnClose be deleted.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Each test starts at a chosen screen scale with no information window open
// and leaves none open behind it.
class InfoWindowTest : public ::testing::Test {
protected:
    void useTwips(int16_t twips) {
        TwipsX = twips;
        TwipsY = twips;
    }
    void SetUp() override {
        ensureQtApp();
        useTwips(15);
    }
    void TearDown() override {
        unloadInfoWindows();
        flushDeletes();
        useTwips(15);
    }
};

// A control of a window by its design name.
template <class T = QWidget> T* control(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The help page the program carries.
inline QString helpPageText() {
    QFile f(QStringLiteral(":/help/TARVIX.HLP"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
