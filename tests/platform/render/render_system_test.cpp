/*
 * Draws small worlds through the render system into a 100x100 software target, or into a PNG file,
 * and checks single pixels. The fixture sets up a world with a tagged camera and a render system;
 * a test adds renderers, calls `step` to have a frame drawn and then reads the target. The view is
 * 10 units high, so while the camera is at the origin a world point (x, y) lands on pixel (50 +
 * 10x, 50 - 10y).
 */
#include <gtest/gtest.h>

#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "support/temp_dir.hpp"

namespace leap {
namespace {

// The last argument equals the texture's side, so the sprite is one world unit wide whatever
// `texels` is: 4 texels at 4 per unit make 1 unit.
SpritePtr solid(Rgba8 colour, int texels) {
    std::vector<Rgba8> pixels(static_cast<std::size_t>(texels * texels), colour);
    return std::make_shared<Sprite>("solid", std::make_shared<Texture>(texels, texels, pixels),
                                    static_cast<float>(texels));
}

class WorldDrawing : public ::testing::Test {
protected:
    WorldDrawing() {
        GameObject& cameraObject = world_.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        auto& camera = cameraObject.addComponent<Camera>();
        // Half the height of the view, in world units.
        camera.orthographicSize = 5.0f;
        camera.backgroundColor = Color::black();
        world_.addSystem<RenderSystem>().setTarget(&target_);
    }
    SpriteRenderer& addSprite(Vec3 position, Rgba8 colour, int order) {
        auto& renderer = world_.createObject("sprite").addComponent<SpriteRenderer>();
        renderer.transform().setPosition(position);
        renderer.sprite = solid(colour, 4);
        renderer.sortingOrder = order;
        return renderer;
    }
    World world_;
    SoftwareTarget target_{100, 100};
};

TEST_F(WorldDrawing, SpritesFollowTheCameraScaleAndSortingOrder) {
    addSprite({0, 0}, {255, 0, 0, 255}, 1);
    addSprite({0.5f, 0}, {0, 0, 255, 255}, 0);
    SpriteRenderer& scaled = addSprite({-3, 3}, {0, 255, 0, 255}, 0);
    // Doubled about its centre (-3, 3), the green square covers pixels 10 to 30 both ways.
    scaled.transform().setLocalScale({2, 2, 1});
    world_.step(1.0f / 60.0f);

    // 10 pixels per unit: the red unit square covers 45..55 and sits over the blue one.
    EXPECT_EQ(target_.pixel(50, 50), (Rgba8{255, 0, 0, 255}));
    // Blue spans 50 to 60 and red stops at 55, so 58 shows blue alone.
    EXPECT_EQ(target_.pixel(58, 50), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(target_.pixel(21, 21), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(target_.pixel(90, 90), (Rgba8{0, 0, 0, 255}));

    // Moving the camera 1 unit right shifts the picture 10 pixels left: red now spans 35 to 45.
    world_.findPath("Main Camera")->transform().setPosition({1, 0});
    world_.step(1.0f / 60.0f);
    EXPECT_EQ(target_.pixel(40, 50), (Rgba8{255, 0, 0, 255}));
}

TEST_F(WorldDrawing, ScrolledMaterialWrapsThePicture) {
    std::vector<Rgba8> pixels(4 * 4, Rgba8{255, 0, 0, 255});
    for (int y = 0; y < 4; ++y) {
        pixels[static_cast<std::size_t>(y * 4 + 3)] = {0, 0, 255, 255};
    }
    auto& renderer = world_.createObject("backdrop").addComponent<SpriteRenderer>();
    renderer.sprite =
        std::make_shared<Sprite>("stripe", std::make_shared<Texture>(4, 4, pixels), 0.4f);
    // 4 texels at 0.4 per unit fill the 10 unit view, 25 pixels to a column. Pixel 60 samples 0.6
    // + 0.75 = 1.35, which wraps to 0.35, a red column.
    renderer.material.mainTextureOffset = {0.75f, 0.0f};
    world_.step(1.0f / 60.0f);
    // The right-hand blue column now shows first, at the left edge.
    EXPECT_EQ(target_.pixel(5, 50), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(target_.pixel(60, 50), (Rgba8{255, 0, 0, 255}));
}

TEST_F(WorldDrawing, ScreenshotOfAHeadlessWorldIsWrittenAsPng) {
    // A screenshot has to work with no target set; its size comes from its own arguments.
    world_.system<RenderSystem>().setTarget(nullptr);
    addSprite({0, 0}, {255, 255, 0, 255}, 0);
    auto& line = world_.createObject("line").addComponent<LineRenderer>();
    line.setPositionCount(2);
    line.setPosition(0, {-5, -4});
    line.setPosition(1, {5, -4});
    line.width = 0.4f;
    test::TempDir dir;
    ASSERT_TRUE(world_.system<RenderSystem>().screenshot(dir.path() / "shot.png", 100, 100));
    const auto image = loadPng((dir.path() / "shot.png").string());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), 100);
    EXPECT_EQ(image->pixel(50, 50), (Rgba8{255, 255, 0, 255}));
    // y = -4 is row 90, and a width of 0.4 covers rows 88 to 92. The test sets no colour, so white
    // is the line's default.
    EXPECT_EQ(image->pixel(50, 90), (Rgba8{255, 255, 255, 255}));
}

}  // namespace
}  // namespace leap
