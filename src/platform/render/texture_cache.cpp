/*
 * Answers a request from the map or loads the file by its ending, then stores whatever came out. A
 * failed load is stored as a checker too, so the file is not tried again until the cache is
 * cleared.
 */
#include "platform/render/texture_cache.hpp"

#include <algorithm>
#include <cctype>

#include "platform/render/png_file.hpp"
#include "platform/render/svg_file.hpp"

namespace leap {

namespace {

constexpr int kDummySidePixels = 64;

bool isSvg(const std::string& path) {
    static constexpr std::string_view kEnding = ".svg";
    if (path.size() < kEnding.size()) {
        return false;
    }
    // Only the path is lowercased, so "A.SVG" matches. The cast matters because tolower is
    // undefined for negative char values.
    return std::equal(
        kEnding.begin(), kEnding.end(), path.end() - kEnding.size(),
        [](char e, char c) { return e == std::tolower(static_cast<unsigned char>(c)); });
}

// The asked side, else the other asked side (square), else a default; absurd asks get the
// default so a bad size cannot allocate gigabytes.
int dummySide(int side, int other) {
    auto usable = [](int v) { return v > 0 && v <= kMaxSvgPixels; };
    if (usable(side)) {
        return side;
    }
    return usable(other) ? other : kDummySidePixels;
}

}  // namespace

std::shared_ptr<const Texture> TextureCache::get(const std::string& path, int width, int height,
                                                 SvgFit fit) {
    bool svg = isSvg(path);
    // A PNG has one entry whatever size is asked.
    auto key = svg ? std::make_tuple(path, width, height, fit)
                   : std::make_tuple(path, 0, 0, SvgFit::Contain);
    auto found = textures_.find(key);
    if (found != textures_.end()) {
        return found->second;
    }
    std::shared_ptr<const Texture> texture =
        svg ? loadSvg(path, width, height, fit) : loadPng(path);
    if (texture == nullptr) {
        // Asking 200x0 gives a 200x200 checker, and 9000x0 gives 64x64.
        texture = Texture::dummy(dummySide(width, height), dummySide(height, width));
    }
    textures_.emplace(std::move(key), texture);
    return texture;
}

}  // namespace leap
