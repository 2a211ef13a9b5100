/*
 * Holds pixels either given at construction or made on first use by a callback. Everything that
 * reads texels goes through pixels(), which fills the mutable buffer and works out opacity along
 * with it, so const calls can still change state. Releasing empties the buffer, and the next read
 * runs the callback again under the same id.
 */
#include "platform/render/texture.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <string>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {

namespace {

std::atomic<std::uint64_t> gNextTextureId = 1;

constexpr int kCheckerCells = 8;

}  // namespace

Texture::Texture(int width, int height, std::vector<Rgba8> pixels, Remake remake)
    : width_(width),
      height_(height),
      id_(gNextTextureId++),
      pixels_(std::move(pixels)),
      remake_(std::move(remake)) {
    assert(width > 0 && height > 0);
    assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    opaque_ = std::ranges::all_of(pixels_, [](Rgba8 texel) { return texel.a == 255; });
}

Texture::Texture(int width, int height, Remake make)
    : width_(width), height_(height), id_(gNextTextureId++), remake_(std::move(make)) {
    // No pixels are made yet, and opaque_ stays false until pixels() has run.
    assert(width > 0 && height > 0 && remake_);
}

std::shared_ptr<const Texture> Texture::dummy(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The longer side sets the cell, at least 1 pixel: 64x32 gives 8-pixel cells, 8 across and 4
    // down.
    int cell = std::max(std::max(width, height) / kCheckerCells, 1);
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] =
                magenta ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255};
        }
    }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

std::span<const Rgba8> Texture::pixels() const {
    if (pixels_.empty()) {
        pixels_ = remake_();
        const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        // A callback that returns the wrong number of texels, none included, gets the checker at
        // this texture's size, so callers can index width * height texels either way.
        if (pixels_.size() != count) {
            logError("art: a " + std::to_string(width_) + "x" + std::to_string(height_) +
                     " picture could not be drawn; showing the stand-in");
            pixels_ = dummy(width_, height_)->pixels_;
        }
        opaque_ = std::ranges::all_of(pixels_, [](Rgba8 texel) { return texel.a == 255; });
    }
    return pixels_;
}

bool Texture::opaque() const {
    // Called for its effect: it makes missing pixels and sets opaque_.
    pixels();
    return opaque_;
}

Rgba8 Texture::pixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x)];
}

void Texture::releasePixels() const {
    if (remake_) {
        // Assigning a new vector gives the memory back, where clear() would keep the capacity.
        // Spans handed out by pixels() are invalid afterwards.
        pixels_ = std::vector<Rgba8>();
    }
}

}  // namespace leap
