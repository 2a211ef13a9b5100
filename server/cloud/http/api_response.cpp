/*
 * Finds headers by name without regard to case. Setting "content-type" after "Content-Type"
 * replaces the value but keeps the first spelling and place.
 */
#include "cloud/http/api_response.hpp"

#include <strings.h>

namespace leap::cloud {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    // The length test also bounds the comparison, as a string_view need not end in a NUL.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

void ApiResponse::setHeader(std::string_view name, std::string value) {
    for (auto& [key, existing] : headers) {
        if (sameName(key, name)) {
            existing = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::string(name), std::move(value));
}

std::string ApiResponse::headerValue(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (sameName(key, name)) {
            return value;
        }
    }
    return {};
}

}  // namespace leap::cloud
