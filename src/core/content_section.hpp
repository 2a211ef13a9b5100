#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.hpp"

namespace leap {

/// What a read does with a field the object leaves out.
enum class MissingFields {
    Keep,    ///< the destination keeps the value it had
    Refuse,  ///< the read fails, naming the field
};

/// Reads one JSON object of the content file, field by field, into the caller's structs.
/// Each read names its field and checks type and range; the first problem is written to
/// the shared error text as "content: <field path> ..." and every later read does nothing.
/// A field the object holds that no read asked for is reported by `rejectUnknown`.
/// The object must outlive the section; sections are used on one thread.
class ContentSection final {
public:
    /// Reads `object` (which must be a JSON object), found at `path` ("" for the file);
    /// problems go to `error`, which must outlive the section.
    ContentSection(const nlohmann::json& object, std::string path, std::string& error,
                   MissingFields missing);

    /// True once this read, or any other on the same error text, has failed.
    bool failed() const { return !error_.empty(); }

    /// A number from `low` to `high`.
    void number(std::string_view key, float& out, float low, float high);
    /// A whole number from `low` to `high`.
    void whole(std::string_view key, int& out, int low, int high);
    void whole(std::string_view key, std::int64_t& out, std::int64_t low, std::int64_t high);
    /// A list of 1 to `maxLength` whole numbers, each from `low` to `high`.
    void wholeNumbers(std::string_view key, std::vector<int>& out, int low, int high,
                      std::size_t maxLength);
    /// A pair [x, y], each within `limit` of 0; `out.z` is kept.
    void point(std::string_view key, Vec3& out, float limit);
    /// An http or https address without blanks.
    void address(std::string_view key, std::string& out);
    /// One of `allowed`; its index goes to `out`.
    void choice(std::string_view key, std::size_t& out,
                std::initializer_list<std::string_view> allowed);
    /// Seconds up to `high`; null or a negative number is "never" (empty).
    void optionalSeconds(std::string_view key, std::optional<float>& out, float high);
    /// A text of 1 to `maxLength` bytes.
    void text(std::string_view key, std::string& out, std::size_t maxLength);
    /// true or false.
    void flag(std::string_view key, bool& out);
    /// Exactly `count` texts, none empty.
    void texts(std::string_view key, std::vector<std::string>& out, std::size_t count);

    /// A nested object, read by `read`; its unknown fields are refused.
    void section(std::string_view key, const std::function<void(ContentSection&)>& read);

    /// A list of 1 to `maxLength` objects, each read into a fresh `T` by `read`. The list
    /// replaces `out` only when it is there and every entry was read.
    template <class T, class Read>
    void list(std::string_view key, std::vector<T>& out, std::size_t maxLength, Read read) {
        std::vector<T> entries;
        const bool present = eachEntry(key, maxLength, [&entries, &read](ContentSection& entry) {
            read(entry, entries.emplace_back());
        });
        if (present && !failed()) {
            out = std::move(entries);
        }
    }

    /// Fails with `message` about this object unless `ok`.
    void require(bool ok, const std::string& message);
    /// Fails when the object holds a field no read asked for.
    void rejectUnknown();

private:
    const nlohmann::json* take(std::string_view key);
    bool eachEntry(std::string_view key, std::size_t maxLength,
                   const std::function<void(ContentSection&)>& read);
    std::string name(std::string_view key) const;
    void fail(const std::string& message);

    const nlohmann::json& object_;
    std::string path_;
    std::string& error_;
    MissingFields missing_;
    std::vector<std::string> seen_;
};

}  // namespace leap
