/*
 * Swaps a scaled quad for one that copies prefiltered art, once the same draw has come back. Each
 * draw is looked up by its texture, source, placement, flips and filter; the first sighting only
 * records it, and a later one resamples it if the pixel budget has room. beginFrame must run
 * before a frame's draws, as it advances the number entries are aged by and returns the pixels of
 * dropped art to the budget.
 */
#include "platform/render/shown_size_art.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/render/pixel_box.hpp"
#include "platform/render/pixel_canvas.hpp"
#include "platform/render/quad_rasterizer.hpp"

namespace leap {

namespace {

// Whether the rasterizer would sample the quad with filtering: it copies texels by itself
// when a texel already covers about a pixel.
bool resampledEveryFrame(const QuadCommand& quad) {
    const Affine& t = quad.transform;
    const Rect& s = quad.source;
    const auto finite = [](std::initializer_list<float> values) {
        return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    };
    // These values go into the map's key, where a NaN would break the ordering the map depends on.
    if (quad.texture == nullptr || !t.axisAligned() ||
        !finite({t.a, t.d, t.tx, t.ty, s.x, s.y, s.w, s.h})) {
        return false;
    }
    // A partial fill is refused because the key does not hold the fill and the stored art always
    // shows the full quad.
    if (quad.fill != QuadFill::None && quad.fillAmount < 1.0f) {
        return false;
    }
    const bool whole = quad.source.empty();
    const float sourceW = whole ? static_cast<float>(quad.texture->width()) : quad.source.w;
    const float sourceH = whole ? static_cast<float>(quad.texture->height()) : quad.source.h;
    constexpr float kHalfPixel = 0.5f;
    // On an axis-aligned transform a and d are the drawn width and height, negative when mirrored.
    // A 64 texel source drawn 64.3 wide counts as a copy, drawn 80 wide as filtered; one such side
    // is enough.
    return std::abs(std::abs(t.a) - sourceW) >= kHalfPixel ||
           std::abs(std::abs(t.d) - sourceH) >= kHalfPixel;
}

// The quad's pixels over the box, as art of the box's size: the very samples it would draw
// there. Drawn over transparent pixels, every sample lands unchanged; the tint is applied
// when the art is drawn.
std::shared_ptr<const Texture> resample(const QuadCommand& quad, TextureFilter filter,
                                        const PixelBox& box) {
    const int width = box.x1 - box.x0;
    const int height = box.y1 - box.y0;
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    QuadCommand plain = quad;
    plain.tint = Color::white();
    plain.fill = QuadFill::None;
    // The canvas begins at the box's corner, so the quad keeps its screen coordinates while the
    // first stored pixel is the box's top left.
    rasterizeQuad({pixels.data(), width, box, box.x0, box.y0}, plain, filter);
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

}  // namespace

void ShownSizeArt::beginFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& item) {
        const Entry& entry = item.second;
        // Art last drawn in frame 7 survives the start of frame 8 and goes at the start of 9.
        if (entry.lastFrame + 1 >= frame_) {
            return false;
        }
        if (entry.art) {
            pixelsHeld_ -= static_cast<std::size_t>(entry.art->width()) * entry.art->height();
        }
        return true;
    });
}

std::optional<QuadCommand> ShownSizeArt::atShownSize(const QuadCommand& quad, TextureFilter filter,
                                                     const PixelBox& clip) {
    if (!resampledEveryFrame(quad)) {
        return std::nullopt;
    }
    const PixelBox box = coveredPixels(quad.transform);
    if (box.empty() || box.x0 < clip.x0 || box.y0 < clip.y0 || box.x1 > clip.x1 ||
        box.y1 > clip.y1) {
        return std::nullopt;
    }
    const int width = box.x1 - box.x0;
    const int height = box.y1 - box.y0;
    const auto area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const Key key{quad.texture->id(), quad.source.x,    quad.source.y,    quad.source.w,
                  quad.source.h,      quad.transform.a, quad.transform.d, quad.transform.tx,
                  quad.transform.ty,  quad.flipX,       quad.flipY,       filter};
    auto [found, firstSight] = entries_.try_emplace(key);
    Entry& entry = found->second;
    entry.lastFrame = frame_;
    if (!entry.art) {
        // This check comes before every addition to pixelsHeld_, so the total stays within the
        // budget and the subtraction cannot wrap. A draw refused for lack of room keeps its entry
        // and may succeed later.
        if (firstSight || area > pixelBudget_ - pixelsHeld_) {
            return std::nullopt;
        }
        entry.art = resample(quad, filter, box);
        pixelsHeld_ += area;
    }
    // Source and flips are already baked into the art, so they keep their defaults here.
    QuadCommand shown;
    shown.texture = entry.art.get();
    shown.transform = Affine::fromRect({static_cast<float>(box.x0), static_cast<float>(box.y0),
                                        static_cast<float>(width), static_cast<float>(height)});
    shown.tint = quad.tint;
    return shown;
}

}  // namespace leap
