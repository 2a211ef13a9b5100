/*
 * Writes the service's JSON answers and parses its JSON bodies; the other senders end in sendJson,
 * and a reader that returns nothing has already answered 400.
 */
#include "cloud/http/http_replies.hpp"

#include <string>

namespace leap::cloud {

void sendJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    // Invalid UTF-8 is replaced instead of making dump() throw. Error texts can quote a request
    // path, which may hold any bytes. The -1 gives compact output without line breaks.
    response.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                         "application/json");
}

void sendError(httplib::Response& response, int status, std::string_view reason) {
    sendJson(response, status, {{"error", reason}});
}

void sendUnauthorized(httplib::Response& response, std::string_view reason) {
    response.set_header("WWW-Authenticate", "Bearer realm=\"leapling-cloud\"");
    sendError(response, 401, reason);
}

void sendTooMany(httplib::Response& response, int retryAfterSeconds) {
    response.set_header("Retry-After", std::to_string(retryAfterSeconds));
    sendError(response, 429,
              "too many requests; retry after " + std::to_string(retryAfterSeconds) + " s");
}

std::optional<nlohmann::json> readJsonBody(const httplib::Request& request,
                                           httplib::Response& response) {
    // The last argument turns exceptions off: bad input, an empty body included, yields a
    // discarded value, which is tested next.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        sendError(response, 400, "the body is not valid JSON");
        return std::nullopt;
    }
    return body;
}

std::optional<nlohmann::json> readJsonObject(const httplib::Request& request,
                                             httplib::Response& response) {
    auto body = readJsonBody(request, response);
    // An empty `body` passes through, since readJsonBody has already answered.
    if (body && !body->is_object()) {
        sendError(response, 400, "the body must be a JSON object");
        return std::nullopt;
    }
    return body;
}

}  // namespace leap::cloud
