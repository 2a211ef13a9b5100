#include "cloud/http/message_api.hpp"

#include "cloud/http/http_replies.hpp"
#include "cloud/store/unix_time.hpp"

namespace leap::cloud {

void MessageApi::poll(const ApiRequest& request, ApiResponse& response) {
    const auto owner = context_.requireSignedIn(request, response);
    if (!owner) {
        return;
    }
    nlohmann::json messages = nlohmann::json::array();
    for (const PushMessage& message :
         context_.store.takeMessages(owner->accountId, kMessagesPerPoll)) {
        messages.push_back({{"id", message.id},
                            {"from", message.from},
                            {"text", message.text},
                            {"sentAt", isoUtc(message.sentAt)}});
    }
    sendJson(response, 200, {{"messages", messages}});
}

}  // namespace leap::cloud
