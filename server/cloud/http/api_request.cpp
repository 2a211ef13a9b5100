/*
 * Looks up headers and parameters and undoes percent-encoding. The two decoders differ on purpose:
 * a bad escape in a query fails the whole parse, while in a path it is kept as text, and '+'
 * becomes a space only in queries.
 */
#include "cloud/http/api_request.hpp"

#include <strings.h>

namespace leap::cloud {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c != '%') {
            decoded += c;
        } else {
            // Both digits must lie inside the text: "%2F" passes with i = 0 and size 3, "%2" does
            // not.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

}  // namespace

std::string decodePath(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A -1 in high carries over to low, so one test covers a plain character, a cut-off escape
        // and a bad digit. "a%2" comes out unchanged, "a%2F" as "a/".
        const int high = path[i] == '%' && i + 2 < path.size() ? hexDigit(path[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(path[i + 2]) : -1;
        if (low < 0) {
            decoded += path[i];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

std::optional<std::string> ApiRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // Lengths are compared first, since strncasecmp() alone would accept a longer key that
        // starts with the name.
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ApiRequest::param(std::string_view name) const {
    for (const auto& [key, value] : query) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<std::pair<std::string, std::string>>> parseQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        // Pairs are split before decoding, so an escaped "%26" stays inside its value.
        const std::string_view item = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (item.empty()) {
            continue;
        }
        const std::size_t equals = item.find('=');
        auto key = decode(item.substr(0, equals));
        // A missing '=' gives an empty value, and the first '=' splits: "a" is ("a", ""), "a=1=2"
        // is ("a", "1=2").
        auto value =
            decode(equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1));
        if (!key || !value) {
            return std::nullopt;
        }
        pairs.emplace_back(std::move(*key), std::move(*value));
    }
    return pairs;
}

}  // namespace leap::cloud
