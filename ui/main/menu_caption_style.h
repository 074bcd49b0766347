#pragma once
#include <QProxyStyle>
#include <QString>

class QMenuBar;

// The captions of the menus carry two access marks, the roman letter's and
// the kana's ("実行(&G&ｷ)"); both letters show underlined, the roman one's
// key picks the item, and every caption shows whole. Margins and spacings
// are taken at the pixels per inch the menus' font is sized for.
class MenuCaptionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Gives the menu bar and every menu on it the captions' style.
void useMenuCaptionStyle(QMenuBar* bar);
