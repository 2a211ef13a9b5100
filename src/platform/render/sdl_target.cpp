/*
 * Turns a draw list into triangles for SDL_RenderGeometry. An execute first uploads the textures
 * the renderer lacks, then walks the commands in order: clip commands change a stack of boxes,
 * while quads and polylines fill the shared vertex and index buffers and hand them to geometry.
 * Those buffers are emptied at the start of each draw, so no command may rely on what an earlier
 * one left there. The execute counter stamps uploads as they are used, and the pass at the end
 * destroys those idle too long.
 */
#include "platform/render/sdl_target.hpp"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>
#include <type_traits>

#include "platform/engine/log.hpp"
#include "platform/render/pixel_preparation.hpp"

namespace leap {

namespace {

SDL_Color sdlColor(Color color) {
    Rgba8 c = color.toRgba8();
    return {c.r, c.g, c.b, c.a};
}

// The corners, clockwise from straight up, of the unit square around its centre, with the
// sweep fraction at which a radial fill reaches each.
struct Corner {
    float fraction;
    Vec2 point;
};
// An eighth of a turn from straight up points at the top right corner, as y grows downwards; each
// next corner is a quarter turn on. Keep them ascending, since fillOutline emits them in this
// order.
constexpr Corner kCorners[] = {
    {0.125f, {1.0f, 0.0f}}, {0.375f, {1.0f, 1.0f}}, {0.625f, {0.0f, 1.0f}}, {0.875f, {0.0f, 0.0f}}};

// The outline, in the unit square, of the part of a quad its fill shows; a fan from the
// first point covers it.
void fillOutline(QuadFill fill, float amount, std::vector<Vec2>& out) {
    out.clear();
    if (fill == QuadFill::Horizontal) {
        out.insert(out.end(), {{0.0f, 0.0f}, {amount, 0.0f}, {amount, 1.0f}, {0.0f, 1.0f}});
    } else if (fill == QuadFill::Radial360 && amount < 1.0f) {
        // The centre comes first because past half a turn the shape is no longer convex, and only
        // a fan from there stays inside it.
        out.emplace_back(0.5f, 0.5f);
        out.emplace_back(0.5f, 0.0f);
        for (const Corner& corner : kCorners) {
            // An amount of 0.4 takes the first two corners. The comparison is strict because at
            // exactly 0.125 the end point below is already that corner.
            if (corner.fraction < amount) {
                out.push_back(corner.point);
            }
        }
        float angle = amount * 2.0f * std::numbers::pi_v<float>;
        float dx = std::sin(angle);
        float dy = -std::cos(angle);
        // Stretches the direction until its longer component is 0.5, which lands on the square's
        // edge: a quarter turn gives dx 1, reach 0.5 and the point (1, 0.5). The longer component
        // is never near zero, so the division holds.
        float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
        out.emplace_back(0.5f + dx * reach, 0.5f + dy * reach);
    } else {
        out.insert(out.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    }
}

}  // namespace

SdlTarget::SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {
    assert(renderer != nullptr);
}

SdlTarget::~SdlTarget() {
    for (auto& [id, upload] : uploads_) {
        // SDL destroys a renderer's textures along with it, so this has to run while the renderer
        // still exists.
        SDL_DestroyTexture(upload.texture);
    }
}

int SdlTarget::width() const {
    int w = 0;
    int h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    // SDL reports a logical size of zero when none is set; the output size in real pixels then
    // applies.
    if (w == 0) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return w;
}

int SdlTarget::height() const {
    int w = 0;
    int h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (h == 0) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    return h;
}

void SdlTarget::clear(Color color) {
    Rgba8 c = color.toRgba8();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlTarget::execute(const DrawList& list) {
    // Counted before any upload, so textures used in this pass carry its number and have an idle
    // age of zero in releaseIdle.
    ++executes_;
    // Untextured geometry takes the renderer's draw blend mode, which starts as "none".
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    uploadNew(list);
    clips_.clear();
    // The bottom entry is the whole target and is never popped, so clips_.back() is valid
    // throughout the loop.
    clips_.push_back({0, 0, width(), height()});
    applyClip();
    for (const DrawCommand& command : list.commands()) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, PushClipCommand>) {
                    // Each entry is already cut by the ones below it, so the top alone is the clip
                    // in force and popping needs no recomputation.
                    clips_.push_back(clips_.back().intersect(PixelBox::fromRect(c.rect)));
                    applyClip();
                } else if constexpr (std::is_same_v<T, PopClipCommand>) {
                    if (clips_.size() > 1) {
                        clips_.pop_back();
                        applyClip();
                    } else {
                        logWarning("render: clip popped without a push; ignored");
                    }
                } else {
                    // applyClip leaves the renderer's previous rectangle in place for an empty
                    // box, so draws must be dropped here or they would appear under the old clip.
                    if (clips_.back().empty()) {
                        return;
                    }
                    if constexpr (std::is_same_v<T, QuadCommand>) {
                        drawQuad(c);
                    } else {
                        drawPolyline(list.points(c), c.width, c.color);
                    }
                }
            },
            command);
    }
    // Pushes may outnumber pops, so the renderer is left unclipped explicitly.
    SDL_RenderSetClipRect(renderer_, nullptr);
    releaseIdle();
}

void SdlTarget::applyClip() {
    const PixelBox& box = clips_.back();
    if (clips_.size() == 1) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else if (!box.empty()) {
        SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderSetClipRect(renderer_, &rect);
    }
}

void SdlTarget::uploadNew(const DrawList& list) {
    const std::vector<const Texture*> fresh = texturesToPrepare(
        list, [this](const Texture& texture) { return !uploads_.contains(texture.id()); });
    // A few at a time, so only that many pictures are held twice before the renderer has
    // its copies.
    for (std::size_t first = 0; first < fresh.size(); first += kPreparingThreads) {
        // The end is capped at the list's size because the last batch may be short: ten textures
        // in batches of four would give 4, 4 and 2.
        const std::vector<const Texture*> batch(
            fresh.begin() + static_cast<std::ptrdiff_t>(first),
            fresh.begin() +
                static_cast<std::ptrdiff_t>(std::min(fresh.size(), first + kPreparingThreads)));
        preparePixels(batch);
        for (const Texture* texture : batch) {
            upload(*texture);
        }
    }
}

// The returned texture belongs to uploads_ and must not be destroyed by the caller. A failed
// creation stores nothing, so the next use tries again.
SDL_Texture* SdlTarget::upload(const Texture& texture) {
    auto found = uploads_.find(texture.id());
    if (found != uploads_.end()) {
        // Every textured quad that gets past the fill check comes through here, and this stamp is
        // what keeps its texture from being released.
        found->second.lastUse = executes_;
        return found->second.texture;
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                          texture.width(), texture.height());
    if (sdl == nullptr) {
        logError("render: cannot upload a " + std::to_string(texture.width()) + "x" +
                 std::to_string(texture.height()) + " texture: " + SDL_GetError());
        return nullptr;
    }
    // The last argument is the length of a row in bytes, four per texel. The pixels must be read
    // before they are let go below.
    SDL_UpdateTexture(sdl, nullptr, texture.pixels().data(), texture.width() * 4);
    // The renderer keeps its own copy; one made from a file is made again if it is needed.
    texture.releasePixels();
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    uploads_.emplace(texture.id(), Upload{sdl, executes_});
    return sdl;
}

void SdlTarget::drawQuad(const QuadCommand& quad) {
    float amount = std::clamp(quad.fillAmount, 0.0f, 1.0f);
    if (quad.fill != QuadFill::None && amount <= 0.0f) {
        return;
    }
    SDL_Texture* texture = nullptr;
    Rect source;
    // Sizes of 1 keep the divisions for texture coordinates valid when the quad has no texture.
    float texW = 1.0f;
    float texH = 1.0f;
    if (quad.texture != nullptr) {
        texture = upload(*quad.texture);
        if (texture == nullptr) {
            return;
        }
        texW = static_cast<float>(quad.texture->width());
        texH = static_cast<float>(quad.texture->height());
        Rect whole{0.0f, 0.0f, texW, texH};
        // A source reaching past the texture is cut, and what remains is stretched over the whole
        // quad: on a 64 texel wide texture, x 48 and width 32 leave 16 texels.
        source = quad.source.empty() ? whole : quad.source.intersect(whole);
        if (source.empty()) {
            return;
        }
    }
    fillOutline(quad.fill, amount, outline_);
    SDL_Color color = sdlColor(quad.tint);
    vertices_.clear();
    for (Vec2 p : outline_) {
        Vec2 at = quad.transform.apply(p);
        // Only the texture coordinate is mirrored, so a partial fill keeps its place: a horizontal
        // fill of 0.3 with flipX still covers the left side but shows the art's right end.
        float u = quad.flipX ? 1.0f - p.x : p.x;
        float v = quad.flipY ? 1.0f - p.y : p.y;
        SDL_FPoint tex{(source.x + u * source.w) / texW, (source.y + v * source.h) / texH};
        vertices_.push_back({{at.x, at.y}, color, tex});
    }
    indices_.clear();
    // Four outline points give the triangles (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
        indices_.insert(indices_.end(), {0, i, i + 1});
    }
    geometry(texture);
}

void SdlTarget::drawPolyline(std::span<const Vec2> points, float width, Color color) {
    // Written as a negation so that a NaN width is refused too.
    if (!(width > 0.0f)) {
        return;
    }
    SDL_Color c = sdlColor(color);
    vertices_.clear();
    indices_.clear();
    float half = width * 0.5f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        Vec2 d = points[i] - points[i - 1];
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Repeated points have no direction, and dividing by their length would give NaN corners.
        if (length <= 0.0f) {
            continue;
        }
        // Perpendicular to the segment and half the width long: from (0, 0) to (10, 0) at width 4
        // it is (0, 2), so the corners lie at y 2 and -2.
        Vec2 side{-d.y / length * half, d.x / length * half};
        // All segments share one buffer and one draw call, so indices start from the vertices
        // already there.
        int first = static_cast<int>(vertices_.size());
        for (Vec2 p :
             {points[i - 1] + side, points[i] + side, points[i] - side, points[i - 1] - side}) {
            vertices_.push_back({{p.x, p.y}, c, {0.0f, 0.0f}});
        }
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    geometry(nullptr);
}

void SdlTarget::geometry(SDL_Texture* texture) {
    if (indices_.empty()) {
        return;
    }
    // A failure is logged once per target, though later draws are still attempted.
    if (SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0 &&
        !warned_) {
        logWarning(std::string("render: the renderer cannot draw geometry: ") + SDL_GetError());
        warned_ = true;
    }
}

void SdlTarget::releaseIdle() {
    std::erase_if(uploads_, [this](const auto& entry) {
        // A texture last used in execute 10 survives execute 129 and is destroyed at the end of
        // 130. Stamps are never ahead of the counter, so the unsigned difference cannot wrap.
        if (executes_ - entry.second.lastUse < kIdleExecutes) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace leap
