#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/rgba8.hpp"

namespace leap {

/// An immutable RGBA8 image (straight alpha, rows top to bottom). Shared by
/// std::shared_ptr; its id is unique for the process, so backends may cache uploads by it.
/// A texture made from a file may be drawn only when its pixels are first asked for, can
/// let them go once a backend holds its own copy (a window's renderer), and makes them
/// again from the file when next asked. Used on one thread at a time.
class Texture final {
public:
    /// Makes the pixels again: width * height of them, or none when it cannot.
    using Remake = std::function<std::vector<Rgba8>()>;

    /// Takes `pixels` (width * height of them, row by row). Sizes must be positive.
    /// `remake`, when given, lets `releasePixels` drop them.
    Texture(int width, int height, std::vector<Rgba8> pixels, Remake remake = {});
    /// A texture whose pixels `make` makes when they are first asked for.
    Texture(int width, int height, Remake make);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A magenta and black checker, the visible stand-in for art that failed to load.
    static std::shared_ptr<const Texture> dummy(int width = 64, int height = 64);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    /// True when every texel is fully opaque (makes the pixels when they are not there).
    bool opaque() const;
    /// The pixels, made again first when they were released.
    std::span<const Rgba8> pixels() const;
    /// The texel at (x, y); both must be inside the image.
    Rgba8 pixel(int x, int y) const;
    /// Frees the pixels when they can be made again; a texture without a remake keeps them.
    void releasePixels() const;
    /// False while the pixels are released.
    bool holdsPixels() const { return !pixels_.empty(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = 0;
    mutable std::vector<Rgba8> pixels_;
    Remake remake_;
    mutable bool opaque_ = false;
};

}  // namespace leap
