/*
 * Decides whether a text may serve as a display name and answers the first reason against it. The
 * bytes are decoded to code points once, and the later checks work on those, so length and
 * character classes do not depend on how many bytes a character takes. Decoding has to come first,
 * and the empty check has to precede the look at the first and last character.
 */
#include "cloud/tree/display_name.hpp"

#include <cstdint>
#include <vector>

namespace leap::cloud {

namespace {

/// Decodes strict UTF-8 (no overlong forms, no surrogates); nothing when it is not UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        int extra = 0;
        char32_t point = 0;
        // The lowest code point that needs this many bytes; anything below it is an overlong form.
        char32_t smallest = 0;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
            smallest = 0x10000;
        } else {
            // A continuation byte in lead position, or a lead of 0xF8 and above, ends up here.
            return std::nullopt;
        }
        // The last continuation byte must lie inside the text: a two-byte lead at index 2 of a
        // 3-byte text gives 3 >= 3 and is refused.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below its minimum of 0x80, so a second spelling of the same
        // character cannot get in.
        if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

// Characters that are invisible or reorder the text around them: a name made of them
// could pass for another player's.
bool isControlOrFormat(char32_t c) {
    // The range 0x200B to 0x200F includes the zero-width joiner, so emoji sequences built with it
    // are refused too.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

bool isSpace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

std::optional<std::string> displayNameProblem(std::string_view name) {
    const auto points = decodeUtf8(name);
    if (!points) {
        return "display name is not valid UTF-8";
    }
    if (points->empty()) {
        return "display name is empty";
    }
    // Counts code points, not bytes: 24 letters of two bytes each fit.
    if (points->size() > kMaxDisplayNameCharacters) {
        return "display name is longer than " + std::to_string(kMaxDisplayNameCharacters) +
               " characters";
    }
    for (const char32_t c : *points) {
        if (isControlOrFormat(c)) {
            return "display name contains a control or invisible character";
        }
    }
    // Only the ends matter; spaces inside a name are allowed.
    if (isSpace(points->front()) || isSpace(points->back())) {
        return "display name starts or ends with a space";
    }
    return std::nullopt;
}

}  // namespace leap::cloud
