/*
 * Draws lists into a pixel buffer on the CPU while skipping work that would be painted over. A
 * clear only notes its colour, which is written when the pixels are read or a list does not hide
 * it. An execute finds the last quad that covers the whole target, leaves out the draws before it,
 * and still follows their clip commands so the stack is right afterwards. Visible quads may be
 * swapped for art kept at its shown size.
 */
#include "platform/render/software_target.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

#include "platform/engine/log.hpp"
#include "platform/render/line_rasterizer.hpp"
#include "platform/render/pixel_preparation.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/quad_rasterizer.hpp"

namespace leap {

namespace {

// Whether the quad paints every pixel of the box with an opaque colour.
bool paintsOver(const QuadCommand& quad, const PixelBox& whole) {
    // A wrong yes would leave stale pixels on show, while a wrong no only costs time. So a quad
    // using part of a texture is refused, even if that part happens to be opaque.
    if (quad.tint.toRgba8().a != 255 || !quad.transform.axisAligned() ||
        (quad.fill != QuadFill::None && quad.fillAmount < 1.0f)) {
        return false;
    }
    if (quad.texture != nullptr && !(quad.source.empty() && quad.texture->opaque())) {
        return false;
    }
    const PixelBox covered = coveredPixels(quad.transform);
    return covered.x0 <= whole.x0 && covered.y0 <= whole.y0 && covered.x1 >= whole.x1 &&
           covered.y1 >= whole.y1;
}

// The last quad, outside every clip, that hides everything drawn before it.
std::optional<std::size_t> lastHidingQuad(std::span<const DrawCommand> commands,
                                          const PixelBox& whole) {
    std::optional<std::size_t> first;
    int clipDepth = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (std::holds_alternative<PushClipCommand>(commands[i])) {
            ++clipDepth;
        } else if (std::holds_alternative<PopClipCommand>(commands[i])) {
            // Stops at zero because execute ignores a pop without a push; the two must agree on
            // the depth.
            clipDepth = std::max(clipDepth - 1, 0);
        } else if (const auto* quad = std::get_if<QuadCommand>(&commands[i]);
                   quad != nullptr && clipDepth == 0 && paintsOver(*quad, whole)) {
            // Later matches replace earlier ones: with covering quads at 3 and 8 the result is 8,
            // and commands 0 to 7 draw nothing.
            first = i;
        }
    }
    return first;
}

}  // namespace

// The initialisers read members set before them, so the fields must stay declared in this order:
// sizes, then pixels_, then shownSizeArt_.
SoftwareTarget::SoftwareTarget(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)),
      // Room for two screens of scaled art.
      shownSizeArt_(pixels_.size() * 2) {
    if (width < 1 || height < 1) {
        logError("render: a software target needs a positive size, not " + std::to_string(width) +
                 "x" + std::to_string(height) + "; using at least 1");
    }
}

void SoftwareTarget::clear(Color color) {
    pendingClear_ = color.toRgba8();
}

// Const so that the reading methods can call it, which means even a const read may write to the
// buffer.
void SoftwareTarget::settleClear() const {
    if (pendingClear_) {
        std::fill(pixels_.begin(), pixels_.end(), *pendingClear_);
        pendingClear_.reset();
    }
}

const std::vector<Rgba8>& SoftwareTarget::pixels() const {
    // The caller gets a reference to the live buffer; a later clear shows through it only once
    // something settles that clear.
    settleClear();
    return pixels_;
}

void SoftwareTarget::execute(const DrawList& list) {
    preparePixels(texturesToPrepare(list, [](const Texture&) { return true; }));
    // Each execute counts as one frame for the kept art.
    shownSizeArt_.beginFrame();
    clips_.clear();
    clips_.push_back({0, 0, width_, height_});
    const std::span<const DrawCommand> commands = list.commands();
    const std::optional<std::size_t> hidingQuad = lastHidingQuad(commands, clips_.back());
    if (hidingQuad) {
        // The hiding quad overwrites every pixel, so the pending colour would never be seen.
        // Without one, blending needs the cleared pixels in place first.
        pendingClear_.reset();
    } else {
        settleClear();
    }
    const std::size_t firstSeen = hidingQuad.value_or(0);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const bool hidden = i < firstSeen;
        // Built anew for each command because clip commands change the top of the stack.
        PixelCanvas canvas{pixels_.data(), width_, clips_.back()};
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, QuadCommand>) {
                    // Hidden quads do not reach shownSizeArt_ either, so they neither make art nor
                    // keep it alive.
                    if (!hidden) {
                        const std::optional<QuadCommand> shown =
                            shownSizeArt_.atShownSize(c, filter_, canvas.clip);
                        rasterizeQuad(canvas, shown ? *shown : c, filter_);
                    }
                } else if constexpr (std::is_same_v<T, PolylineCommand>) {
                    if (!hidden) {
                        rasterizePolyline(canvas, list.points(c), c.width, c.color);
                    }
                } else if constexpr (std::is_same_v<T, PushClipCommand>) {
                    clips_.push_back(clips_.back().intersect(PixelBox::fromRect(c.rect)));
                } else if (clips_.size() > 1) {
                    clips_.pop_back();
                } else {
                    logWarning("render: clip popped without a push; ignored");
                }
            },
            commands[i]);
    }
}

Rgba8 SoftwareTarget::pixel(int x, int y) const {
    settleClear();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

bool SoftwareTarget::savePng(const std::string& path) const {
    settleClear();
    return leap::savePng(path, width_, height_, pixels_);
}

}  // namespace leap
