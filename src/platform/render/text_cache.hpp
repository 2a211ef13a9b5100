#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/font.hpp"
#include "platform/render/text_style.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// Rasterized texts by (text, font, size, colour, wrap width, alignment), so a label is
/// rasterized again only when one of them changes. Fonts are opened once per path. Keeps
/// at most `capacity` texts, dropping the least recently asked; a dropped texture stays
/// valid for whoever still holds it. A hit does not allocate. Not thread-safe.
class TextCache final {
public:
    explicit TextCache(std::size_t capacity = 512)
        : capacity_(std::max<std::size_t>(capacity, 1)) {}

    /// The image of `text` in the font file at `fontPath`. Never null (see Font::render).
    std::shared_ptr<const Texture> get(std::string_view fontPath, std::string_view text,
                                       const TextStyle& style);

    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }
    /// Hits over all requests; 0 before the first.
    double hitRate() const;
    std::size_t size() const { return entries_.size(); }
    /// Drops every text (fonts stay open) and zeroes the counters.
    void clear();

private:
    struct Key {
        std::string_view text;
        std::string_view font;
        int pixelSize = 0;
        Rgba8 color;
        int wrapWidth = 0;
        TextAlign align = TextAlign::Left;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // The key's views point into the entry's own strings.
    struct Entry {
        std::unique_ptr<std::string> text;
        std::unique_ptr<std::string> font;
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastUse = 0;
    };

    Font& font(std::string_view path);
    void evictOldest();

    std::size_t capacity_ = 512;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace leap
