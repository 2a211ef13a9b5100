/*
 * Runs the SDL render target on SDL's software renderer and holds it to the results of the
 * project's own software target. Two tests draw the same list through both and compare pixels
 * within a small tolerance. The other two follow the lifetime of uploaded textures: art is
 * uploaded when drawn, may then give up its own pixels, is released after enough executes without
 * use, and is uploaded again when it returns.
 */
#include "platform/render/sdl_target.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/render/software_target.hpp"
#include "platform/render/test_scene.hpp"

namespace leap {
namespace {

// SDL's software renderer drawing into a plain surface: no window, no video driver.
class SoftwareRenderer final {
public:
    // The renderer is created from the surface, so surface_ must stay declared before renderer_:
    // members are initialised in declaration order. If the surface fails, the renderer stays null,
    // which the caller can test.
    SoftwareRenderer(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareRenderer() {
        // The renderer draws into the surface, so it has to go first.
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    // Both handles are owned as raw pointers; a copy would free them twice.
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    Rgba8 pixel(int x, int y) const {
        Rgba8 p;
        SDL_Rect one{x, y, 1, 1};
        // RGBA32 names the byte order r, g, b, a on either endianness, so the bytes land straight
        // in an Rgba8. The 4 is the pitch of a one-pixel row.
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &p, 4);
        return p;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Compares colour only; alpha is left out.
bool near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(SdlTarget, MatchesTheSoftwareTargetOnTheFixedScene) {
    SoftwareRenderer sdl(kSceneSize, kSceneSize);
    // Stops here when SDL could not create the renderer, since the target and the pixel reads
    // below need it.
    ASSERT_NE(sdl.renderer(), nullptr) << SDL_GetError();
    SdlTarget target(sdl.renderer());
    EXPECT_EQ(target.width(), kSceneSize);
    target.clear(Color::white());
    target.execute(testScene());

    SoftwareTarget reference(kSceneSize, kSceneSize);
    reference.clear(Color::white());
    reference.execute(testScene());
    for (const Probe& probe : testSceneProbes()) {
        Rgba8 got = sdl.pixel(probe.x, probe.y);
        // Compared with what the software target drew, not with the probe's own expected colour,
        // so the two back ends are held to each other.
        EXPECT_TRUE(near(got, reference.pixel(probe.x, probe.y), 3))
            << probe.what << ": (" << int{got.r} << "," << int{got.g} << "," << int{got.b} << ")";
    }
}

TEST(SdlTarget, DrawsFlippedTintedTexturesLikeTheSoftwareTarget) {
    auto texture = std::make_shared<const Texture>(
        2, 1, std::vector<Rgba8>{{255, 0, 0, 255}, {0, 0, 255, 255}});
    QuadCommand quad;
    quad.texture = texture.get();
    quad.transform = Affine::box({20, 20}, {40, 20}, 0.0f);
    // The texture is red then blue, so the flip brings blue to the left half.
    quad.flipX = true;
    quad.tint = {1, 1, 1, 0.5f};
    DrawList list;
    list.add(quad);

    SoftwareRenderer sdl(40, 40);
    SdlTarget target(sdl.renderer());
    target.clear(Color::black());
    target.execute(list);
    SoftwareTarget reference(40, 40);
    reference.clear(Color::black());
    reference.setFilter(TextureFilter::Nearest);
    reference.execute(list);
    for (int x : {5, 35}) {
        EXPECT_TRUE(near(sdl.pixel(x, 20), reference.pixel(x, 20), 3)) << x;
    }
    // Checked on its own as well, since both targets could agree on a wrong side: half of blue 255
    // over black is 128.
    EXPECT_TRUE(near(sdl.pixel(5, 20), {0, 0, 128, 255}, 3));
}

TEST(SdlTarget, UploadedArtLetsItsPixelsGoAndIsUploadedAgainAfterIdling) {
    int remade = 0;
    // The callback makes the pixels anew on demand, which is what allows the texture to drop them
    // after upload. Counting its calls shows when that happens.
    auto texture = std::make_shared<const Texture>(
        4, 4, std::vector<Rgba8>(16, Rgba8{0, 0, 255, 255}), [&remade] {
            ++remade;
            return std::vector<Rgba8>(16, Rgba8{0, 0, 255, 255});
        });
    SoftwareRenderer sdl(8, 8);
    SdlTarget target(sdl.renderer());
    DrawList art;
    art.addImage(*texture, {0, 0, 8, 8});
    target.execute(art);
    EXPECT_FALSE(texture->holdsPixels()) << "the renderer holds its own copy";
    EXPECT_TRUE(near(sdl.pixel(4, 4), {0, 0, 255, 255}, 0));

    const DrawList nothing;
    // Idle time is counted in executes, not in seconds, so empty lists are enough to age the
    // texture out.
    for (std::uint64_t i = 0; i < SdlTarget::kIdleExecutes; ++i) {
        target.execute(nothing);
    }
    EXPECT_EQ(target.uploadedTextures(), 0u);
    // Wipes the first drawing, so the blue read below can only come from the second upload.
    target.clear(Color::black());
    target.execute(art);
    EXPECT_EQ(remade, 1);
    EXPECT_TRUE(near(sdl.pixel(4, 4), {0, 0, 255, 255}, 0));
}

TEST(SdlTarget, ReleasesTexturesLeftUnusedAndKeepsTheOnesInUse) {
    SoftwareRenderer sdl(8, 8);
    SdlTarget target(sdl.renderer());
    std::shared_ptr<const Texture> kept = Texture::dummy(4, 4);
    std::shared_ptr<const Texture> dropped = Texture::dummy(4, 4);
    DrawList both;
    both.addImage(*kept, {0, 0, 4, 4});
    both.addImage(*dropped, {4, 4, 4, 4});
    target.execute(both);
    // Drawing the same two textures again must reuse their uploads: the count stays at two.
    target.execute(both);
    EXPECT_EQ(target.uploadedTextures(), 2u);

    DrawList one;
    one.addImage(*kept, {0, 0, 4, 4});
    for (std::uint64_t i = 0; i < SdlTarget::kIdleExecutes; ++i) {
        // Each pass uses one texture and leaves the other idle, so only the idle one reaches the
        // limit.
        target.execute(one);
    }
    EXPECT_EQ(target.uploadedTextures(), 1u);
}

}  // namespace
}  // namespace leap
