#pragma once

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

#include <optional>

#include "cloud/http/rate_limiter.hpp"
#include "cloud/http/service_settings.hpp"
#include "cloud/store/cloud_store.hpp"

namespace leap::cloud {

/// Who sent a request, as its bearer token tells.
struct Caller {
    enum class Status {
        ANONYMOUS,  ///< no Authorization header
        SIGNED_IN,  ///< a valid session; `owner` is set
        REFUSED,    ///< a bad or expired token, or a flooding session: already answered
    };
    Status status = Status::ANONYMOUS;
    SessionOwner owner;
};

/// What the routes share: the store, the settings and the limiters of sessions and new accounts.
class ApiContext final {
public:
    ApiContext(CloudStore& cloudStore, const ServiceSettings& serviceSettings)
        : store(cloudStore),
          settings(serviceSettings),
          perToken(serviceSettings.perToken),
          newAccountsPerAddress(serviceSettings.newAccountsPerAddress) {}

    /// Reads the bearer token of a request. A token that is malformed, unknown or expired
    /// is answered with 401, a session over its rate limit with 429.
    Caller identify(const ApiRequest& request, ApiResponse& response);

    /// The signed-in caller, or nothing after answering 401 (or 429) for anyone else.
    std::optional<SessionOwner> requireSignedIn(const ApiRequest& request, ApiResponse& response);

    CloudStore& store;
    const ServiceSettings& settings;
    RateLimiter perToken;
    /// Asked only when a sign-in would make an account.
    RateLimiter newAccountsPerAddress;
};

}  // namespace leap::cloud
