#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace leap::cloud {

/// One request as the routes see it: parsed, checked against the connection's limits and
/// whole (its body read). Header names compare without case.
struct ApiRequest {
    std::string method;
    /// The path of the target, percent-encoding kept, without the query.
    std::string path;
    /// The query's parameters in their order, decoded.
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The client's address: the peer, or the sender a trusted proxy names.
    std::string client;
    /// What follows a route's prefix (the tree path of /v1/db/<path>).
    std::string routeRest;
    /// The route's pattern, as metrics count it ("other" for none); it lies in the route
    /// table, which outlives every request.
    std::string_view route = "other";
    /// Echoed as X-Request-Id and written in the access log.
    std::string requestId;

    /// The first header of that name.
    std::optional<std::string> header(std::string_view name) const;
    /// The first query parameter of that name.
    std::optional<std::string> param(std::string_view name) const;
};

/// A target's path with its percent escapes decoded; a malformed escape stays as it is.
std::string decodePath(std::string_view path);

/// Splits "a=1&b=%2F" into decoded pairs ('+' is a space). Nothing when an escape is bad.
std::optional<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query);

}  // namespace leap::cloud
