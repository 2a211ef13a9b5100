/*
 * Turns each analytics event into one line of JSON and appends it to a log file that is swapped
 * out at a size cap. The constructor opens the file and takes its present size as the starting
 * byte count. For each event, send builds the line in line_, compares its length plus that count
 * with the cap, rotates if needed, then writes and flushes. The helpers above the class methods
 * append to a caller's string and do the JSON escaping and UTF-8 checking by hand. The byte count
 * and the stream are shared state: both send and rotate must leave them matching the file on disk.
 */
#include "platform/services/json_lines_analytics_sink.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

template <class Integer>
void appendNumber(std::string& out, Integer number) {
    // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
    // room and its error code needs no check.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

// How a UTF-8 sequence starting with `lead` goes on: its length and the range its second
// byte must be in (which rules out overlong forms, surrogates and code points past
// U+10FFFF). A length of 0 is a byte no sequence starts with.
struct SequenceStart {
    int length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

// Lead bytes 0x80 to 0xC1 and those above 0xF4 fall through to the last return, with length 0.
// 0xC0 and 0xC1 are among them because they could only start overlong forms of ASCII.
SequenceStart sequenceStart(unsigned char lead) {
    if (lead < 0x80) {
        return {1};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    // Must be tested before the wider 0xE1 to 0xEF range, which contains it. ED A0 80 would be the
    // surrogate U+D800, so the second byte stops at 0x9F.
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4};
    }
    // F4 90 80 80 would be U+110000, one past the last code point, hence the limit of 0x8F.
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {};
}

void appendEscapedAscii(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (byte < 0x20) {
        constexpr std::string_view kHex = "0123456789abcdef";
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
        return;
    }
    out += static_cast<char>(byte);
}

// A JSON string of `text`. Bytes that are not UTF-8 become U+FFFD, one for each broken
// sequence; a byte that only broke the sequence before it is read again on its own.
void appendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const SequenceStart start = sequenceStart(lead);
        if (start.length == 1) {
            appendEscapedAscii(out, lead);
            ++i;
            continue;
        }
        if (start.length == 0) {
            out += kReplacementCharacter;
            ++i;
            continue;
        }
        // Counts the bytes accepted so far, the lead included. For E2 82 41 the loop stops at 2,
        // one U+FFFD is written, and the 41 is read next as a plain "A".
        std::size_t length = 1;
        bool broken = false;
        while (length < static_cast<std::size_t>(start.length)) {
            if (i + length >= text.size()) {
                broken = true;
                break;
            }
            const auto next = static_cast<unsigned char>(text[i + length]);
            // Only the second byte has a range that depends on the lead; later ones may be
            // anything from 0x80 to 0xBF.
            const unsigned char low = length == 1 ? start.secondLow : 0x80;
            const unsigned char high = length == 1 ? start.secondHigh : 0xBF;
            if (next < low || next > high) {
                broken = true;
                break;
            }
            ++length;
        }
        if (broken) {
            out += kReplacementCharacter;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    out += '"';
}

void appendValue(std::string& out, const std::variant<std::int64_t, std::string>& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        appendNumber(out, *number);
    } else {
        appendString(out, std::get<std::string>(value));
    }
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::shared_ptr<const Clock> clock,
                                               const std::filesystem::path& directory,
                                               std::string_view fileName,
                                               std::uintmax_t maxFileBytes)
    : clock_(std::move(clock)),
      path_(directory / fileName),
      olderPath_(directory / (std::string(fileName) + ".1")),
      maxFileBytes_(maxFileBytes) {
    std::error_code error;
    // A failure here is not reported by itself; it shows when the open below fails.
    std::filesystem::create_directories(directory, error);
    out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_.is_open()) {
        failing_ = true;
        logError("analytics: cannot open " + path_.string() + "; events are dropped");
    }
    const std::uintmax_t existing = std::filesystem::file_size(path_, error);
    // On error file_size returns the largest value of its type, which must not be taken for a real
    // size.
    fileBytes_ = error ? 0 : existing;
    line_.reserve(kLineReserve);
}

void JsonLinesAnalyticsSink::send(const AnalyticsEvent& event) {
    if (!out_.is_open()) {
        return;
    }
    formatLine(event);
    // A line longer than the cap on its own still gets a file of its own, whole.
    if (fileBytes_ > 0 && fileBytes_ + line_.size() > maxFileBytes_) {
        rotate();
        if (!out_.is_open()) {
            return;
        }
    }
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    // Pushes the line out of the stream's buffer, so that a write error shows in the check below
    // and not at some later event.
    out_.flush();
    if (!out_) {
        // Logs only the first of a run of failures; a successful write resets the flag, so a new
        // run is logged again.
        if (!failing_) {
            logError("analytics: cannot write to " + path_.string() + "; events are dropped");
        }
        failing_ = true;
        // Without this the error state would stay set and every later write would fail at once.
        out_.clear();
        // Part of the line may have reached the file.
        std::error_code error;
        const std::uintmax_t written = std::filesystem::file_size(path_, error);
        fileBytes_ = error ? fileBytes_ : written;
        return;
    }
    fileBytes_ += line_.size();
    failing_ = false;
}

void JsonLinesAnalyticsSink::rotate() {
    // Closed before the rename because some platforms, Windows among them, refuse to move a file
    // that is open.
    out_.close();
    std::error_code error;
    std::filesystem::rename(path_, olderPath_, error);
    const bool moved = !error;
    if (!moved && !rotationFailing_) {
        logError("analytics: cannot move " + path_.string() + " to " + olderPath_.string() + ": " +
                 error.message() + "; the file grows on");
    }
    rotationFailing_ = !moved;
    // After a failed move the count stays as it was, so the next line that does not fit tries the
    // move again.
    if (moved) {
        fileBytes_ = 0;
    }
    // Truncates only when the old lines are safely in the other file; otherwise appending keeps
    // them.
    out_.open(path_, std::ios::out | (moved ? std::ios::trunc : std::ios::app) | std::ios::binary);
    if (!out_.is_open()) {
        logError("analytics: cannot open " + path_.string() + "; events are dropped");
    }
}

void JsonLinesAnalyticsSink::formatLine(const AnalyticsEvent& event) {
    line_.clear();
    // The ticks are quoted because readers that hold JSON numbers as doubles lose digits above
    // 2^53.
    line_ += R"({"ticks":")";
    appendNumber(line_, clock_->nowTicks());
    line_ += R"(","kind":)";
    appendString(line_, event.kind);
    line_ += ",\"fields\":{";
    // Like a JSON object filled in order: a name given twice keeps its first place and
    // takes its last value.
    bool first = true;
    const auto& fields = event.fields;
    // Compares names pairwise, which needs no extra container. Fields a=1, b=2, a=3 give
    // {"a":3,"b":2}: the first a looks ahead to its last value, and the second is skipped.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        bool seenBefore = false;
        for (std::size_t earlier = 0; earlier < i && !seenBefore; ++earlier) {
            seenBefore = fields[earlier].name == fields[i].name;
        }
        if (seenBefore) {
            continue;
        }
        std::size_t last = i;
        for (std::size_t later = i + 1; later < fields.size(); ++later) {
            if (fields[later].name == fields[i].name) {
                last = later;
            }
        }
        if (!first) {
            line_ += ',';
        }
        first = false;
        appendString(line_, fields[i].name);
        line_ += ':';
        appendValue(line_, fields[last].value);
    }
    line_ += "}}\n";
}

}  // namespace leap
