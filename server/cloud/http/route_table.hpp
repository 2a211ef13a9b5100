#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/http/api_request.hpp"
#include "cloud/http/api_response.hpp"

namespace leap::cloud {

/// The endpoints of the service: method and path (or path prefix) to handler, with the
/// query parameters each one takes. Filled once, then read from any thread.
class RouteTable final {
public:
    using Handler = std::function<void(const ApiRequest&, ApiResponse&)>;

    struct Route {
        std::string method;
        /// The path, or with a trailing '*' every path that starts with what precedes it.
        std::string pattern;
        std::vector<std::string> queryParameters;
        /// True when the handler may block on the store; others run on the I/O threads.
        bool usesStore = true;
        Handler handler;
    };

    /// What a request's method and path find.
    struct Match {
        const Route* route = nullptr;  ///< null when nothing answers
        int refusal = 0;               ///< 404 or 405 when there is no route
        std::string allow;             ///< the methods the path takes, for 405
        std::string rest;              ///< what follows a prefix route's prefix
    };

    void add(Route route) { routes_.push_back(std::move(route)); }

    /// The route of a method and path; HEAD finds the GET route.
    Match find(std::string_view method, std::string_view path) const;

    /// The route's pattern a metric counts a path under: "other" when no route has it.
    static std::string_view metricName(const Match& match);

private:
    std::vector<Route> routes_;
};

}  // namespace leap::cloud
