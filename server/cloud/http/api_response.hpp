#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace leap::cloud {

/// The answer a route gives: a status, its headers and a body, written to the connection
/// by the HTTP layer (which adds the length, Connection and the request id).
struct ApiResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// Sets a header, replacing one of the same name.
    void setHeader(std::string_view name, std::string value);
    /// The value of a header set before; empty when none.
    std::string headerValue(std::string_view name) const;
};

}  // namespace leap::cloud
