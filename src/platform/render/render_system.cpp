/*
 * Turns the current state of the world into one draw list per frame and hands it to a render
 * target. A frame clears the target, then collects enabled sprites and lines, sorts them, converts
 * them to pixel coordinates through the main camera, and lets the layers append on top. The
 * on-screen path and screenshots share this route, so both rebuild the same member list and
 * scratch vectors. Without a main camera the world is skipped, but the layers still draw.
 */
#include "platform/render/render_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/pose_interpolation.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {

namespace {

float fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

void RenderSystem::addLayer(RenderLayer& layer) {
    // A layer already present keeps its place in the drawing order instead of being drawn twice.
    if (std::find(layers_.begin(), layers_.end(), &layer) == layers_.end()) {
        layers_.push_back(&layer);
    }
}

void RenderSystem::removeLayer(RenderLayer& layer) {
    std::erase(layers_, &layer);
}

void RenderSystem::render() {
    if (target_ != nullptr) {
        drawFrame(*target_);
    }
}

void RenderSystem::drawFrame(RenderTarget& target) {
    const Camera* camera = Camera::main(world());
    target.clear(camera != nullptr ? camera->backgroundColor : Color::black());
    target.execute(
        buildFrame(static_cast<float>(target.width()), static_cast<float>(target.height())));
}

// The returned reference is to the member list, so its contents last only until the next build,
// including one started by `screenshot`.
const DrawList& RenderSystem::buildFrame(float width, float height) {
    list_.clear();
    drawWorld(width, height);
    for (RenderLayer* layer : layers_) {
        layer->draw(list_, width, height);
    }
    return list_;
}

bool RenderSystem::screenshot(const std::filesystem::path& path, int width, int height) {
    // Uses its own target, so this works while `target_` is null and leaves a current one
    // untouched.
    SoftwareTarget offscreen(width, height);
    drawFrame(offscreen);
    return offscreen.savePng(path.string());
}

void RenderSystem::drawWorld(float width, float height) {
    const Camera* camera = Camera::main(world());
    if (camera == nullptr) {
        return;
    }
    drawables_.clear();
    // Looked up again for each frame; when null, `drawSprite` falls back to the transform's own
    // position and rotation.
    poses_ = world().findSystem<PoseInterpolation>();
    world().forEachObjectOfType<SpriteRenderer>([this](const SpriteRenderer& sprite) {
        if (sprite.enabled() && sprite.sprite) {
            drawables_.push_back({sprite.sortingOrder, &sprite, nullptr});
        }
    });
    world().forEachObjectOfType<LineRenderer>([this](const LineRenderer& line) {
        if (line.enabled() && line.positionCount() >= 2) {
            drawables_.push_back({line.sortingOrder, nullptr, &line});
        }
    });
    // Stability matters for equal sorting orders: sprites were collected first, so they stay below
    // lines of the same order.
    std::stable_sort(
        drawables_.begin(), drawables_.end(),
        [](const Drawable& a, const Drawable& b) { return a.sortingOrder < b.sortingOrder; });
    for (const Drawable& drawable : drawables_) {
        if (drawable.sprite != nullptr) {
            drawSprite(*drawable.sprite, *camera, width, height);
        } else {
            drawLine(*drawable.line, *camera, width, height);
        }
    }
}

void RenderSystem::drawSprite(const SpriteRenderer& renderer, const Camera& camera, float width,
                              float height) {
    const Sprite& sprite = *renderer.sprite;
    const Transform& transform = renderer.transform();
    const Vec3 scale = transform.lossyScale();
    // The renderer's size counts only when both sides are positive; (2, 0) falls back to the
    // sprite's own size.
    const Vec2 baseSize =
        renderer.size.x > 0.0f && renderer.size.y > 0.0f ? renderer.size : sprite.worldSize();
    const Vec2 worldSize{baseSize.x * std::abs(scale.x), baseSize.y * std::abs(scale.y)};
    const DrawnPose pose = poses_ != nullptr
                               ? poses_->drawnPose(transform)
                               : DrawnPose{transform.position(), transform.rotation()};
    const float rotation = pose.rotation;
    // Vector from the pivot to the quad's centre: pivot x 0 with width 2 gives +1. It is rotated
    // before being added, so the sprite turns about its pivot.
    const Vec2 pivotOffset{(0.5f - sprite.pivot.x) * worldSize.x,
                           (0.5f - sprite.pivot.y) * worldSize.y};
    const Vec3 centre = pose.position + Vec3(rotated(pivotOffset, rotation));
    const float pixels = camera.pixelsPerUnit(height);
    const Vec2 screenCentre = camera.worldToScreenPoint(centre, width, height);
    const Vec2 screenSize = worldSize * pixels;
    // Half the sum of the sides is never less than half the diagonal, so this bounds the quad at
    // any angle: 30 by 40 gives 35, against a true 25.
    const float reach = (std::abs(screenSize.x) + std::abs(screenSize.y)) * 0.5f;
    if (screenCentre.x + reach < 0.0f || screenCentre.x - reach > width ||
        screenCentre.y + reach < 0.0f || screenCentre.y - reach > height) {
        return;
    }
    const Texture& texture = *sprite.texture();
    QuadCommand quad;
    quad.texture = &texture;
    quad.tint = renderer.color;
    // A negative scale mirrors the picture, and a flip on top of that cancels it. The size itself
    // uses absolute scales.
    quad.flipX = renderer.flipX != (scale.x < 0.0f);
    quad.flipY = renderer.flipY != (scale.y < 0.0f);
    const Vec2 offset{fraction(renderer.material.mainTextureOffset.x),
                      fraction(renderer.material.mainTextureOffset.y)};
    if (offset.x == 0.0f && offset.y == 0.0f) {
        quad.source = sprite.rect;
        quad.transform = Affine::box(screenCentre, screenSize, -rotation);
        list_.add(quad);
        return;
    }
    // A scrolled picture wraps around: draw it as up to four pieces of one texture.
    const float texW = static_cast<float>(texture.width());
    const float texH = static_cast<float>(texture.height());
    const Vec2 topLeft = screenCentre - screenSize * 0.5f;
    // Cuts each axis where the texture wraps. With offset 0.25 and a texture 64 wide, the first
    // piece covers 0 to 0.75 of the quad from texel 16, 48 wide; the second covers the rest from
    // texel 0, 16 wide.
    const float splitX[3] = {0.0f, 1.0f - offset.x, 1.0f};
    const float splitY[3] = {0.0f, 1.0f - offset.y, 1.0f};
    for (int ix = 0; ix < 2; ++ix) {
        for (int iy = 0; iy < 2; ++iy) {
            const float x0 = splitX[ix];
            const float x1 = splitX[ix + 1];
            const float y0 = splitY[iy];
            const float y1 = splitY[iy + 1];
            // An axis without scrolling has an empty second piece, which is dropped here.
            if (x1 <= x0 || y1 <= y0) {
                continue;
            }
            const float u0 = ix == 0 ? offset.x : 0.0f;
            const float v0 = iy == 0 ? offset.y : 0.0f;
            quad.source = {u0 * texW, v0 * texH, (x1 - x0) * texW, (y1 - y0) * texH};
            quad.transform =
                Affine::fromRect({topLeft.x + x0 * screenSize.x, topLeft.y + y0 * screenSize.y,
                                  (x1 - x0) * screenSize.x, (y1 - y0) * screenSize.y});
            list_.add(quad);
        }
    }
}

void RenderSystem::drawLine(const LineRenderer& line, const Camera& camera, float width,
                            float height) {
    linePoints_.clear();
    for (const Vec3& point : line.positions()) {
        linePoints_.push_back(camera.worldToScreenPoint(point, width, height));
    }
    // The line's width is in world units, so it scales with the camera just as the points do.
    list_.addPolyline(linePoints_, line.width * camera.pixelsPerUnit(height), line.color);
}

}  // namespace leap
