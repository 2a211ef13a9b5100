/*
 * Checks how a background layer follows the camera by a multiplier and is re-centred once the
 * camera is a picture's width or height away. A test adds the layer, steps once so that it can
 * pick up the camera and the picture size, then moves the camera and steps again. Positions are
 * read only after that step, since the layer moves during the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gameplay/background_parallax.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture.hpp"

namespace leap {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The layer's picture: 400 × 300 texels at 100 per unit.
constexpr float kUnitWidth = 4.0f;
constexpr float kUnitHeight = 3.0f;

// One tagged camera and one sprite object at the origin, still without the parallax component. The
// two object references are initialised from the world, so the world must stay declared above
// them.
class BackgroundParallaxTest : public ::testing::Test {
protected:
    BackgroundParallaxTest() {
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        camera.transform().setPosition({0.0f, 0.0f, -10.0f});
        auto& renderer = layerObject.addComponent<SpriteRenderer>();
        renderer.sprite = std::make_shared<Sprite>(
            "bg_layer", 400.0f, 300.0f, [] { return Texture::dummy(); }, 100.0f);
    }

    // The component goes on last, after a test has placed the layer, and the step gives it a frame
    // with the camera at rest. Without that frame the first camera move would have no earlier
    // position to be measured against.
    BackgroundParallax& layer(Vec2 multiplier) {
        auto& added = layerObject.addComponent<BackgroundParallax>();
        added.setParallaxMultiplyer(multiplier);
        world.step(kFrame);
        return added;
    }
    void moveCamera(Vec3 by) {
        camera.transform().setPosition(camera.transform().position() + by);
        world.step(kFrame);
    }
    Vec3 layerPosition() const { return layerObject.transform().position(); }
    Vec3 cameraPosition() const { return camera.transform().position(); }

    World world;
    GameObject& camera = world.createObject("Main Camera");
    GameObject& layerObject = world.createObject("BG");
};

TEST_F(BackgroundParallaxTest, TakesThePictureSizeInWorldUnits) {
    const BackgroundParallax& parallax = layer({0.5f, 0.5f});
    EXPECT_FLOAT_EQ(parallax.textureUnitSizeX, kUnitWidth);
    EXPECT_FLOAT_EQ(parallax.textureUnitSizeY, kUnitHeight);
    EXPECT_EQ(parallax.cameraTransform.get(), &camera.transform());
}

// The layer starts 1.5 units right of the camera and keeps that distance, below the width of 4, so
// no wrap occurs although the camera travels 10 units. Steps of 0.25 and 0.125 are exact in
// binary, which allows the plain equality check.
TEST_F(BackgroundParallaxTest, FullMultiplierMovesExactlyWithTheCamera) {
    layerObject.transform().setPosition({1.5f, -0.5f, 0.0f});
    layer({1.0f, 1.0f});
    for (int i = 0; i < 40; ++i) {
        moveCamera({0.25f, 0.125f, 0.0f});
        EXPECT_EQ(layerPosition(), (Vec3{1.5f + 0.25f * (i + 1), -0.5f + 0.125f * (i + 1), 0.0f}));
    }
}

TEST_F(BackgroundParallaxTest, ZeroMultiplierMovesOnlyByTheWrap) {
    layer({0.0f, 0.0f});
    // Three steps of a unit width's quarter leave it; the fourth puts the camera a whole
    // width away, and the layer is re-centred on it.
    for (int i = 0; i < 3; ++i) {
        moveCamera({1.0f, 0.0f, 0.0f});
        EXPECT_EQ(layerPosition(), (Vec3{0.0f, 0.0f, 0.0f}));
    }
    // The distance is now 4, equal to the width and not above it, and that is already enough to
    // wrap.
    moveCamera({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(layerPosition(), (Vec3{4.0f, 0.0f, 0.0f}));

    // Vertically the same, with the picture height.
    moveCamera({0.0f, 2.0f, 0.0f});
    EXPECT_EQ(layerPosition(), (Vec3{4.0f, 0.0f, 0.0f}));
    moveCamera({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(layerPosition(), (Vec3{4.0f, 3.0f, 0.0f}));
}

// A single jump can cross several widths, so the layer must land by remainder and not by one width
// at a time. The camera goes to 10. With multiplier 0.25 the layer first moves to 2.5, which
// leaves a distance of 7.5; the remainder by 4 is 3.5, and the layer ends at 10 + 3.5 = 13.5.
TEST_F(BackgroundParallaxTest, CameraJumpOfTwoAndAHalfWidthsBringsTheLayerBackWithinAWidth) {
    struct Case {
        Vec2 multiplier;
        float expectedX;
    };
    // camera − layer after the move is 10 × (1 − multiplier); the layer lands on the camera
    // plus that remainder of the width.
    const Case cases[] = {{{0.0f, 0.0f}, 12.0f}, {{0.5f, 0.0f}, 11.0f}, {{0.25f, 0.0f}, 13.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier.x);
        // Each case gets its own world, so layer and camera start at the origin again and no
        // earlier wrap shifts the result.
        World own;
        GameObject& cam = own.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        GameObject& bg = own.createObject("BG");
        bg.addComponent<SpriteRenderer>().sprite = std::make_shared<Sprite>(
            "bg_layer", 400.0f, 300.0f, [] { return Texture::dummy(); }, 100.0f);
        bg.addComponent<BackgroundParallax>().setParallaxMultiplyer(c.multiplier);
        own.step(kFrame);

        cam.transform().setPosition({2.5f * kUnitWidth, 0.0f, -10.0f});
        own.step(kFrame);
        const Vec3 at = bg.transform().position();
        EXPECT_FLOAT_EQ(at.x, c.expectedX);
        // The layer may land ahead of the camera, so the distance is compared without its sign.
        EXPECT_LT(std::fabs(cam.transform().position().x - at.x), kUnitWidth);
        EXPECT_FLOAT_EQ(at.y, 0.0f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
    }
}

// Missing parts are reported as warnings and the frames go on.
TEST_F(BackgroundParallaxTest, WithoutACameraOrSpriteItStaysSound) {
    LogCapture log;
    World own;
    GameObject& bg = own.createObject("BG");
    bg.transform().setPosition({1.0f, 2.0f, 0.0f});
    auto& parallax = bg.addComponent<BackgroundParallax>();
    parallax.setParallaxMultiplyer({1.0f, 1.0f});
    own.step(kFrame);
    EXPECT_FALSE(parallax.cameraTransform);
    // A camera with no sprite on the layer: it follows, but never wraps.
    GameObject& cam = own.createObject("Main Camera");
    cam.addComponent<Camera>();
    GameObject& bare = own.createObject("Bare");
    bare.addComponent<BackgroundParallax>().setParallaxMultiplyer({0.0f, 0.0f});
    own.step(kFrame);
    cam.transform().setPosition({100.0f, 0.0f, -10.0f});
    own.step(kFrame);
    // With multiplier 0 only re-centring could move this layer, so staying at 0 while the camera
    // is 100 units away shows that none took place.
    EXPECT_EQ(bare.transform().position(), (Vec3{0.0f, 0.0f, 0.0f}));
    // With multiplier 1 any following would show at once, yet the 100-unit camera move leaves this
    // layer where it was put.
    EXPECT_EQ(bg.transform().position(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(log.contains("background: no main camera", LogLevel::Warning));
    EXPECT_TRUE(
        log.contains("background: the parallax layer Bare has no sprite", LogLevel::Warning));
}

}  // namespace
}  // namespace leap
