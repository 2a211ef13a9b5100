#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace leap::cloud {

/// A JSON answer with its status.
void sendJson(httplib::Response& response, int status, const nlohmann::json& body);

/// An error answer: {"error": reason}.
void sendError(httplib::Response& response, int status, std::string_view reason);

/// 401 with the challenge a bearer-token client expects.
void sendUnauthorized(httplib::Response& response, std::string_view reason);

/// 429 with Retry-After.
void sendTooMany(httplib::Response& response, int retryAfterSeconds);

/// The request body as JSON; answers 400 and gives nothing when it does not parse.
std::optional<nlohmann::json> readJsonBody(const httplib::Request& request,
                                           httplib::Response& response);

/// The body as a JSON object; answers 400 and gives nothing when it is not one.
std::optional<nlohmann::json> readJsonObject(const httplib::Request& request,
                                             httplib::Response& response);

}  // namespace leap::cloud
