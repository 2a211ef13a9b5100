#include "platform/render/texture.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <utility>

namespace leap {

namespace {

std::atomic<std::uint64_t> gNextTextureId = 1;

constexpr int kCheckerCells = 8;

}  // namespace

Texture::Texture(int width, int height, std::vector<Rgba8> pixels)
    : width_(width), height_(height), id_(gNextTextureId++), pixels_(std::move(pixels)) {
    assert(width > 0 && height > 0);
    assert(pixels_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    opaque_ = std::ranges::all_of(pixels_, [](Rgba8 texel) { return texel.a == 255; });
}

std::shared_ptr<const Texture> Texture::dummy(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    int cell = std::max(std::max(width, height) / kCheckerCells, 1);
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            pixels[static_cast<std::size_t>(y * width + x)] =
                magenta ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255};
        }
    }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

Rgba8 Texture::pixel(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

}  // namespace leap
