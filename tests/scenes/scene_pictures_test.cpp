#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/platform_spawner.hpp"
#include "monetisation/ad_presenter.hpp"
#include "monetisation/full_screen_ad_overlay.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/software_target.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "support/game_harness.hpp"
#include "support/house_ads.hpp"

namespace leap {
namespace {

using test::GameHarness;

constexpr const char* kCloseOffers = "Canvas/SpecialOffersScreen/Panel/CloseButton";

SoftwareTarget drawnFrame(GameHarness& game) {
    SoftwareTarget picture(540, 960);
    game.world().system<RenderSystem>().drawFrame(picture);
    return picture;
}

int largestChannelDifference(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// A text button whose picture's top and bottom borders make up its whole height, shown
// taller than the picture, on the screen the steps open.
struct StretchedButtonCase {
    const char* name;
    std::vector<const char*> presses;
    bool backKey = false;
    const char* button;
    /// A popup the steps do not open, shown as its screen would show it.
    const char* show = nullptr;
};

void PrintTo(const StretchedButtonCase& c, std::ostream* out) {
    *out << c.name;
}

class StretchedButton : public ::testing::TestWithParam<StretchedButtonCase> {};

void openScreenOf(GameHarness& game, const StretchedButtonCase& c) {
    for (const char* path : c.presses) {
        ASSERT_TRUE(game.press(path)) << path;
    }
    if (c.backKey) {
        game.world().system<Input>().pressKey(Key::Escape);
        game.frames(1);
        game.world().system<Input>().releaseKey(Key::Escape);
        game.frames(3);
    }
    if (c.show != nullptr) {
        game.find(c.show)->setActive(true);
        game.frames(1);
    }
}

// Down a column near the button's left edge (clear of its label), through the middle of its
// height where the slices meet, the picture's shading changes smoothly: no line of what
// lies behind the button shows through.
TEST_P(StretchedButton, ShowsNoSeamWhereItsSlicesMeet) {
    const StretchedButtonCase& c = GetParam();
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(openScreenOf(game, c));
    GameObject* button = game.find(c.button);
    ASSERT_TRUE(button != nullptr && button->activeInHierarchy()) << c.button;
    const SoftwareTarget picture = drawnFrame(game);

    const UiRect rect = button->getComponent<RectTransform>()->worldRect();
    // The canvas is 1080x1920 units on a 540x960 picture, y up.
    const int x = static_cast<int>((rect.x + rect.width * 0.07f) * 0.5f);
    const int top = static_cast<int>(960.0f - (rect.y + rect.height * 0.7f) * 0.5f);
    const int bottom = static_cast<int>(960.0f - (rect.y + rect.height * 0.3f) * 0.5f);
    ASSERT_LT(top + 4, bottom);
    for (int y = top; y < bottom; ++y) {
        EXPECT_LE(largestChannelDifference(picture.pixel(x, y), picture.pixel(x, y + 1)), 20)
            << "between rows " << y << " and " << y + 1 << " at column " << x;
    }
}

double relativeLuminance(Rgba8 colour) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The white caption reads against the picture: across the middle of its letters, from the
// first white pixel to the last, something at least 4.5 times darker than the letters
// (in relative luminance, as contrast guidelines measure it) rims them.
TEST_P(StretchedButton, CaptionStandsOutFromItsPicture) {
    const StretchedButtonCase& c = GetParam();
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(openScreenOf(game, c));
    const std::string caption = std::string(c.button) + "/Label";
    ASSERT_TRUE(game.isShown(caption)) << caption;
    const SoftwareTarget picture = drawnFrame(game);

    const UiRect rect = game.find(caption)->getComponent<RectTransform>()->worldRect();
    const int middle = static_cast<int>(960.0f - (rect.y + rect.height * 0.5f) * 0.5f);
    const int left = static_cast<int>(rect.x * 0.5f);
    const int right = static_cast<int>(rect.xMax() * 0.5f);
    double darkest = 1.0;
    int letters = 0;
    for (int y = middle - 1; y <= middle + 1; ++y) {
        int first = right;
        int last = left;
        for (int x = left; x < right; ++x) {
            const Rgba8 p = picture.pixel(x, y);
            if (std::min({p.r, p.g, p.b}) >= 240) {
                first = std::min(first, x);
                last = std::max(last, x);
                ++letters;
            }
        }
        for (int x = first; x <= last; ++x) {
            darkest = std::min(darkest, relativeLuminance(picture.pixel(x, y)));
        }
    }
    ASSERT_GT(letters, 10) << "no white letters across the middle of " << caption;
    EXPECT_GE(1.05 / (darkest + 0.05), 4.5) << "darkest luminance " << darkest;
}

// Where the picture's left end meets its stretched middle, the two agree row by row down
// the upper half of the button, rim and highlight included: the middle is not drawn half a
// pixel off from the end.
TEST_P(StretchedButton, EndMeetsTheMiddleWithoutAStep) {
    const StretchedButtonCase& c = GetParam();
    GameHarness game;
    ASSERT_NO_FATAL_FAILURE(openScreenOf(game, c));
    GameObject* button = game.find(c.button);
    ASSERT_TRUE(button != nullptr && button->activeInHierarchy()) << c.button;
    // Only the picture: the caption may reach over the place where the two meet.
    game.find(std::string(c.button) + "/Label")->setActive(false);
    const Sprite& art = *button->getComponent<Image>()->sprite();
    ASSERT_GT(art.borderLeft, 0.0f);
    const SoftwareTarget picture = drawnFrame(game);
    const UiRect rect = button->getComponent<RectTransform>()->worldRect();
    // A sprite texel is 100 / pixelsPerUnit canvas units; the picture is half the canvas.
    const float meet = (rect.x + art.borderLeft * 100.0f / art.pixelsPerUnit) * 0.5f;
    const int end = static_cast<int>(meet) - 3;
    const int middle = static_cast<int>(meet) + 3;
    const int top = static_cast<int>(std::ceil(960.0f - rect.yMax() * 0.5f));
    const int centre = static_cast<int>(960.0f - (rect.y + rect.height * 0.5f) * 0.5f);
    for (int y = top; y < centre; ++y) {
        EXPECT_LE(largestChannelDifference(picture.pixel(end, y), picture.pixel(middle, y)), 10)
            << "at row " << y << ", columns " << end << " and " << middle;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StretchedButton,
    ::testing::Values(
        StretchedButtonCase{
            "OffersBuy", {}, false, "Canvas/SpecialOffersScreen/Panel/WeeklyBuyButton"},
        StretchedButtonCase{"SettingsPrivacyPolicy",
                            {kCloseOffers, "Canvas/MainMenu/SettingsButton"},
                            false,
                            "Canvas/SettingsScreen/Panel/PrivacyPolicyButton"},
        StretchedButtonCase{
            "ExitYes", {kCloseOffers}, true, "Canvas/ExitConfirmationPopup/Panel/YesButton"},
        StretchedButtonCase{"CharacterSelected",
                            {kCloseOffers, "Canvas/MainMenu/PlayButton"},
                            false,
                            "Canvas/CharacterSelectionScreen/Panel/SelectedButton"},
        StretchedButtonCase{"DailyRewardOk",
                            {kCloseOffers, "Canvas/MainMenu/DailyRewardsButton"},
                            false,
                            "Canvas/DailyRewardsScreen/RewardGivenPanel/Panel/OkButton",
                            "Canvas/DailyRewardsScreen/RewardGivenPanel"},
        StretchedButtonCase{"StoreNoticeOk",
                            {kCloseOffers},
                            false,
                            "Canvas/InappsErrorPopup/Panel/OkButton",
                            "Canvas/InappsErrorPopup"},
        StretchedButtonCase{"VideoNoticeOk",
                            {kCloseOffers},
                            false,
                            "Canvas/AdsErrorPanel/Panel/OkButton",
                            "Canvas/AdsErrorPanel"}),
    [](const ::testing::TestParamInfo<StretchedButtonCase>& screen) {
        return std::string(screen.param.name);
    });

// The backdrop and the layers behind the row are rasterized at the size they are drawn, so
// a frame copies them instead of resampling a larger picture.
TEST(WorldArt, BackdropAndLayersShowOneTexelPerPixel) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(7));
    ASSERT_TRUE(game.settle());
    const std::string backdrop = game.run().platformSpawner->environmentBG[0]->name();
    int checked = 0;
    game.world().forEachObjectOfType<SpriteRenderer>([&](const SpriteRenderer& renderer) {
        const std::string& name = renderer.sprite ? renderer.sprite->name() : "";
        if (name != backdrop && name.rfind("layer_", 0) != 0) {
            return;
        }
        const Vec2 drawn = (renderer.size.x > 0.0f ? renderer.size : renderer.sprite->worldSize()) *
                           Camera::main(game.world())->pixelsPerUnit(960.0f);
        const Texture& texture = *renderer.sprite->texture();
        EXPECT_NEAR(static_cast<float>(texture.width()), drawn.x, 0.5f) << name;
        EXPECT_NEAR(static_cast<float>(texture.height()), drawn.y, 0.5f) << name;
        ++checked;
    });
    EXPECT_GE(checked, 7) << "the backdrop and two layers of three tiles";
}

// The pictures of a full-screen ad and of the banner are rasterized for the boxes they fill,
// so art drawn larger than its own size (a 100-pixel character as the ad's picture) is not
// blown up from a small texture.
TEST(AdArt, FullScreenAdAndBannerPicturesShowOneTexelPerPixel) {
    GameHarness game(GameHarness::withHouseAds());
    ASSERT_TRUE(game.closeSpecialOffers());
    ASSERT_TRUE(test::waitForRewardedAd(game));
    // The main menu asks for a banner each time it shows once the network has started.
    ASSERT_TRUE(game.press("Canvas/MainMenu/SettingsButton"));
    ASSERT_TRUE(game.press("Canvas/SettingsScreen/Panel/CloseButton"));
    const AdPresenter& presenter = *test::adsManager(game).presenter;
    ASSERT_TRUE(game.frameUntil([&presenter] { return presenter.bannerTop() > 0.0f; }, 600));
    ASSERT_TRUE(game.press("Canvas/MainMenu/FreeCoinsButton"));
    ASSERT_TRUE(game.isShown(test::kAdOverlay));
    const FullScreenAdOverlay& overlay = test::adOverlay(game);
    Image* banner =
        presenter.banners().back()->transform().find("Icon")->gameObject().getComponent<Image>();
    const float pixelsPerCanvasUnit = 960.0f / 1920.0f;
    for (const Image* picture : {overlay.picture.get(), overlay.backdrop.get(), banner}) {
        ASSERT_TRUE(picture != nullptr && picture->sprite() != nullptr);
        const Texture& texture = *picture->sprite()->texture();
        const UiRect box = picture->rectTransform()->worldRect();
        const float fit = std::min(box.width / static_cast<float>(texture.width()),
                                   box.height / static_cast<float>(texture.height())) *
                          pixelsPerCanvasUnit;
        EXPECT_NEAR(fit, 1.0f, 0.02f)
            << picture->name() << ": " << texture.width() << "x" << texture.height()
            << " texels in " << box.width << "x" << box.height << " canvas units";
    }
}

class ParallaxTiles : public ::testing::TestWithParam<const char*> {};

// A layer's tiles meet on screen without a line between them. Only the layer is drawn, over
// magenta, with the boundary between the middle tile and the right one placed on a fraction
// of a pixel in mid-screen: near the boundary no column stands out from the columns three
// pixels either side where those agree (but for a row or two where the art's hill line ends at the
// picture's edge).
TEST_P(ParallaxTiles, MeetWithoutASeam) {
    GameHarness game;
    ASSERT_TRUE(game.startLevel(7));
    ASSERT_TRUE(game.settle());
    GameObject* layer = game.find(std::string("Environment0/") + GetParam());
    Camera* camera = Camera::main(game.world());
    ASSERT_TRUE(layer != nullptr && layer->activeInHierarchy() && camera != nullptr);
    const SpriteRenderer* tile = layer->getComponent<SpriteRenderer>();
    game.world().forEachObjectOfType<SpriteRenderer>(
        [tile](SpriteRenderer& renderer) { renderer.setEnabled(renderer.sprite == tile->sprite); });
    game.find("Canvas")->setActive(false);
    camera->backgroundColor = {1.0f, 0.0f, 1.0f, 1.0f};
    const float tileWidth = tile->sprite->worldSize().x;
    const float pixelsPerUnit = camera->pixelsPerUnit(960.0f);
    constexpr float kBoundaryPixel = 270.3f;
    const Vec3 at = layer->transform().position();
    layer->transform().setPosition({camera->transform().position().x - tileWidth * 0.5f +
                                        (kBoundaryPixel - 270.0f) / pixelsPerUnit,
                                    at.y, at.z});
    const SoftwareTarget picture = drawnFrame(game);

    const float middle = camera->worldToScreenPoint(at, 540.0f, 960.0f).y;
    const float height = tile->sprite->worldSize().y * pixelsPerUnit;
    int rows = 0;
    int marked = 0;
    for (int y = static_cast<int>(middle - height * 0.5f) + 1;
         y < std::min(static_cast<int>(middle + height * 0.5f), 960); ++y) {
        bool line = false;
        for (int x = 266; x < 275; ++x) {
            const Rgba8 left = picture.pixel(x - 3, y);
            const Rgba8 right = picture.pixel(x + 3, y);
            // Where a sloped line of the art crosses, the two sides differ anyway.
            if (largestChannelDifference(left, right) > 8) {
                continue;
            }
            const Rgba8 between{static_cast<std::uint8_t>((left.r + right.r) / 2),
                                static_cast<std::uint8_t>((left.g + right.g) / 2),
                                static_cast<std::uint8_t>((left.b + right.b) / 2), 255};
            line = line || largestChannelDifference(picture.pixel(x, y), between) > 8;
        }
        ++rows;
        marked += line ? 1 : 0;
    }
    ASSERT_GT(rows, 100);
    EXPECT_LE(marked, 2) << marked << " of " << rows << " rows show a line near x 270";
}

INSTANTIATE_TEST_SUITE_P(Layers, ParallaxTiles, ::testing::Values("FarLayer", "NearLayer"),
                         [](const ::testing::TestParamInfo<const char*>& layer) {
                             return std::string(layer.param);
                         });

}  // namespace
}  // namespace leap
