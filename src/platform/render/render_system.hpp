#pragma once

#include <filesystem>
#include <vector>

#include "platform/engine/world_system.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/render_layer.hpp"
#include "platform/render/render_target.hpp"

namespace leap {

class SpriteRenderer;
class LineRenderer;
class Camera;
class PoseInterpolation;

/// Draws the world through the main camera, then the layers on top, into the current
/// target each frame. Without a target (a headless run) nothing is drawn until a
/// screenshot asks for a frame.
class RenderSystem final : public WorldSystem {
public:
    explicit RenderSystem(World& world) : WorldSystem(world) {}

    /// Borrows `target` (null: none) for the frames to come; the caller keeps it alive.
    void setTarget(RenderTarget* target) { target_ = target; }
    RenderTarget* target() const { return target_; }
    /// Borrows a layer; it must outlive this system or be removed first.
    void addLayer(RenderLayer& layer);
    void removeLayer(RenderLayer& layer);

    /// Builds the draw list of the current state for a `width` × `height` target.
    const DrawList& buildFrame(float width, float height);
    /// Clears `target` to the main camera's background and draws the current state into it.
    void drawFrame(RenderTarget& target);
    /// Draws the current state offscreen at `width` × `height` pixels and writes a PNG.
    bool screenshot(const std::filesystem::path& path, int width, int height);

    void render() override;

private:
    void drawWorld(float width, float height);
    void drawSprite(const SpriteRenderer& renderer, const Camera& camera, float width,
                    float height);
    void drawLine(const LineRenderer& line, const Camera& camera, float width, float height);

    RenderTarget* target_ = nullptr;
    std::vector<RenderLayer*> layers_;
    DrawList list_;
    struct Drawable {
        int sortingOrder = 0;
        const SpriteRenderer* sprite = nullptr;
        const LineRenderer* line = nullptr;
    };
    std::vector<Drawable> drawables_;
    std::vector<Vec2> linePoints_;
    /// Where bodies moved in steps are drawn; null while nothing opted in.
    const PoseInterpolation* poses_ = nullptr;
};

}  // namespace leap
