/*
 * Builds the ads' canvas and the manager that drives it, in code and in one pass. The private
 * builders each make one piece: a banner strip, the full-screen overlay or the loading screen. The
 * loading screen and the overlay are built once and start hidden, while banner strips are made on
 * demand through a callback given to the presenter. References run one way: the overlay is handed
 * to the presenter, and the presenter and the loading screen to the manager, so each piece must
 * exist before the one that holds it. Pictures come from the world's art library.
 */
#include "scenes/ads_layer.hpp"

#include <array>
#include <string>

#include "gameplay/throbber_rotation.hpp"
#include "monetisation/ad_loading_screen_manager.hpp"
#include "monetisation/ad_presenter.hpp"
#include "monetisation/ads_initializer.hpp"
#include "monetisation/banner_ad_strip.hpp"
#include "monetisation/full_screen_ad_overlay.hpp"
#include "monetisation/google_ads_manager.hpp"
#include "platform/anim/tween.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// Above every screen of both scenes.
constexpr int kAdsCanvasOrder = 100;
/// A standard banner: 320 x 50 points on a phone 360 points wide.
constexpr Vec2 kBannerSize{1080.0f, 150.0f};
constexpr Color kBannerCard{0.98f, 0.97f, 1.0f, 1.0f};
constexpr Color kAdShade{0.03f, 0.02f, 0.08f, 0.96f};
constexpr Color kWaitShade{0.05f, 0.04f, 0.12f, 1.0f};
// The backdrops and the platforms list the environments in the same order (basic, snow, lava), so
// one index means the same environment in both; keep them in step when adding one.
constexpr std::array<const char*, 3> kLoadingBackdrops{"bg_basic", "bg_snow", "bg_lava"};
constexpr std::array<const char*, 3> kLoadingPlatforms{"platform_basic", "platform_snow",
                                                       "platform_lava"};
constexpr int kLoadingCharacters = 7;
/// Degrees the busy spinner turns per physics step.
constexpr float kSpinnerDegreesPerStep = 6.0f;

/// A picture slot that the ad on show fills; it lets taps through.
Image& adPicture(World& world, std::string_view name, Transform& parent, Vec2 position, Vec2 size,
                 Vec2 anchor = kCentre) {
    auto& picture = rect(world, name, parent, position, size, anchor).addComponent<Image>();
    // The picture is filled later with art of unknown shape, so it is fitted inside the box and
    // not stretched. Not being a raycast target, it leaves taps to what lies behind it.
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    return picture;
}

/// One banner strip along the bottom of the screen: the ad mark, the icon, the headline
/// and the call to action on a light card that takes the taps on it, as a banner does.
GameObject& bannerStrip(World& world, Transform& parent) {
    GameObject& root = rect(world, "BannerAd", parent, {0.0f, 0.0f}, kBannerSize, kBottom);
    root.addComponent<Image>().setColor(kBannerCard);
    Transform& strip = root.transform();
    image(world, "AdMark", strip, "ads icon native", {16.0f, -12.0f}, {60.0f, 36.0f}, kTopLeft);
    auto& banner = root.addComponent<BannerAdStrip>();
    // Positions are measured from the anchored edge: the icon spans 90 to 210, the headline 230 to
    // 730 and the action button, 30 in from the right, 750 to 1050 of the strip's 1080 units.
    // Widening one piece means moving its neighbour.
    banner.icon = adPicture(world, "Icon", strip, {90.0f, 0.0f}, {120.0f, 120.0f}, {0.0f, 0.5f});
    banner.headline = label(world, "Headline", strip, "", {230.0f, 0.0f}, {500.0f, 110.0f}, 40,
                            kInk, TextAnchor::MiddleLeft, {0.0f, 0.5f});
    // Wide enough for the longest call to action on one line.
    Image& action = image(world, "CallToAction", strip, "btn blue native", {-30.0f, 0.0f},
                          {300.0f, 100.0f}, {1.0f, 0.5f});
    // The button art is stretched to the full 300 x 100 box, so the 270 x 80 label always lies on
    // it.
    action.setPreserveAspect(false);
    banner.callToAction =
        label(world, "Label", action.transform(), "", {0.0f, 0.0f}, {270.0f, 80.0f}, 28, kPaper);
    return root;
}

// Builds the full-screen ad, hidden, and fills in the parts its component works with. Later
// children are drawn over earlier ones, so the shade and the backdrop come first and the buttons
// last. The two durations come from the content and are set here once.
FullScreenAdOverlay& buildOverlay(World& world, Transform& canvas, const AdsContent& ads) {
    GameObject& root = fill(world, "FullScreenAd", canvas);
    blocker(world, "Shade", root.transform(), kAdShade);
    auto& overlay = root.addComponent<FullScreenAdOverlay>();
    overlay.interstitialCloseSeconds = ads.interstitialCloseSeconds;
    overlay.rewardedSeconds = ads.rewardedSeconds;
    Image& backdrop =
        adPicture(world, "Backdrop", root.transform(), {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The backdrop covers the whole 1080 x 1920 canvas even if its picture has another shape; the
    // main picture keeps its shape.
    backdrop.setPreserveAspect(false);
    overlay.backdrop = backdrop;
    Transform& panel = root.transform();
    image(world, "AdMark", panel, "ads icon native", {40.0f, -40.0f}, {110.0f, 66.0f}, kTopLeft);
    overlay.advertiser = label(world, "Advertiser", panel, "", {170.0f, -40.0f}, {500.0f, 66.0f},
                               40, kPaper, TextAnchor::MiddleLeft, kTopLeft);
    overlay.status = label(world, "Status", panel, "", {0.0f, -150.0f}, {700.0f, 80.0f}, 48, kPaper,
                           TextAnchor::MiddleCenter, kTop);
    overlay.picture = adPicture(world, "Picture", panel, {0.0f, 260.0f}, {640.0f, 640.0f});
    Image& card = menu_parts::panel(world, "Card", panel, "bg popups native", {0.0f, -420.0f},
                                    {920.0f, 520.0f});
    overlay.headline =
        label(world, "Headline", card.transform(), "", {0.0f, 110.0f}, {820.0f, 200.0f}, 64);
    Image& action = image(world, "CallToAction", card.transform(), "btn blue native",
                          {0.0f, -120.0f}, {560.0f, 150.0f});
    action.setPreserveAspect(false);
    overlay.callToAction =
        label(world, "Label", action.transform(), "", {0.0f, 0.0f}, {520.0f, 120.0f}, 50, kPaper);
    overlay.closeButton =
        button(world, "CloseButton", panel, "cross", {-40.0f, -40.0f}, {120.0f, 120.0f},
               call(overlay, &FullScreenAdOverlay::onClickClose), kTopRight)
            .gameObject();
    // The cross and this button call the same handler, so both ways out of the ad run the same
    // closing steps.
    overlay.continueButton =
        menu_parts::textButton(world, "ContinueButton", panel, "buy button 1", "CONTINUE TO GAME",
                               {0.0f, -860.0f}, {700.0f, 130.0f},
                               call(overlay, &FullScreenAdOverlay::onClickClose), 44)
            .gameObject();
    root.setActive(false);
    return overlay;
}

/// The wait for an ad: a character on a bobbing platform over one of the environments, a
/// spinner and a line of text; everything behind it is covered.
GameObject& buildAdLoadingScreen(World& world, Transform& canvas) {
    GameObject& root = fill(world, "AdLoadingScreen", canvas);
    blocker(world, "Shade", root.transform(), kWaitShade);
    Image& backdrop = image(world, "Background", root.transform(), kLoadingBackdrops[0],
                            {0.0f, 0.0f}, {1080.0f, 1920.0f});
    backdrop.setPreserveAspect(false);
    auto& screen = root.addComponent<AdLoadingScreenManager>();
    screen.BG = backdrop;
    const ArtLibrary& art = world.system<ArtLibrary>();
    for (const char* name : kLoadingBackdrops) {
        // A name missing from the art gives a null entry and a log line, so the list keeps its
        // three places and its indexes still match the names.
        screen.BGs.push_back(art.sprite(name));
    }
    // The platforms and the characters are children of this one object, so a single tween moves
    // them together, between 20 units below and 20 above the centre.
    GameObject& stand = rect(world, "Stand", root.transform(), {0.0f, 0.0f}, {600.0f, 600.0f});
    auto& bob = stand.addComponent<Tween>();
    bob.from = {0.0f, -20.0f, 0.0f};
    bob.to = {0.0f, 20.0f, 0.0f};
    bob.duration = 1.2f;
    bob.ease = Ease::EaseInOut;
    bob.style = TweenStyle::PingPong;
    // All three platforms are stacked on one spot and handed to the screen's component as a list.
    // Their top edge is at -120 + 48 = -72, and the characters' lower edge at 50 - 120 = -70, so
    // each character stands just on the platform; change both positions together.
    for (const char* name : kLoadingPlatforms) {
        screen.Platforms.emplace_back(
            image(world, name, stand.transform(), name, {0.0f, -120.0f}, {480.0f, 96.0f})
                .gameObject());
    }
    // The art names count from 1, so "character_1" is entry 0 of the list and "character_7" is
    // entry 6.
    for (int character = 1; character <= kLoadingCharacters; ++character) {
        const std::string name = "character_" + std::to_string(character);
        screen.characters.emplace_back(
            image(world, name, stand.transform(), name, {0.0f, 50.0f}, {240.0f, 240.0f})
                .gameObject());
    }
    Image& spinner =
        image(world, "Spinner", root.transform(), "spineer", {0.0f, -420.0f}, {140.0f, 140.0f});
    // At 6 degrees a step the spinner needs 60 physics steps for a full turn.
    spinner.gameObject().addComponent<ThrobberRotation>().ThrobberRotationSpeed =
        kSpinnerDegreesPerStep;
    label(world, "Text", root.transform(), "Loading the video...", {0.0f, -560.0f}, {900.0f, 90.0f},
          56, kPaper);
    root.setActive(false);
    return root;
}

}  // namespace

void buildAdsLayer(World& world, const GameContent& content) {
    if (GoogleAdsManager::exists(world)) {
        return;
    }
    // Everything below is created and wired before the matching endConstruction call. The early
    // return stands above this line, so the two calls stay paired; a return added between them
    // would leave construction open.
    world.beginConstruction();
    GameObject& canvasObject = world.createObject("AdsCanvas");
    canvasObject.addComponent<Canvas>().setSortingOrder(kAdsCanvasOrder);
    Transform& canvas = canvasObject.transform();
    const AdsContent& ads = content.ads;

    GameObject& banners = fill(world, "Banners", canvas);
    auto& presenter = banners.addComponent<AdPresenter>();
    // The presenter calls this whenever it needs a strip and chooses the parent. The world is
    // captured by reference, which holds because the presenter is itself an object of that world.
    presenter.bannerStrip = [&world](Transform& parent) -> GameObject& {
        return bannerStrip(world, parent);
    };
    // Passing the drawn size has the art rasterized for its box, so a picture shown larger or
    // smaller than its art is not merely scaled.
    presenter.pictures = [&world](std::string_view name, Vec2 drawnSize) {
        return world.system<ArtLibrary>().canvasSprite(name, drawnSize);
    };
    // The overlay is built after the loading screen, so it is drawn over it when both are shown.
    GameObject& loadingScreen = buildAdLoadingScreen(world, canvas);
    FullScreenAdOverlay& overlay = buildOverlay(world, canvas, ads);
    // Taken from the presenter, so the presenter's own callback must be set before this line.
    overlay.pictures = presenter.pictures;
    presenter.overlay = overlay;
    world.dontDestroyOnLoad(canvasObject);

    // The manager sits on an object of its own outside the canvas, so it needs its own
    // dontDestroyOnLoad call further down.
    auto& manager = world.createObject("GoogleAdsManager").addComponent<GoogleAdsManager>();
    const AdUnitsContent& units = ads.units;
    manager.bannerId = units.banner;
    manager.splashInterstialAdId = units.splashInterstitial;
    manager.splashNativeAdId = units.splashNative;
    manager.interstitialAdsIds = units.interstitials;
    manager.rewardedId = units.rewarded;
    manager.idNative = units.native;
    manager.appOpenId = units.appOpen;
    manager.presenter = presenter;
    manager.AdLoadingScreen = loadingScreen;
    world.dontDestroyOnLoad(manager.gameObject());
    // Made last, when the manager already has its ad units, presenter and loading screen.
    world.createObject("AdsInitializer").addComponent<AdsInitializer>();
    world.endConstruction();
}

}  // namespace leap
