#pragma once
#include <QString>
#include <QtGlobal>

#include "ui/info/help_page_shape.h"

// What a style sheet, or the declarations of one style="..." attribute,
// costs the page it is on, and whether its lengths and its display
// settings are within what the page may use (see help_page_shape.h).
struct HelpStyleCost {
    qint64 work = 0;           // in units of kHelpPageStyleWork
    bool largeLength = false;  // beyond kHelpPageLength
    bool setsDisplay = false;  // may change whether an element shows as a block
};

// A style sheet (the text of a <style> element, or a linked file) on a
// page whose elements lie as steps says.
HelpStyleCost helpStyleSheetCost(const QString& css, const HelpStyleSteps& steps);

// The declarations of a style="..." attribute, tried on its element only.
HelpStyleCost helpStyleDeclarationsCost(const QString& declarations);
