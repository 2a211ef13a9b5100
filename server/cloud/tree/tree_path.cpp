/*
 * Splits the text of a path into checked keys and joins keys back into text. Parsing stops at the
 * first rule broken and puts a message for the reader into the result instead of throwing.
 */
#include "cloud/tree/tree_path.hpp"

#include <cstdio>

namespace leap::cloud {

namespace {

// The ranges are spelled out because isalnum() depends on the locale and is undefined for negative
// char values.
bool isKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// Keeps unprintable bytes out of the message: a newline becomes "control character 0x0A", the byte
// 0xC3 "byte 0xC3", while a space is shown as "character ' '".
std::string describeByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", byte);
        return (byte < 0x20 || byte == 0x7F ? "control character " : "byte ") + std::string(code);
    }
    return std::string("character '") + c + "'";
}

}  // namespace

// Keys read before a failure stay in the result, so check ok() before using them.
TreePath TreePath::parse(std::string_view text) {
    TreePath path;
    if (text.empty()) {
        path.error = "path is empty";
        return path;
    }
    if (text.size() > kMaxPathBytes) {
        path.error = "path is longer than " + std::to_string(kMaxPathBytes) + " bytes";
        return path;
    }
    std::size_t start = 0;
    // Equality matters: after "a/" start is 2, the text's size, and one more round finds the empty
    // key.
    while (start <= text.size()) {
        const std::size_t slash = text.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
        const std::string_view key = text.substr(start, end - start);
        if (key.empty()) {
            path.error = "path has an empty key (a leading, trailing or doubled '/')";
            return path;
        }
        if (key == "." || key == "..") {
            path.error = "path key \"" + std::string(key) + "\" is not allowed";
            return path;
        }
        if (key.size() > kMaxKeyBytes) {
            path.error = "path key is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
            return path;
        }
        for (const char c : key) {
            if (!isKeyCharacter(c)) {
                path.error = "path contains " + describeByte(c) + "; keys use A-Z a-z 0-9 _ -";
                return path;
            }
        }
        path.keys.emplace_back(key);
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    return path;
}

// A from at or past the end gives an empty text; from 1 turns users, abc, coins into "abc/coins".
std::string joinKeys(const std::vector<std::string>& keys, std::size_t from) {
    std::string joined;
    for (std::size_t i = from; i < keys.size(); ++i) {
        if (!joined.empty()) {
            joined += '/';
        }
        joined += keys[i];
    }
    return joined;
}

}  // namespace leap::cloud
