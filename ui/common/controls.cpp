#include "ui/common/controls.h"

#include <QApplication>
#include <QFontMetricsF>
#include <cmath>
#include <QPalette>
#include <QVBoxLayout>

QColor buttonFace() { return QColor(192, 192, 192); }
QColor windowText() { return QColor(0, 0, 0); }

PictureBox::PictureBox(QWidget* parent, const QColor& back, bool border) : QFrame(parent) {
    if (border) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    setAutoFillBackground(true);
    setBackColor(back);
    inside_ = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inside_);
}

void PictureBox::setBackColor(const QColor& back) {
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    setPalette(p);
}

void PictureBox::setPicture(const QPixmap& picture) {
    if (!picture_) {
        picture_ = new QLabel(inside_);
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture_->lower();
    }
    picture_->setPixmap(picture);
    picture_->resize(picture.size());
    picture_->move(0, 0);
}

QLabel* makeImage(QWidget* parent, const QPixmap& picture) {
    auto* image = new QLabel(parent);
    image->setPixmap(picture);
    image->resize(picture.size());
    image->setAttribute(Qt::WA_TranslucentBackground);
    return image;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& back,
                  const QColor& fore, bool border, bool centred) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    QPalette p = label->palette();
    if (back.isValid()) {
        label->setAutoFillBackground(true);
        p.setColor(QPalette::Window, back);
    }
    p.setColor(QPalette::WindowText, fore.isValid() ? fore : windowText());
    label->setPalette(p);
    if (border) {
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        label->setLineWidth(2);
    }
    label->setIndent(0); // a framed label would otherwise step its text down
    label->setMargin(0);
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const QFont& font, bool readOnly) {
    auto* box = new QLineEdit(parent);
    box->setFont(font);
    box->setFrame(false);
    box->setAlignment(Qt::AlignRight | Qt::AlignTop); // a multi-line box starts at its top
    box->setReadOnly(readOnly);
    box->setTextMargins(0, 0, 0, 0);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    if (readOnly) box->setFocusPolicy(Qt::NoFocus);
    return box;
}

void fitTextWidth(QLabel* label, double room) {
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QString text = label->text();
    const double excess = QFontMetricsF(font).horizontalAdvance(text) - room;
    if (excess > 0 && text.size() > 1) {
        // The face rounds the spacing it applies to each letter, so the
        // spacing is tightened further in 64ths of a pixel until it fits.
        double closer = std::ceil(excess / (text.size() - 1) * 64.0) / 64.0;
        font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
        for (int i = 0; i < 64 && QFontMetricsF(font).horizontalAdvance(text) > room; ++i) {
            closer += 1.0 / 64.0;
            font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
        }
    }
    label->setFont(font);
}
