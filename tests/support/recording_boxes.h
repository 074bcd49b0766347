#pragma once
#include <vector>

#include "core/message_box.h"

// Records every message box the model asks for and answers with a set reply.
class RecordingBoxes final : public MessageBoxPort {
public:
    MbResult show(const MessageBoxRequest& request) override {
        shown.push_back(request);
        return reply;
    }
    std::vector<MessageBoxRequest> shown;
    MbResult reply = MbResult::Ok;
};
