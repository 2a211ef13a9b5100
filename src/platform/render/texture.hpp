#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/rgba8.hpp"

namespace leap {

/// An immutable RGBA8 image (straight alpha, rows top to bottom). Shared by
/// std::shared_ptr; its id is unique for the process, so backends may cache uploads by it.
class Texture final {
public:
    /// Takes `pixels` (width * height of them, row by row). Sizes must be positive.
    Texture(int width, int height, std::vector<Rgba8> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A magenta and black checker, the visible stand-in for art that failed to load.
    static std::shared_ptr<const Texture> dummy(int width = 64, int height = 64);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    /// True when every texel is fully opaque.
    bool opaque() const { return opaque_; }
    std::span<const Rgba8> pixels() const { return pixels_; }
    /// The texel at (x, y); both must be inside the image.
    Rgba8 pixel(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    std::vector<Rgba8> pixels_;
    bool opaque_ = false;
};

}  // namespace leap
