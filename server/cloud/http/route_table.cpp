#include "cloud/http/route_table.hpp"

namespace leap::cloud {

namespace {

/// True when `path` is what the pattern names; `rest` takes what a prefix leaves over.
bool covers(const std::string& pattern, std::string_view path, std::string& rest) {
    if (!pattern.ends_with('*')) {
        return path == pattern;
    }
    const std::string_view prefix = std::string_view(pattern).substr(0, pattern.size() - 1);
    if (!path.starts_with(prefix)) {
        return false;
    }
    rest = std::string(path.substr(prefix.size()));
    return true;
}

}  // namespace

RouteTable::Match RouteTable::find(std::string_view method, std::string_view path) const {
    Match match;
    match.refusal = 404;
    // HEAD is GET without the body.
    const std::string_view asked = method == "HEAD" ? std::string_view("GET") : method;
    for (const Route& route : routes_) {
        std::string rest;
        if (!covers(route.pattern, path, rest)) {
            continue;
        }
        if (route.method == asked) {
            match.route = &route;
            match.refusal = 0;
            match.rest = std::move(rest);
            return match;
        }
        match.refusal = 405;
        match.allow += (match.allow.empty() ? "" : ", ") + route.method;
        if (route.method == "GET") {
            match.allow += ", HEAD";
        }
    }
    return match;
}

std::string_view RouteTable::metricName(const Match& match) {
    return match.route ? std::string_view(match.route->pattern) : std::string_view("other");
}

}  // namespace leap::cloud
