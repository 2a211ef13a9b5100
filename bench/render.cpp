/*
 * Measures how long the software rasterizer takes for a menu-like frame and a level-like frame.
 * Both benchmarks prepare their textures once, then in each iteration clear and refill one
 * DrawList and have a SoftwareTarget execute it. The menu frame also goes through TextCache, so
 * text lookup and the drawing of a changing label are part of its time. Positions and sizes come
 * from index arithmetic rather than random numbers, so runs draw the same pictures.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_list.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/text_cache.hpp"
#include "platform/render/texture.hpp"

namespace leap {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr std::string_view kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A widget-like picture: an opaque disc with a soft edge on transparent ground.
std::shared_ptr<const Texture> disc(int width, int height) {
    std::vector<Rgba8> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Half a pixel is added to sample at the pixel's centre. Dividing by width and height
            // separately puts both axes in -0.5 to 0.5, so a texture that is not square gets an
            // ellipse.
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - 0.5f;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) - 0.5f;
            // Alpha climbs from 0 at radius 0.5 to 1 at radius 0.475. Across a texture 240 wide
            // that soft edge is 6 pixels, across one 48 wide just over 1.
            float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 40.0f, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y * width + x)] = {
                static_cast<std::uint8_t>(x * 255 / width), 120,
                static_cast<std::uint8_t>(y * 255 / height),
                static_cast<std::uint8_t>(edge * 255.0f)};
        }
    }
    return std::make_shared<const Texture>(width, height, std::move(pixels));
}

std::shared_ptr<const Texture> backdrop() {
    std::vector<Rgba8> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            pixels[static_cast<std::size_t>(y * kWidth + x)] = {
                40, static_cast<std::uint8_t>(y * 255 / kHeight), 200, 255};
        }
    }
    return std::make_shared<const Texture>(kWidth, kHeight, std::move(pixels));
}

// A main menu: backdrop, 60 widgets (most drawn at their own size, some scaled, a few
// radial and horizontal fills, a clipped scroll list) and 20 labels, one of which (a
// timer) changes every frame, so 19 of 20 text requests hit the cache.
void BM_MenuFrame(benchmark::State& state) {
    std::shared_ptr<const Texture> back = backdrop();
    std::vector<std::shared_ptr<const Texture>> art;
    for (int size : {48, 64, 96, 128, 180, 240}) {
        art.push_back(disc(size, size * 3 / 4));
    }
    TextCache texts;
    TextStyle label;
    label.pixelSize = 28;
    label.align = TextAlign::Center;
    label.wrapWidth = 220;
    SoftwareTarget target(kWidth, kHeight);
    DrawList list;
    // Holds a share of each label's texture until the list has been executed, whatever the cache
    // drops meanwhile. It is cleared only after the list, so no command outlives its texture.
    std::vector<std::shared_ptr<const Texture>> frameTexts;
    int frame = 0;
    for (auto _ : state) {
        list.clear();
        frameTexts.clear();
        list.addImage(*back, {0, 0, kWidth, kHeight});
        for (int i = 0; i < 60; ++i) {
            const Texture& t = *art[static_cast<std::size_t>(i % art.size())];
            float x = static_cast<float>((i * 97) % (kWidth - 60));
            float y = static_cast<float>((i * 151) % (kHeight - 60));
            bool scaled = i % 4 == 0;
            float w = static_cast<float>(t.width()) * (scaled ? 1.3f : 1.0f);
            float h = static_cast<float>(t.height()) * (scaled ? 1.3f : 1.0f);
            // The clip covers widgets 40 to 59 and is popped after the loop, before the labels are
            // added. Widget 40 lands at x = 3880 % 480 = 40, y = 6040 % 900 = 640, inside it.
            if (i == 40) {
                list.pushClip({20, 600, 500, 300});
            }
            QuadCommand quad;
            quad.texture = &t;
            quad.transform = Affine::fromRect({x, y, w, h});
            // Widgets 5, 25 and 45 get the radial fill, 15, 35 and 55 the horizontal one; 45 and
            // 55 are drawn under the clip as well.
            if (i % 20 == 5) {
                quad.fill = QuadFill::Radial360;
                quad.fillAmount = 0.6f;
            } else if (i % 20 == 15) {
                quad.fill = QuadFill::Horizontal;
                quad.fillAmount = 0.4f;
            }
            list.add(quad);
        }
        list.popClip();
        for (int i = 0; i < 20; ++i) {
            std::string text =
                i == 0 ? "Time " + std::to_string(frame) : "Label number " + std::to_string(i);
            frameTexts.push_back(texts.get(kFont, text, label));
            const Texture& t = *frameTexts.back();
            // Two columns of ten rows: label 7 goes to x = 270 + 25 = 295 and y = 3 * 90 + 20 =
            // 290.
            list.addImage(
                t, {static_cast<float>((i % 2) * 270 + 25), static_cast<float>(i / 2 * 90 + 20),
                    static_cast<float>(t.width()), static_cast<float>(t.height())});
        }
        target.execute(list);
        benchmark::DoNotOptimize(target.pixels().data());
        ++frame;
    }
    state.counters["text_hit_rate"] = texts.hitRate();
    // The list is cleared at the start of a frame, not at its end, so this counts the commands of
    // the last one.
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

// A level: backdrop, 40 turned and scaled sprites (platforms, coins, the character) and the
// trajectory line.
void BM_WorldFrame(benchmark::State& state) {
    std::shared_ptr<const Texture> back = backdrop();
    std::shared_ptr<const Texture> sprite = disc(128, 128);
    SoftwareTarget target(kWidth, kHeight);
    DrawList list;
    std::vector<Vec2> path;
    for (int i = 0; i < 30; ++i) {
        float t = static_cast<float>(i) / 29.0f;
        // A parabola from (100, 800) to (400, 750), with its smallest y of about 661 near t =
        // 0.56.
        path.push_back({100.0f + 300.0f * t, 800.0f - 500.0f * t + 450.0f * t * t});
    }
    int frame = 0;
    for (auto _ : state) {
        list.clear();
        list.addImage(*back, {0, 0, kWidth, kHeight});
        for (int i = 0; i < 40; ++i) {
            float size = 40.0f + static_cast<float>((i * 37) % 120);
            // Each frame moves the sprites by one pixel and turns them by one degree, wrapping at
            // the height and at 360, so successive frames differ.
            Vec2 centre{static_cast<float>((i * 131) % kWidth),
                        static_cast<float>((i * 211 + frame) % kHeight)};
            list.addSprite(*sprite, centre, {size, size * 0.6f},
                           static_cast<float>((i * 23 + frame) % 360));
        }
        list.addPolyline(path, 6.0f, {1, 1, 1, 0.7f});
        target.execute(list);
        benchmark::DoNotOptimize(target.pixels().data());
        ++frame;
    }
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace leap
