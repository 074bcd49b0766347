/*
 * Builds an OK error box from a failure and its form, carrying the failure's help file and topic.
 */
#include "core/message_box.h"

void Error_Hyouji(MessageBoxPort& boxes, const Failure& failure, ErrorForm form) {
    if (failure.number == 0) return;
    MessageBoxRequest r;
    r.text = errorHyoujiText(failure, form);
    r.title = "エラー";
    r.buttons = MbButtons::Ok;
    r.icon = MbIcon::None;
    r.helpFile = failure.helpFile;
    r.helpContext = failure.helpContext;
    boxes.show(r);
}
