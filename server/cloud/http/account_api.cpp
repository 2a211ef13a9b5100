#include "cloud/http/account_api.hpp"

#include "cloud/auth/secrets.hpp"
#include "cloud/http/http_replies.hpp"
#include "cloud/store/unix_time.hpp"
#include "cloud/tree/display_name.hpp"

namespace leap::cloud {

namespace {

/// Bytes of randomness in a user id (its hex text is twice as long).
constexpr std::size_t kUidBytes = 12;

/// The text member `name` of a body, or nothing after answering 400.
std::optional<std::string> textMember(const nlohmann::json& body, const char* name,
                                      ApiResponse& response) {
    const auto member = body.find(name);
    if (member == body.end() || !member->is_string()) {
        sendError(response, 400, std::string("\"") + name + "\" must be a text");
        return std::nullopt;
    }
    return member->get<std::string>();
}

std::optional<std::string> displayNameMember(const nlohmann::json& body, ApiResponse& response) {
    const auto name = textMember(body, "displayName", response);
    if (!name) {
        return std::nullopt;
    }
    DisplayNameCheck check = checkDisplayName(*name);
    if (!check.ok()) {
        sendError(response, 400, check.problem);
        return std::nullopt;
    }
    return std::move(check.name);
}

}  // namespace

void AccountApi::signIn(const ApiRequest& request, ApiResponse& response) {
    const auto body = readJsonObject(request, response);
    if (!body) {
        return;
    }
    const auto deviceKey = textMember(*body, "deviceKey", response);
    if (!deviceKey) {
        return;
    }
    if (!looksLikeSecret(*deviceKey)) {
        sendError(response, 400,
                  "\"deviceKey\" must be 22 to 128 characters of A-Z a-z 0-9 - _ (random, at "
                  "least 128 bits)");
        return;
    }
    const auto displayName = displayNameMember(*body, response);
    if (!displayName) {
        return;
    }
    const UnixSeconds now = unixNow();
    const std::string code = randomSecret();
    std::optional<int> wait;
    NewAccount fresh{randomHex(kUidBytes), randomSecret(), [&] {
                         wait = context_.newAccountsPerAddress.take(request.client);
                         return !wait;
                     }};
    if (!context_.store.signIn(secretHash(*deviceKey), *displayName, fresh, secretHash(code),
                               now + context_.settings.codeTtlSeconds, now)) {
        sendTooMany(response, wait.value_or(1));
        return;
    }
    sendJson(response, 200, {{"code", code}, {"expiresIn", context_.settings.codeTtlSeconds}});
}

void AccountApi::exchange(const ApiRequest& request, ApiResponse& response) {
    const auto body = readJsonObject(request, response);
    if (!body) {
        return;
    }
    const auto code = textMember(*body, "code", response);
    if (!code) {
        return;
    }
    if (!looksLikeSecret(*code)) {
        sendError(response, 400, "\"code\" is malformed");
        return;
    }
    const UnixSeconds now = unixNow();
    const std::string token = randomSecret();
    const auto session = context_.store.exchangeCode(secretHash(*code), secretHash(token), now,
                                                     now + context_.settings.sessionTtlSeconds);
    if (!session) {
        sendUnauthorized(response, "the code is unknown, used or expired; sign in again");
        return;
    }
    sendJson(response, 200,
             {{"userId", session->uid},
              {"displayName", session->displayName},
              {"token", token},
              {"tokenType", "Bearer"},
              {"expiresAt", isoUtc(session->expiresAt)},
              {"expiresIn", session->expiresAt - now},
              {"pushToken", session->pushToken}});
}

void AccountApi::rename(const ApiRequest& request, ApiResponse& response) {
    const auto owner = context_.requireSignedIn(request, response);
    if (!owner) {
        return;
    }
    if (owner->banned) {
        sendError(response, 403, kBannedRefused);
        return;
    }
    const auto body = readJsonObject(request, response);
    if (!body) {
        return;
    }
    const auto displayName = displayNameMember(*body, response);
    if (!displayName) {
        return;
    }
    context_.store.rename(owner->accountId, *displayName);
    sendJson(response, 200, {{"userId", owner->uid}, {"displayName", *displayName}});
}

}  // namespace leap::cloud
