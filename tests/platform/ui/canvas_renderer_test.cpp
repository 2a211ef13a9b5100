#include <gtest/gtest.h>

#include "platform/render/render_system.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/canvas_layer.hpp"
#include "platform/ui/text.hpp"
#include "ui_fixture.hpp"

namespace leap {
namespace {

class CanvasDrawing : public UiFixture {
protected:
    CanvasDrawing() {
        world.addSystem<RenderSystem>().setTarget(&target);
        world.addSystem<CanvasLayer>();
    }
    SoftwareTarget target{540, 960};
};

TEST_F(CanvasDrawing, ImagesDrawInTheirRectsWithLaterOnesOnTop) {
    Image& back = imageElement("back", {0, 0}, {400, 400});
    back.setColor({1, 0, 0, 1});
    Image& front = imageElement("front", {100, 0}, {200, 200});
    front.setColor({0, 0, 1, 1});
    frame();
    // 400x400 canvas units at the centre are 200x200 window pixels around (270, 480).
    EXPECT_EQ(target.pixel(200, 480), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(target.pixel(320, 480), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(target.pixel(100, 480).r, 0);
}

TEST_F(CanvasDrawing, RadialFillShowsOnlyTheSweptPart) {
    Image& cooldown = imageElement("cooldown", {0, 0}, {400, 400});
    cooldown.setColor({0, 1, 0, 1});
    cooldown.setType(ImageType::Filled);
    cooldown.setFillMethod(FillMethod::Radial360);
    cooldown.setFillOrigin(Image::kOrigin360Top);
    cooldown.setFillAmount(0.25f);
    frame();
    EXPECT_EQ(target.pixel(320, 430).g, 255) << "upper right quarter is shown";
    EXPECT_EQ(target.pixel(220, 430).g, 0) << "upper left quarter is not";
    EXPECT_EQ(target.pixel(320, 530).g, 0) << "lower right quarter is not";
}

TEST_F(CanvasDrawing, NineSlicedSpriteKeepsItsCorners) {
    std::vector<Rgba8> pixels(10 * 10, Rgba8{0, 255, 0, 255});
    for (const int corner : {0, 1, 10, 11}) {
        pixels[static_cast<std::size_t>(corner)] = {255, 0, 0, 255};
    }
    auto sprite =
        std::make_shared<Sprite>("panel", std::make_shared<Texture>(10, 10, pixels), 100.0f);
    auto sliced = std::const_pointer_cast<Sprite>(sprite);
    sliced->borderLeft = sliced->borderTop = sliced->borderRight = sliced->borderBottom = 2.0f;
    Image& panel = imageElement("panel", {0, 0}, {800, 200});
    panel.setSprite(sprite);
    frame();
    // The 2-texel red corner shrinks with the canvas scale (0.5) but is not stretched.
    EXPECT_EQ(target.pixel(70, 430), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(target.pixel(80, 440), (Rgba8{0, 255, 0, 255}));
}

// A button picture at the interface's texel scale (0.5) whose top and bottom borders meet,
// with the fractional borders that scale gives, drawn a little larger than itself with a
// translucent tint: every pixel inside shows the picture's colour once, with no line where
// the slices meet.
TEST_F(CanvasDrawing, NineSliceLargerThanItsPictureShowsNoSeam) {
    constexpr Rgba8 kBody{200, 150, 50, 255};
    auto picture = std::make_shared<Sprite>(
        "button", std::make_shared<Texture>(200, 65, std::vector<Rgba8>(200 * 65, kBody)), 50.0f);
    picture->borderLeft = picture->borderRight = 35.5f;
    picture->borderTop = 31.5f;
    picture->borderBottom = 33.5f;
    Image& button = imageElement("button", {0, 0}, {420, 136});
    button.setSprite(picture);
    button.setColor({1, 1, 1, 0.5f});
    frame();
    // 420x136 canvas units around the centre are window pixels 165..375 x 446..514.
    int wrong = 0;
    for (int y = 447; y < 513; ++y) {
        for (int x = 166; x < 374; ++x) {
            const Rgba8 p = target.pixel(x, y);
            if (std::abs(p.r - 100) > 1 || std::abs(p.g - 75) > 1 || std::abs(p.b - 25) > 1) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is (" << int{p.r} << "," << int{p.g}
                              << "," << int{p.b} << ")";
                if (++wrong == 5) {
                    return;
                }
            }
        }
    }
}

TEST_F(CanvasDrawing, TextIsRasterizedOnceWhileUnchanged) {
    GameObject& label = element("label", {0, 0}, {600, 200});
    auto& text = label.addComponent<Text>();
    text.setText("Coins 7");
    text.setFontSize(80);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setColor({0, 0, 0, 1});
    frame();
    frame();
    const TextCache& cache = world.system<CanvasLayer>().renderer().textCache();
    EXPECT_EQ(cache.misses(), 1u);
    EXPECT_GE(cache.hits(), 1u);
    bool inked = false;
    for (int x = 150; x < 390 && !inked; ++x) {
        inked = target.pixel(x, 480).a == 255 && target.pixel(x, 480).r < 100;
    }
    EXPECT_TRUE(inked);
}

// Small body text whose box centres it on a half pixel: the picture of the text is copied
// texel for texel, so no row of it (the dots of i and j) is dropped or doubled.
TEST_F(CanvasDrawing, SmallTextIsDrawnTexelForTexel) {
    constexpr const char* kWords = "ij jig it is";
    GameObject& label = element("label", {0, 0}, {780, 135});
    auto& text = label.addComponent<Text>();
    text.setText(kWords);
    text.setFontSize(38);
    text.setAlignment(TextAnchor::MiddleCenter);
    text.setColor(Color::white());
    frame();

    TextCache texts;
    TextStyle style;
    style.pixelSize = 19;
    style.align = TextAlign::Center;
    style.wrapWidth = 390;
    const auto picture = texts.get(CanvasRenderer::kRegularFont, kWords, style);
    long ink = 0;
    for (const Rgba8 texel : picture->pixels()) {
        ink += texel.a;
    }
    long drawn = 0;
    for (const Rgba8 pixel : target.pixels()) {
        drawn += pixel.r;
    }
    EXPECT_GT(ink, 0);
    EXPECT_NEAR(static_cast<double>(drawn), static_cast<double>(ink), ink * 0.001);
}

}  // namespace
}  // namespace leap
