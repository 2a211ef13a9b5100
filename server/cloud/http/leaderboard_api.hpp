#pragma once

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

#include "cloud/http/api_context.hpp"

namespace leap::cloud {

/// GET /v1/leaderboard?by=<board>&limit=N: the top N of a board (N at most
/// kMaxLeaderboardRows), each row marked when it is the caller's, and the caller's own
/// rank and value.
class LeaderboardApi final {
public:
    explicit LeaderboardApi(ApiContext& context) : context_(context) {}

    void read(const ApiRequest& request, ApiResponse& response);

private:
    ApiContext& context_;
};

inline constexpr int kMaxLeaderboardRows = 100;

}  // namespace leap::cloud
