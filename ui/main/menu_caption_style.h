#pragma once
#include <QProxyStyle>
#include <QString>

class QMenuBar;

// The captions of the menus carry two access marks, the roman letter's and
// the kana's ("実行(&G&ｷ)"); both letters show underlined, the roman one's
// key picks the item, and every caption shows whole.
class MenuCaptionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// Gives the menu bar and every menu on it the captions' style.
void useMenuCaptionStyle(QMenuBar* bar);
