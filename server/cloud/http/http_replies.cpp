#include "cloud/http/http_replies.hpp"

#include <string>

namespace leap::cloud {

void sendJson(ApiResponse& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    response.setHeader("Content-Type", "application/json");
}

void sendError(ApiResponse& response, int status, std::string_view reason) {
    sendJson(response, status, {{"error", reason}});
}

void sendUnauthorized(ApiResponse& response, std::string_view reason) {
    response.setHeader("WWW-Authenticate", "Bearer realm=\"leapling-cloud\"");
    sendError(response, 401, reason);
}

void sendTooMany(ApiResponse& response, int retryAfterSeconds) {
    response.setHeader("Retry-After", std::to_string(retryAfterSeconds));
    sendError(response, 429,
              "too many requests; retry after " + std::to_string(retryAfterSeconds) + " s");
}

std::optional<nlohmann::json> readJsonBody(const ApiRequest& request, ApiResponse& response) {
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        sendError(response, 400, "the body is not valid JSON");
        return std::nullopt;
    }
    return body;
}

std::optional<nlohmann::json> readJsonObject(const ApiRequest& request, ApiResponse& response) {
    auto body = readJsonBody(request, response);
    if (body && !body->is_object()) {
        sendError(response, 400, "the body must be a JSON object");
        return std::nullopt;
    }
    return body;
}

}  // namespace leap::cloud
