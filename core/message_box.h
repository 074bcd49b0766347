#pragma once
#include <string>

#include "core/failure.h"

// A message box as the model asks for one; the windows show it, the tests
// record it.
enum class MbButtons { Ok, YesNo };
enum class MbIcon { None, Exclamation, Question };
enum class MbResult { Ok, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string title;
    MbButtons buttons = MbButtons::Ok;
    MbIcon icon = MbIcon::None;
    MbResult defaultButton = MbResult::Ok;
    std::string helpFile;
    int helpContext = 0;
};

class MessageBoxPort {
public:
    virtual ~MessageBoxPort() = default;
    virtual MbResult show(const MessageBoxRequest& request) = 0;
};

// Reports a trapped failure in its form: an OK box without icon titled
// "エラー"; nothing for failure number 0.
void Error_Hyouji(MessageBoxPort& boxes, const Failure& failure, ErrorForm form);
