#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/render/draw_command.hpp"
#include "platform/render/pixel_box.hpp"
#include "platform/render/texture.hpp"
#include "platform/render/texture_filter.hpp"

namespace leap {

/// Art drawn scaled (not turned), resampled once at the size it is shown and kept while it
/// stays on screen, so the frames after copy its pixels instead of filtering every one
/// again, to the same pixels. A draw is resampled once it has been seen on two frames
/// running, so art whose size or place animates costs no more than before.
class ShownSizeArt final {
public:
    /// At most this many pixels are kept, across all art.
    explicit ShownSizeArt(std::size_t pixelBudget) : pixelBudget_(pixelBudget) {}

    /// Starts a frame: lets go of art that was not drawn in the frame before.
    void beginFrame();
    /// The same quad drawn from art already at its shown size, one texel per pixel; nothing
    /// when the quad is not worth it, not seen often enough yet, or not wholly inside `clip`
    /// (a clipped quad starts filtering at the clip and rounds a little differently). The
    /// texture it points to lives until the next `beginFrame`.
    std::optional<QuadCommand> atShownSize(const QuadCommand& quad, TextureFilter filter,
                                           const PixelBox& clip);

    std::size_t pixelsHeld() const { return pixelsHeld_; }

private:
    struct Key {
        std::uint64_t texture = 0;
        float sourceX = 0.0f;
        float sourceY = 0.0f;
        float sourceW = 0.0f;
        float sourceH = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        // Where the quad starts: filtering the same art elsewhere can round differently.
        float x = 0.0f;
        float y = 0.0f;
        bool flipX = false;
        bool flipY = false;
        TextureFilter filter = TextureFilter::Bilinear;

        auto tied() const {
            return std::tie(texture, sourceX, sourceY, sourceW, sourceH, width, height, x, y, flipX,
                            flipY, filter);
        }
        friend bool operator<(const Key& l, const Key& r) { return l.tied() < r.tied(); }
    };
    struct Entry {
        std::shared_ptr<const Texture> art;
        std::uint64_t lastFrame = 0;
    };

    std::size_t pixelBudget_ = 0;
    std::size_t pixelsHeld_ = 0;
    std::uint64_t frame_ = 1;
    std::map<Key, Entry> entries_;
};

}  // namespace leap
