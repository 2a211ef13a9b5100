/*
 * Turns a parsed JSON object into checked values in the caller's variables. A typed read asks
 * `take` for its field, which also notes the key as known, then tests type and range and assigns
 * the destination last, so a refused value leaves it as it was. Nested objects and list entries
 * become sections of their own that share one error text, so a failure deep inside stops the outer
 * reads too. `rejectUnknown` compares the object with the noted keys and therefore has to come
 * after the reads.
 */
#include "core/content_section.hpp"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace leap {
namespace {

using nlohmann::json;

// Stream formatting keeps the bounds in messages short: 0.5 prints as "0.5", where
// `std::to_string` would print "0.500000".
std::string describe(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The type test has to come first, since `get` throws on a text or an object. A value written as
// 3.0 is a floating-point number to the JSON library and is refused even though it is whole.
bool isWholeWithin(const json& value, std::int64_t low, std::int64_t high) {
    return value.is_number_integer() && value.get<std::int64_t>() >= low &&
           value.get<std::int64_t>() <= high;
}

}  // namespace

ContentSection::ContentSection(const json& object, std::string path, std::string& error,
                               MissingFields missing)
    : object_(object), path_(std::move(path)), error_(error), missing_(missing) {
    if (!object_.is_object()) {
        fail((path_.empty() ? "the file" : path_) + " must be an object");
    }
}

void ContentSection::number(std::string_view key, float& out, float low, float high) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_number()) {
        fail(name(key) + " must be a number");
        return;
    }
    const double read = value->get<double>();
    // NaN compares false with both bounds, so it needs the `isfinite` test. The comparison is made
    // in double, before narrowing, so a value just past a bound is not rounded onto it and
    // accepted.
    if (!std::isfinite(read) || read < low || read > high) {
        fail(name(key) + " must be from " + describe(low) + " to " + describe(high));
        return;
    }
    out = static_cast<float>(read);
}

void ContentSection::whole(std::string_view key, int& out, int low, int high) {
    // Starts the 64-bit overload from the current value: a missing or refused field comes back
    // unchanged, and an accepted one lies between two ints, so the cast back loses nothing.
    std::int64_t read = out;
    whole(key, read, low, high);
    out = static_cast<int>(read);
}

void ContentSection::whole(std::string_view key, std::int64_t& out, std::int64_t low,
                           std::int64_t high) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    if (!isWholeWithin(*value, low, high)) {
        fail(name(key) + " must be a whole number from " + std::to_string(low) + " to " +
             std::to_string(high));
        return;
    }
    out = value->get<std::int64_t>();
}

void ContentSection::wholeNumbers(std::string_view key, std::vector<int>& out, int low, int high,
                                  std::size_t maxLength) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_array() || value->empty() || value->size() > maxLength) {
        fail(name(key) + " must be a list of 1 to " + std::to_string(maxLength) + " whole numbers");
        return;
    }
    // Entries collect in a local list, so a bad one at index 2 leaves `out` whole instead of half
    // replaced.
    std::vector<int> read;
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& entry = (*value)[i];
        if (!isWholeWithin(entry, low, high)) {
            fail(name(key) + "[" + std::to_string(i) + "] must be a whole number from " +
                 std::to_string(low) + " to " + std::to_string(high));
            return;
        }
        read.push_back(entry.get<int>());
    }
    out = std::move(read);
}

void ContentSection::point(std::string_view key, Vec3& out, float limit) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    // The size is tested before the entries are indexed, because indexing a constant JSON array
    // past its end is undefined.
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
        !(*value)[1].is_number()) {
        fail(name(key) + " must be a pair of numbers [x, y]");
        return;
    }
    const double x = (*value)[0].get<double>();
    const double y = (*value)[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit || std::fabs(y) > limit) {
        fail(name(key) + " must lie within " + describe(limit) + " of the origin");
        return;
    }
    out = {static_cast<float>(x), static_cast<float>(y), out.z};
}

void ContentSection::address(std::string_view key, std::string& out) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    // A value that is not a text becomes an empty one here, so the prefix test refuses it as well.
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    if (!text.starts_with("https://") && !text.starts_with("http://")) {
        fail(name(key) + " must be an http or https address");
        return;
    }
    if (text.find_first_of(" \t\r\n") != std::string::npos) {
        fail(name(key) + " must not contain spaces");
        return;
    }
    out = text;
}

void ContentSection::choice(std::string_view key, std::size_t& out,
                            std::initializer_list<std::string_view> allowed) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    std::size_t index = 0;
    for (const std::string_view option : allowed) {
        if (text == option) {
            out = index;
            return;
        }
        ++index;
    }
    std::string options;
    for (const std::string_view option : allowed) {
        options += (options.empty() ? "" : ", ") + std::string(option);
    }
    fail(name(key) + " must be one of " + options);
}

void ContentSection::optionalSeconds(std::string_view key, std::optional<float>& out, float high) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    // JSON null is a present value, unlike a missing field, so it clears `out` even where missing
    // fields keep theirs. -1 clears it too, while 0 goes on to the range test.
    if (value->is_null() || (value->is_number() && value->get<double>() < 0.0)) {
        out.reset();
        return;
    }
    if (!value->is_number() || !std::isfinite(value->get<double>()) ||
        value->get<double>() > high) {
        fail(name(key) + " must be null (never) or a number of seconds up to " + describe(high));
        return;
    }
    out = static_cast<float>(value->get<double>());
}

void ContentSection::text(std::string_view key, std::string& out, std::size_t maxLength) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    const std::string read = value->is_string() ? value->get<std::string>() : std::string();
    if (read.empty() || read.size() > maxLength) {
        fail(name(key) + " must be a text of 1 to " + std::to_string(maxLength) + " characters");
        return;
    }
    out = read;
}

void ContentSection::flag(std::string_view key, bool& out) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    if (!value->is_boolean()) {
        fail(name(key) + " must be true or false");
        return;
    }
    out = value->get<bool>();
}

void ContentSection::texts(std::string_view key, std::vector<std::string>& out, std::size_t count) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    std::vector<std::string> read;
    if (value->is_array() && value->size() == count) {
        for (const json& entry : *value) {
            if (entry.is_string() && !entry.get<std::string>().empty()) {
                read.push_back(entry.get<std::string>());
            }
        }
    }
    // With a count of 3, a value of the wrong type or length gives 0 texts and one empty entry
    // gives 2, so this one comparison refuses them all.
    if (read.size() != count) {
        fail(name(key) + " must be a list of " + std::to_string(count) + " texts");
        return;
    }
    out = std::move(read);
}

void ContentSection::section(std::string_view key,
                             const std::function<void(ContentSection&)>& read) {
    const json* value = take(key);
    if (value == nullptr) {
        return;
    }
    // The inner section extends the path and takes over the error text and the missing-field rule.
    // If the value is not an object, it is failed from the start and `read` is not called.
    ContentSection inner(*value, name(key), error_, missing_);
    if (!inner.failed()) {
        read(inner);
    }
    inner.rejectUnknown();
}

bool ContentSection::eachEntry(std::string_view key, std::size_t maxLength,
                               const std::function<void(ContentSection&)>& read) {
    const json* value = take(key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_array() || value->empty() || value->size() > maxLength) {
        fail(name(key) + " must be a list of 1 to " + std::to_string(maxLength) + " entries");
        return false;
    }
    // Stops at the first failed entry. The result is still true then, since it only says that a
    // list was there; `list` checks `failed` as well before it replaces anything.
    for (std::size_t i = 0; i < value->size() && !failed(); ++i) {
        ContentSection entry((*value)[i], name(key) + "[" + std::to_string(i) + "]", error_,
                             missing_);
        if (!entry.failed()) {
            read(entry);
        }
        entry.rejectUnknown();
    }
    return true;
}

void ContentSection::require(bool ok, const std::string& message) {
    if (!ok) {
        fail((path_.empty() ? "" : path_ + " ") + message);
    }
}

// Looks at this object's own fields only. `section` and `eachEntry` call it for nested objects,
// while for an outermost section the caller has to, after its last read.
void ContentSection::rejectUnknown() {
    if (failed() || !object_.is_object()) {
        return;
    }
    for (const auto& [key, value] : object_.items()) {
        bool known = false;
        for (const std::string& seen : seen_) {
            known = known || seen == key;
        }
        if (!known) {
            fail("unknown field " + name(key));
            return;
        }
    }
}

// A null result tells the caller to return without touching its destination, whether an earlier
// read failed or the field is absent; absence becomes an error only under `Refuse`.
const json* ContentSection::take(std::string_view key) {
    if (failed() || !object_.is_object()) {
        return nullptr;
    }
    seen_.emplace_back(key);
    const auto found = object_.find(std::string(key));
    if (found != object_.end()) {
        return &*found;
    }
    if (missing_ == MissingFields::Refuse) {
        fail(name(key) + " is missing");
    }
    return nullptr;
}

std::string ContentSection::name(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void ContentSection::fail(const std::string& message) {
    // Later messages are dropped so that the first problem stays visible. The prefix also keeps
    // the text non-empty, which is what `failed` tests.
    if (error_.empty()) {
        error_ = "content: " + message;
    }
}

}  // namespace leap
