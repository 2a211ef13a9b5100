#pragma once

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

#include "cloud/http/api_context.hpp"

namespace leap::cloud {

/// Sign-in in two steps and the display name: POST /v1/account/signin, POST
/// /v1/auth/exchange, PUT /v1/account/name (server/README.md has the bodies).
class AccountApi final {
public:
    explicit AccountApi(ApiContext& context) : context_(context) {}

    /// {deviceKey, displayName} -> {code, expiresIn}: finds or creates the account of the
    /// device key and hands out a one-time code for it.
    void signIn(const ApiRequest& request, ApiResponse& response);
    /// {code} -> the session: user id, display name, bearer token, expiry, push token.
    void exchange(const ApiRequest& request, ApiResponse& response);
    /// {displayName} -> {userId, displayName}, for the signed-in owner.
    void rename(const ApiRequest& request, ApiResponse& response);

private:
    ApiContext& context_;
};

}  // namespace leap::cloud
