#pragma once
#include <QPointer>
#include <QWidget>

#include "core/message_box.h"

// Shows the model's message boxes as modal Qt boxes over their owner.
class QtMessageBox final : public MessageBoxPort {
public:
    explicit QtMessageBox(QWidget* owner = nullptr) : owner_(owner) {}
    MbResult show(const MessageBoxRequest& request) override;

    // True while any box of ours is open: the main window's timers skip
    // their events then, so a repeated failure never stacks boxes.
    static bool anyOpen() { return openCount_ > 0; }

private:
    QPointer<QWidget> owner_;
    static int openCount_;
};

QString qs(const std::string& utf8);
std::string us(const QString& text);
