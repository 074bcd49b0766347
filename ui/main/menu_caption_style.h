#pragma once
#include <QProxyStyle>
#include <QString>

class QMenuBar;

// The captions of the menus carry two access marks, the roman letter's and
// the kana's ("実行(&G&ｷ)"). Shown, a caption keeps the roman letter's mark
// alone, the one whose key picks the item, and every caption shows whole.
class MenuCaptionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// The caption as a menu shows it: its first access mark kept, the others
// dropped ("&&", a drawn ampersand, stays as it is).
QString shownCaption(const QString& caption);

// Gives the menu bar and every menu on it the captions' style.
void useMenuCaptionStyle(QMenuBar* bar);
