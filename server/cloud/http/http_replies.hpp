#pragma once

#include <nlohmann/json.hpp>
#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

#include <optional>
#include <string_view>

namespace leap::cloud {

/// The answer to a write of an account an operator banned.
inline constexpr const char* kBannedRefused = "this account is banned and cannot change anything";

/// A JSON answer with its status.
void sendJson(ApiResponse& response, int status, const nlohmann::json& body);

/// An error answer: {"error": reason}.
void sendError(ApiResponse& response, int status, std::string_view reason);

/// 401 with the challenge a bearer-token client expects.
void sendUnauthorized(ApiResponse& response, std::string_view reason);

/// 429 with Retry-After.
void sendTooMany(ApiResponse& response, int retryAfterSeconds);

/// The request body as JSON; answers 400 and gives nothing when it does not parse.
std::optional<nlohmann::json> readJsonBody(const ApiRequest& request, ApiResponse& response);

/// The body as a JSON object; answers 400 and gives nothing when it is not one.
std::optional<nlohmann::json> readJsonObject(const ApiRequest& request, ApiResponse& response);

}  // namespace leap::cloud
