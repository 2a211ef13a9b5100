#pragma once

#include <string>
#include <vector>

#include "platform/render/render_layer.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/ui/canvas_visitor.hpp"
#include "platform/ui/ui_rect.hpp"

namespace leap {

class Canvas;
class World;

/// Draws every enabled canvas of a world on top of the world, back to front: images with
/// their sprites (nine-sliced when the sprite has a border), fills, raw images, texts and
/// masks. Text is rasterized only when it changes. A world's one renderer is its
/// `CanvasLayer`'s.
class CanvasRenderer final : public RenderLayer, private CanvasVisitor {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit CanvasRenderer(World& world) : world_(world) {}

    void draw(DrawList& list, float width, float height) override;
    const TextCache& textCache() const { return texts_; }

private:
    void visitImage(Image& image) override;
    void visitRawImage(RawImage& image) override;
    void visitText(Text& text) override;
    void beginClip(RectMask2D& mask) override;
    void endClip(RectMask2D& mask) override;

    /// The window-pixel rectangle (top-left, y down) of a canvas-space rect.
    Rect toScreen(const UiRect& rect) const;
    void drawSliced(const Image& image, const Rect& screen);

    World& world_;
    TextCache texts_;
    DrawList* list_ = nullptr;
    Canvas* canvas_ = nullptr;
    float targetScaleX_ = 1.0f;
    float targetScaleY_ = 1.0f;
};

}  // namespace leap
