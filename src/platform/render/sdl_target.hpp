#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/pixel_box.hpp"
#include "platform/render/render_target.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace leap {

/// Draws lists with an SDL_Renderer (a window's, or a software one on a surface). Target
/// pixels are the renderer's coordinates (its logical size when one is set). Textures are
/// uploaded on first use, kept by Texture id and released after `kIdleExecutes` executes
/// unused; once uploaded, a texture that can make its pixels again lets them go. Radial fills are
/// exact triangle fans; polylines are quads per segment, without round joins.
class SdlTarget final : public RenderTarget {
public:
    /// Executes after which a texture nobody drew is released from the renderer.
    static constexpr std::uint64_t kIdleExecutes = 120;

    /// Borrows `renderer`, which must outlive this target and not be null.
    explicit SdlTarget(SDL_Renderer* renderer);
    ~SdlTarget() override;
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    int width() const override;
    int height() const override;
    void clear(Color color) override;
    void execute(const DrawList& list) override;

    /// Textures currently held by the renderer for this target.
    std::size_t uploadedTextures() const { return uploads_.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUse = 0;
    };

    /// Uploads the textures of `list` the renderer does not hold yet, making their pixels
    /// on a few threads at once.
    void uploadNew(const DrawList& list);
    SDL_Texture* upload(const Texture& texture);
    void drawQuad(const QuadCommand& quad);
    void drawPolyline(std::span<const Vec2> points, float width, Color color);
    void applyClip();
    void releaseIdle();
    void geometry(SDL_Texture* texture);

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<std::uint64_t, Upload> uploads_;
    std::vector<PixelBox> clips_;
    std::vector<Vec2> outline_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t executes_ = 0;
    bool warned_ = false;
};

}  // namespace leap
