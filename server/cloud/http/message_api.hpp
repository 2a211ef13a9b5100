#pragma once

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

#include "cloud/http/api_context.hpp"

namespace leap::cloud {

/// GET /v1/messages: the push messages the signed-in caller's account has not been given
/// yet, oldest first; each is given once.
class MessageApi final {
public:
    explicit MessageApi(ApiContext& context) : context_(context) {}

    void poll(const ApiRequest& request, ApiResponse& response);

private:
    ApiContext& context_;
};

/// Messages one poll hands out at most; the rest come with the next.
inline constexpr int kMessagesPerPoll = 50;

}  // namespace leap::cloud
