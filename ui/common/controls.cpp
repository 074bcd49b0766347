#include "ui/common/controls.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/common/shared_style.h"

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

namespace {
// The blanks a line begins with: its indent.
QString indentOf(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text.at(n).isSpace()) ++n;
    return text.left(n);
}

// Draws a left-aligned line whose letters are drawn closer with its indent
// at the blanks' own width, so that it starts in the column of every other
// line of that indent.
class KeptIndentStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override {
        const QString indent = indentOf(text);
        if (indent.isEmpty() || (flags & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
            return;
        }
        QFont plain = painter->font();
        plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter->save();
        painter->translate(QFontMetricsF(plain, painter->device()).horizontalAdvance(indent), 0);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text.mid(indent.size()), role);
        painter->restore();
    }
};

// How much closer, in 64ths of a pixel, the letters of `text` are drawn in
// `font` (of no letter spacing) to take no more than `room` pixels; 0 where
// they fit as they are. The search gives up past `most`, and returns more.
double closerToFit(QFont font, const QString& text, double room,
                   double most = std::numeric_limits<double>::infinity()) {
    const double excess = QFontMetricsF(font).horizontalAdvance(text) - room;
    if (excess <= 0 || text.size() < 2) return 0;
    // The face rounds the spacing it applies to each letter, so the spacing
    // is tightened further in 64ths of a pixel until it fits.
    double closer = std::ceil(excess / (text.size() - 1) * 64.0) / 64.0;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
    for (int i = 0; i < 64 && closer <= most && QFontMetricsF(font).horizontalAdvance(text) > room; ++i) {
        closer += 1.0 / 64.0;
        font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
    }
    return closer;
}

// QLineEdit keeps this many pixels free at each end of its line.
constexpr int kLineMargin = 2;

// The pixels of a text box's line that a text may take without the box
// scrolling it, as QLineEdit counts them: inside its margins, less a pixel
// for the cursor.
double lineRoom(const QLineEdit* box) {
    const QMargins text = box->textMargins();
    return box->contentsRect().width() - text.left() - text.right() - 2 * kLineMargin - 1;
}

} // namespace

void fitTextWidth(QLabel* label, double room) {
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QString indent = indentOf(label->text());
    const QString letters = label->text().mid(indent.size());
    // The indent keeps its width; the letters after it make the room.
    const double open = room - QFontMetricsF(font).horizontalAdvance(indent);
    const double closer = closerToFit(font, letters, open);
    if (closer > 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -closer);
        if (!indent.isEmpty()) label->setStyle(sharedStyle<KeptIndentStyle>());
    }
    label->setFont(font);
}

void showBoxText(QLineEdit* box, const QString& text) {
    box->setText(text);
    QFont font = box->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // Drawn closer than this, digits and commas would run into each other.
    const double most = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) / 6.0;
    const double closer = closerToFit(font, text, lineRoom(box), most);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -std::min(closer, most));
    if (box->font().letterSpacing() != font.letterSpacing()) box->setFont(font);
    // A box scrolls its line to show the cursor, which a written text leaves
    // at its end: where the text runs past the box, its start is shown
    // instead, the sign and the leading digits that say what it is.
    if (closer > most) box->setCursorPosition(0);
}
