/*
 * Shows a message box request as a modal QMessageBox over owner_ and turns the button pressed into
 * an MbResult. onOpen, when set, runs before the box is built. openCount_ is one static count
 * shared by every instance: boxes with pausesRun_ raise it just before exec and lower it just
 * after, so it is nonzero only while such a box is open.
 */
#include "ui/common/qt_message_box.h"

#include <QMessageBox>
#include <QPushButton>

int QtMessageBox::openCount_ = 0;

QString qs(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())); }
std::string us(const QString& text) { return text.toUtf8().toStdString(); }

MbResult QtMessageBox::show(const MessageBoxRequest& r) {
    if (onOpen) onOpen();
    QMessageBox box(owner_);
    box.setWindowTitle(qs(r.title));
    QString text = qs(r.text);
    // A lone carriage return breaks the line as the platform box does.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    box.setText(text);
    switch (r.icon) {
    case MbIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MbIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MbIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (r.buttons == MbButtons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        // Escape presses No, so closing the box also answers No.
        box.setDefaultButton(r.defaultButton == MbResult::Yes ? yes : no);
        box.setEscapeButton(no);
        if (pausesRun_) ++openCount_;
        box.exec();
        if (pausesRun_) --openCount_;
        // Any close that did not press Yes is taken as No.
        return box.clickedButton() == yes ? MbResult::Yes : MbResult::No;
    }
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (pausesRun_) ++openCount_;
    box.exec();
    if (pausesRun_) --openCount_;
    // The box has only an OK button, so every close returns Ok.
    return MbResult::Ok;
}
