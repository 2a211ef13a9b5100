/*
 * Looks up finished text images and rasterizes one only on a miss. A request ticks the clock,
 * builds a key of borrowed views and either stamps the found entry with the new time or, when the
 * cache is full, first drops the entry with the oldest stamp. New entries own copies of their
 * strings, and fonts live in a separate map that eviction and clearing leave alone.
 */
#include "platform/render/text_cache.hpp"

#include <algorithm>

namespace leap {

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<std::string_view>{}(key.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(key.font));
    mix(static_cast<std::size_t>(key.pixelSize));
    mix((std::size_t{key.color.r} << 24) | (std::size_t{key.color.g} << 16) |
        (std::size_t{key.color.b} << 8) | key.color.a);
    mix(static_cast<std::size_t>(key.wrapWidth));
    mix(static_cast<std::size_t>(key.align));
    return h;
}

std::shared_ptr<const Texture> TextCache::get(std::string_view fontPath, std::string_view text,
                                              const TextStyle& style) {
    ++clock_;
    // A negative wrap width counts as 0 here, so -5 and 0 share one entry.
    Key key{
        text,       fontPath, style.pixelSize, style.color.toRgba8(), std::max(style.wrapWidth, 0),
        style.align};
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        ++hits_;
        found->second.lastUse = clock_;
        return found->second.texture;
    }
    ++misses_;
    if (entries_.size() >= capacity_) {
        evictOldest();
    }
    Entry entry;
    entry.text = std::make_unique<std::string>(text);
    entry.font = std::make_unique<std::string>(fontPath);
    entry.texture = font(fontPath).render(text, style);
    entry.lastUse = clock_;
    // Until here the views borrow the caller's strings, which may die after the call. The copies
    // sit behind unique_ptr, so their addresses hold when the entry is moved into the map.
    key.text = *entry.text;
    key.font = *entry.font;
    std::shared_ptr<const Texture> texture = entry.texture;
    entries_.emplace(key, std::move(entry));
    return texture;
}

double TextCache::hitRate() const {
    std::uint64_t total = hits_ + misses_;
    return total == 0 ? 0.0 : static_cast<double>(hits_) / static_cast<double>(total);
}

void TextCache::clear() {
    entries_.clear();
    hits_ = 0;
    misses_ = 0;
}

Font& TextCache::font(std::string_view path) {
    auto found = fonts_.find(path);
    if (found == fonts_.end()) {
        found = fonts_.emplace(std::string(path), std::make_unique<Font>(std::string(path))).first;
    }
    return *found->second;
}

// Scans every entry, a cost paid only on a miss with a full cache.
void TextCache::evictOldest() {
    auto oldest = std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& l, const auto& r) { return l.second.lastUse < r.second.lastUse; });
    if (oldest != entries_.end()) {
        entries_.erase(oldest);
    }
}

}  // namespace leap
