#include "cloud/tree/display_name.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <vector>

namespace leap::cloud {

namespace {

/// The UTF-16 text of strict UTF-8 (no overlong forms, no surrogates); nothing when the
/// bytes are not UTF-8.
std::optional<icu::UnicodeString> fromUtf8(std::string_view text) {
    std::vector<UChar> units(text.size() + 1);
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(units.data(), static_cast<std::int32_t>(units.size()), &length, text.data(),
                  static_cast<std::int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return icu::UnicodeString(units.data(), length);
}

/// Characters that draw nothing, reorder the text around them or break its line: one of
/// them inside a name could make it pass for another player's.
bool isHidden(UChar32 c) {
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR ||
           category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 ||
           u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) != 0;
}

/// A character that shows a mark of its own: not white space, not a combining mark
/// alone. U+2800 is a letter-like symbol whose glyph is empty by definition.
bool isVisible(UChar32 c) {
    if (u_isUWhiteSpace(c) != 0 || u_isgraph(c) == 0 || c == 0x2800) {
        return false;
    }
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category != U_NON_SPACING_MARK && category != U_ENCLOSING_MARK;
}

DisplayNameCheck refused(std::string problem) {
    return {{}, std::move(problem)};
}

}  // namespace

DisplayNameCheck checkDisplayName(std::string_view name) {
    const std::string tooLong =
        "display name is longer than " + std::to_string(kMaxDisplayNameCharacters) + " characters";
    // Far more bytes than any name of the longest length takes, even before composition.
    if (name.size() > 64 * kMaxDisplayNameCharacters) {
        return refused(tooLong);
    }
    const auto text = fromUtf8(name);
    if (!text) {
        return refused("display name is not valid UTF-8");
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    const icu::UnicodeString normal = U_SUCCESS(status) ? nfc->normalize(*text, status) : *text;
    if (U_FAILURE(status)) {
        return refused("display name cannot be normalised");
    }
    const std::int32_t characters = normal.countChar32();
    if (characters == 0) {
        return refused("display name is empty");
    }
    if (static_cast<std::size_t>(characters) > kMaxDisplayNameCharacters) {
        return refused(tooLong);
    }
    bool visible = false;
    for (std::int32_t i = 0; i < normal.length(); i = normal.moveIndex32(i, 1)) {
        const UChar32 c = normal.char32At(i);
        if (isHidden(c)) {
            return refused(
                "display name contains a control, invisible or direction-changing "
                "character");
        }
        visible = visible || isVisible(c);
    }
    if (!visible) {
        return refused("display name shows no visible character");
    }
    if (u_isUWhiteSpace(normal.char32At(0)) != 0 ||
        u_isUWhiteSpace(normal.char32At(normal.length() - 1)) != 0) {
        return refused("display name starts or ends with a space");
    }
    DisplayNameCheck accepted;
    normal.toUTF8String(accepted.name);
    return accepted;
}

std::optional<std::string> displayNameProblem(std::string_view name) {
    DisplayNameCheck check = checkDisplayName(name);
    return check.ok() ? std::nullopt : std::optional(std::move(check.problem));
}

}  // namespace leap::cloud
