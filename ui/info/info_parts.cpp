/*
 * Builds the parts of the info windows: a top-level window with a cyan (0,192,192) background that
 * deletes itself on close, panels, single-line plain-text labels, an OK button that closes its
 * window, and object names in array form. Each builder gives its widget the name it is passed, and
 * callers place the widgets themselves.
 */
#include "ui/info/info_parts.h"

#include <QFontMetricsF>
#include <QIcon>

#include "ui/common/layout.h"

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"

QWidget* newInfoWindow(const QString& name, const char* caption, const QString& icon, bool fixedFrame) {
    Qt::WindowFlags flags = Qt::Window;
    // A fixed frame is a dialog with only a title, a system menu and a close button.
    if (fixedFrame)
        flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    auto* window = new QWidget(nullptr, flags);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromUtf8(caption));
    window->setWindowIcon(QIcon(Picture(icon)));
    window->setAutoFillBackground(true);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(0, 192, 192));
    window->setPalette(p);
    return window;
}

PictureBox* newPanel(QWidget* window, const QString& name) {
    auto* panel = new PictureBox(window, buttonFace(), true);
    panel->setObjectName(name);
    return panel;
}

QLabel* newLine(QWidget* parent, const QString& name, const char* text, const QString& face, bool bold,
                bool centred) {
    QLabel* label = makeLabel(parent, QString::fromUtf8(text), designFont(face, 10, bold), QColor(),
                              windowText(), false, centred);
    label->setObjectName(name);
    label->setWordWrap(false);
    // Plain text keeps a caption from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void placeLine(QLabel* label, int size, int width, int height, int left, int top) {
    Ctl_PlaceFont(label, size, width, height, left, top);
    fitTextWidth(label, width);
}

QPushButton* newOkButton(QWidget* parent, QWidget* window, const QString& name, const char* caption,
                         const QString& face) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setFont(designFont(face, 12));
    button->setAutoDefault(true);
    // Closing the window also deletes it, since the window deletes itself on close.
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    return button;
}

QString arrayName(const char* base, int index) {
    // arrayName("lbl", 3) gives "lbl(3)".
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(base)).arg(index);
}
