#pragma once
#include <QApplication>
#include <QPointer>
#include <QStyle>

// One style of the given kind (a proxy over the application's) for every
// widget that takes it, made on first use and living with the application.
template <class Style> QStyle* sharedStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}
