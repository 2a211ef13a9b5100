/*
 * Turns the bearer token of a request into a Caller. identify() answers the request itself when it
 * refuses a token but leaves a request without one unanswered, so routes can still serve it;
 * requireSignedIn() closes that gap for routes that need an owner.
 */
#include "cloud/http/api_context.hpp"

#include "cloud/auth/secrets.hpp"
#include "cloud/http/http_replies.hpp"
#include "cloud/store/unix_time.hpp"

namespace leap::cloud {

Caller ApiContext::identify(const ApiRequest& request, ApiResponse& response) {
    Caller caller;
    const auto authorization = request.header("Authorization");
    if (!authorization) {
        return caller;
    }
    // Set before the checks, so each early return below reports a request that has already been
    // answered.
    caller.status = Caller::Status::REFUSED;
    const std::string& header = *authorization;
    static constexpr std::string_view kScheme = "Bearer ";
    if (!header.starts_with(kScheme)) {
        sendUnauthorized(response, "the Authorization header must be \"Bearer <token>\"");
        return caller;
    }
    const std::string token = header.substr(kScheme.size());
    if (!looksLikeSecret(token)) {
        sendUnauthorized(response, "the bearer token is malformed");
        return caller;
    }
    const std::string tokenHash = secretHash(token);
    const auto owner = store.findSession(tokenHash, unixNow());
    if (!owner) {
        sendUnauthorized(response, "the session is unknown or has expired; sign in again");
        return caller;
    }
    // Taken after the session lookup, so made-up tokens get 401 and add no keys to this limiter.
    if (const auto wait = perToken.take(tokenHash)) {
        sendTooMany(response, *wait);
        return caller;
    }
    caller.status = Caller::Status::SIGNED_IN;
    caller.owner = *owner;
    return caller;
}

std::optional<SessionOwner> ApiContext::requireSignedIn(const ApiRequest& request,
                                                        ApiResponse& response) {
    const Caller caller = identify(request, response);
    // The one case identify() has not answered; a refused caller already has its 401 or 429.
    if (caller.status == Caller::Status::ANONYMOUS) {
        sendUnauthorized(response, "sign in first: this needs a bearer token");
    }
    if (caller.status != Caller::Status::SIGNED_IN) {
        return std::nullopt;
    }
    return caller.owner;
}

}  // namespace leap::cloud
