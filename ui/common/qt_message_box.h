#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/message_box.h"

// Shows the model's message boxes as modal Qt boxes over their owner.
class QtMessageBox final : public MessageBoxPort {
public:
    // `pausesRun`: the main window's own boxes hold its timers while open.
    explicit QtMessageBox(QWidget* owner = nullptr, bool pausesRun = false)
        : owner_(owner), pausesRun_(pausesRun) {}
    MbResult show(const MessageBoxRequest& request) override;

    // Called as a box opens, so that its owner shows its latest state behind
    // the box for as long as the box is open.
    std::function<void()> onOpen;

    // True while a box of the main window is open: its timers skip their
    // events then, so a repeated failure never stacks boxes.
    static bool anyOpen() { return openCount_ > 0; }

private:
    QPointer<QWidget> owner_;
    bool pausesRun_;
    static int openCount_;
};

QString qs(const std::string& utf8);
std::string us(const QString& text);
