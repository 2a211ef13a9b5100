/*
 * Turns the images and texts of a world's canvases into quads and clips on a draw list. The draw
 * method works out how the target compares with the window and lets each canvas walk its elements;
 * the walk calls back the visit and clip methods here, which use toScreen to go from canvas space
 * to target pixels. They rely on list_ and canvas_, which are set only while draw runs, so they
 * must not be called outside it.
 */
#include "platform/ui/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

/// cos 45°: how far a text outline's diagonal copies stand off on each axis, per unit of width.
constexpr float kDiagonal = 0.7071f;

// Looks only at the anchor's column; anchors not listed, such as UpperCenter, are centered.
TextAlign horizontalAlign(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Center;
    }
}

/// Start and length, in texture texels, of the slice between two border lines given in
/// sprite texels. Borders that meet (or cross) leave no middle in the picture; a button
/// taller or wider than its picture then stretches the one texel line where they meet, as
/// the picture itself would continue there.
std::pair<float, float> sliceSource(float from, float to, float texelsPerSpriteTexel) {
    if (to > from) {
        return {from * texelsPerSpriteTexel, (to - from) * texelsPerSpriteTexel};
    }
    // Borders of 60 on both sides of a sprite 100 wide give lines at 60 and 40. With two texture
    // texels per sprite texel they meet at 100, and the slice runs from 99.5 to 100.5.
    const float meet = (from + to) * 0.5f * texelsPerSpriteTexel;
    return {meet - 0.5f, 1.0f};
}

/// 0 top, 0.5 middle, 1 bottom.
float verticalPlace(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 0.0f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

}  // namespace

void CanvasRenderer::draw(DrawList& list, float width, float height) {
    const Input& input = world_.system<Input>();
    // Canvases measure in window pixels, while the list is drawn at the target's size: a target
    // 1080 wide for a window 540 wide gives 2.
    targetScaleX_ = width / static_cast<float>(input.screenWidth());
    targetScaleY_ = height / static_cast<float>(input.screenHeight());
    list_ = &list;
    // A copy, so the loop stays valid if the registry's list changes during a walk.
    const std::vector<Canvas*> canvases = world_.system<CanvasRegistry>().canvases();
    for (Canvas* canvas : canvases) {
        canvas_ = canvas;
        canvas->walk(*this);
    }
    canvas_ = nullptr;
    list_ = nullptr;
}

Rect CanvasRenderer::toScreen(const UiRect& rect) const {
    // The y axis flips here, so the rect's yMax becomes the top. In a window 960 high at scale
    // 0.5, a rect from y 100 to 300 runs from 810 down to 910, before the target scale.
    const Vec2 topLeft = canvas_->canvasToScreen({rect.x, rect.yMax()});
    const Vec2 bottomRight = canvas_->canvasToScreen({rect.xMax(), rect.y});
    return {topLeft.x * targetScaleX_, topLeft.y * targetScaleY_,
            (bottomRight.x - topLeft.x) * targetScaleX_,
            (bottomRight.y - topLeft.y) * targetScaleY_};
}

void CanvasRenderer::visitImage(Image& image) {
    const RectTransform* rect = image.rectTransform();
    if (rect == nullptr) {
        return;
    }
    Rect screen = toScreen(rect->worldRect());
    const Sprite* sprite = image.sprite().get();
    // Fits the picture inside the rect and centers it: a square sprite in a 200x100 rect becomes
    // 100x100, moved 50 to the right. The height test keeps the aspect from dividing by zero.
    if (sprite != nullptr && image.preserveAspect() && sprite->texelHeight() > 0.0f) {
        const float aspect = sprite->texelWidth() / sprite->texelHeight();
        const float fitted = std::min(screen.w, screen.h * aspect);
        const float fittedHeight = fitted / aspect;
        screen = {screen.x + (screen.w - fitted) * 0.5f,
                  screen.y + (screen.h - fittedHeight) * 0.5f, fitted, fittedHeight};
    }
    if (screen.empty()) {
        return;
    }
    if (sprite != nullptr && image.type() == ImageType::Simple && sprite->hasBorder()) {
        drawSliced(image, screen);
        return;
    }
    QuadCommand quad;
    quad.texture = sprite != nullptr ? sprite->texture().get() : nullptr;
    quad.source = sprite != nullptr ? sprite->rect : Rect{};
    quad.tint = image.drawColor();
    // Negated below because y points down on the target, which reverses the sense of a turn.
    const float rotation = image.transform().rotation();
    quad.transform = Affine::box({screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f},
                                 {screen.w, screen.h}, -rotation);
    if (image.type() == ImageType::Filled) {
        quad.fillAmount = image.fillAmount();
        if (image.fillMethod() == FillMethod::Horizontal) {
            quad.fill = QuadFill::Horizontal;
            quad.flipX = image.fillOrigin() == Image::kOriginRight;
        } else {
            // The sweep starts at the top going clockwise; other origins and directions are
            // the same sweep turned or mirrored with the picture.
            quad.fill = QuadFill::Radial360;
            quad.flipX = !image.fillClockwise();
            static constexpr float kOriginTurn[] = {180.0f, 90.0f, 0.0f, 270.0f};
            // The clamp keeps an origin outside 0..3 within the table; 7 is read as 3 and turns by
            // 270.
            const float turn = kOriginTurn[std::clamp(image.fillOrigin(), 0, 3)];
            quad.transform = Affine::box({screen.x + screen.w * 0.5f, screen.y + screen.h * 0.5f},
                                         {screen.w, screen.h}, turn - rotation);
        }
    }
    list_->add(quad);
}

void CanvasRenderer::drawSliced(const Image& image, const Rect& screen) {
    const Sprite& sprite = *image.sprite();
    const Texture& texture = *sprite.texture();
    // Size of a border texel in target pixels. A sprite of 100 pixels per unit gets one canvas
    // unit per texel, one of 200 gets half. The vertical scale serves both axes, so corners keep
    // their shape.
    const float texelsToPixels =
        canvas_->scaleFactor() * targetScaleY_ * 100.0f / sprite.pixelsPerUnit;
    // Borders too large for the rect shrink together: 40 and 40 in a width of 60 give 0.75, so
    // each takes 30 and no middle is left. The tighter axis decides for both, and the small floor
    // avoids dividing by zero when there are no borders.
    const float shrink = std::min(
        {1.0f,
         screen.w / std::max((sprite.borderLeft + sprite.borderRight) * texelsToPixels, 1e-3f),
         screen.h / std::max((sprite.borderTop + sprite.borderBottom) * texelsToPixels, 1e-3f)});
    const float texW = sprite.texelWidth();
    const float texH = sprite.texelHeight();
    // Slices are cut from the whole texture, which may differ in resolution from the sprite's own
    // texel size: 200 texels for a sprite 100 wide give 2, doubling each border line.
    const float scaleX = static_cast<float>(texture.width()) / texW;
    const float scaleY = static_cast<float>(texture.height()) / texH;
    const float srcX[4] = {0.0f, sprite.borderLeft, texW - sprite.borderRight, texW};
    const float srcY[4] = {0.0f, sprite.borderTop, texH - sprite.borderBottom, texH};
    // Slices meet on whole pixels: ends copied texel for texel and a stretched middle
    // resampled from the same rows, so no row of the middle sits half a pixel off its ends.
    const float dstX[4] = {
        std::round(screen.x), std::round(screen.x + sprite.borderLeft * texelsToPixels * shrink),
        std::round(screen.right() - sprite.borderRight * texelsToPixels * shrink),
        std::round(screen.right())};
    const float dstY[4] = {
        std::round(screen.y), std::round(screen.y + sprite.borderTop * texelsToPixels * shrink),
        std::round(screen.bottom() - sprite.borderBottom * texelsToPixels * shrink),
        std::round(screen.bottom())};
    QuadCommand quad;
    quad.texture = &texture;
    quad.tint = image.drawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect destination{dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                   dstY[row + 1] - dstY[row]};
            // A side without a border, or a middle squeezed out by the borders, leaves a slice
            // with no area to draw.
            if (destination.empty()) {
                continue;
            }
            const auto [x, w] = sliceSource(srcX[column], srcX[column + 1], scaleX);
            const auto [y, h] = sliceSource(srcY[row], srcY[row + 1], scaleY);
            quad.source = {x, y, w, h};
            quad.transform = Affine::fromRect(destination);
            list_->add(quad);
        }
    }
}

void CanvasRenderer::visitRawImage(RawImage& image) {
    const RectTransform* rect = image.rectTransform();
    if (rect == nullptr) {
        return;
    }
    const Rect screen = toScreen(rect->worldRect());
    QuadCommand quad;
    quad.texture = image.texture().get();
    quad.tint = image.drawColor();
    quad.transform = Affine::fromRect(screen);
    if (quad.texture != nullptr) {
        const UiRect uv = image.uvRect();
        const auto w = static_cast<float>(quad.texture->width());
        const auto h = static_cast<float>(quad.texture->height());
        // The uv rect counts from the bottom, the source from the top. With a texture 200 high, a
        // uv y of 0 and height of 0.25 give a source from 150, 50 high: the bottom quarter.
        quad.source = {uv.x * w, (1.0f - uv.yMax()) * h, uv.width * w, uv.height * h};
    }
    list_->add(quad);
}

void CanvasRenderer::visitText(Text& text) {
    const RectTransform* rect = text.rectTransform();
    if (rect == nullptr || text.text().empty()) {
        return;
    }
    const Rect screen = toScreen(rect->worldRect());
    const float pixelScale = canvas_->scaleFactor() * targetScaleY_;
    TextStyle style;
    // Text is rasterized at its final size on the target, so its quad needs no scaling: size 40 at
    // a scale of 0.5 becomes 20 pixels. Tiny text still gets 1.
    style.pixelSize = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * pixelScale)));
    // White leaves the color to the quad's tint, so one texture serves both the outline and the
    // text.
    style.color = Color::white();
    style.align = horizontalAlign(text.alignment());
    // Zero stands for no wrapping here, so a wrapped text in a very narrow rect gets at least 1.
    style.wrapWidth = text.horizontalOverflow() == HorizontalWrapMode::Wrap
                          ? std::max(1, static_cast<int>(screen.w))
                          : 0;
    const auto texture = texts_.get(text.bold() ? kBoldFont : kRegularFont, text.text(), style);
    const auto textWidth = static_cast<float>(texture->width());
    const auto textHeight = static_cast<float>(texture->height());
    float x = screen.x;
    if (style.align == TextAlign::Center) {
        x = screen.x + (screen.w - textWidth) * 0.5f;
    } else if (style.align == TextAlign::Right) {
        x = screen.right() - textWidth;
    }
    // In a rect 100 high, a text 40 high starts 0, 30 or 60 below the top. A text taller than the
    // rect gives a negative offset unless it is anchored to the top, and sticks out above.
    const float y = screen.y + (screen.h - textHeight) * verticalPlace(text.alignment());
    const bool clip =
        text.verticalOverflow() == VerticalWrapMode::Truncate && textHeight > screen.h;
    if (clip) {
        list_->pushClip(screen);
    }
    QuadCommand quad;
    quad.texture = texture.get();
    const Color tint = text.drawColor();
    // On whole pixels, so glyphs stay as sharp as they were rasterized.
    const float left = std::round(x);
    const float top = std::round(y);
    if (text.outlineWidth() > 0.0f) {
        const Color rim = text.outlineColor();
        // The alphas multiply, so the outline fades with its text: 0.8 on a text at 0.5 gives 0.4.
        quad.tint = {rim.r, rim.g, rim.b, rim.a * tint.a};
        // At least one pixel, so a thin outline doesn't vanish on a small window. A width of 3
        // puts the diagonal copies 2 pixels off on each axis.
        const float width = std::max(1.0f, std::round(text.outlineWidth() * pixelScale));
        const float slant = std::round(width * kDiagonal);
        const Vec2 offsets[] = {{-width, 0.0f},   {width, 0.0f},   {0.0f, -width},  {0.0f, width},
                                {-slant, -slant}, {slant, -slant}, {-slant, slant}, {slant, slant}};
        for (const Vec2 offset : offsets) {
            quad.transform =
                Affine::fromRect({left + offset.x, top + offset.y, textWidth, textHeight});
            list_->add(quad);
        }
    }
    // Added after the outline's eight copies, so the text lies on top of them.
    quad.tint = tint;
    quad.transform = Affine::fromRect({left, top, textWidth, textHeight});
    list_->add(quad);
    if (clip) {
        list_->popClip();
    }
}

void CanvasRenderer::beginClip(RectMask2D& mask) {
    const RectTransform* rect = mask.rectTransform();
    // A clip is pushed even without a rect, one very large, because endClip pops in either case
    // and the two must stay paired.
    list_->pushClip(rect != nullptr ? toScreen(rect->worldRect()) : Rect{0, 0, 1e6f, 1e6f});
}

void CanvasRenderer::endClip(RectMask2D& /*mask*/) {
    list_->popClip();
}

}  // namespace leap
