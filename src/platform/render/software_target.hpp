#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/pixel_box.hpp"
#include "platform/render/render_target.hpp"
#include "platform/render/rgba8.hpp"
#include "platform/render/shown_size_art.hpp"
#include "platform/render/texture_filter.hpp"

namespace leap {

/// An offscreen RGBA8 framebuffer (straight alpha) that draws lists on the CPU: used by the
/// headless driver, for screenshots and in tests. Starts transparent black.
class SoftwareTarget final : public RenderTarget {
public:
    /// Sizes in pixels, at least 1 each.
    SoftwareTarget(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }
    void clear(Color color) override;
    void execute(const DrawList& list) override;

    /// Sampling of scaled or turned textures (bilinear by default).
    void setFilter(TextureFilter filter) { filter_ = filter; }
    /// The pixel at (x, y); transparent black outside the framebuffer.
    Rgba8 pixel(int x, int y) const;
    const std::vector<Rgba8>& pixels() const;
    /// Writes the framebuffer as a PNG; logs "render: ..." and returns false on failure.
    bool savePng(const std::string& path) const;

private:
    int width_ = 1;
    int height_ = 1;
    TextureFilter filter_ = TextureFilter::Bilinear;
    // Fills the pixels with the colour of a clear that was put off in case the next list
    // hides it.
    void settleClear() const;

    mutable std::vector<Rgba8> pixels_;
    mutable std::optional<Rgba8> pendingClear_;
    std::vector<PixelBox> clips_;
    ShownSizeArt shownSizeArt_;
};

}  // namespace leap
