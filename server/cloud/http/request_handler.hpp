#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

namespace leap::cloud {

/// What a connection asks of the service for each request it reads. Every call may come
/// from any I/O thread.
class RequestHandler {
public:
    using Completion = std::function<void(ApiResponse)>;

    virtual ~RequestHandler() = default;

    /// Looks at a request whose head was read, before its body is: fills in its client and
    /// request id, and answers a refusal (no such route, a limit) that ends the exchange.
    virtual std::optional<ApiResponse> admit(ApiRequest& head, const std::string& peer) = 0;
    /// Answers a whole request; `done` may be called on another thread. The request stays
    /// valid until `done` is called.
    virtual void handle(const ApiRequest& request, Completion done) = 0;
    /// Told once the answer to a request is ready to be written (or the request was
    /// refused), with its status and the milliseconds from its head to its answer.
    virtual void answered(const ApiRequest& request, int status, double milliseconds) = 0;
};

}  // namespace leap::cloud
