/*
 * Assembles the pieces that several menu screens share from the ui_parts primitives and the
 * sprites of ArtLibrary. The builders attach new objects under the given parent and return a
 * reference, through which the caller adds children or wires handlers. The remaining helpers work
 * on what already exists: they rim a caption, hand an ad panel's pictures over, or make a click
 * handler.
 */
#include "scenes/menu_parts.hpp"

#include <utility>

#include "menus/menu_image_slots.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "progression/reward_screens.hpp"
#include "scenes/art_library.hpp"
#include "scenes/ui_parts.hpp"

namespace leap::menu_parts {

namespace {

// The alpha of 0.65 dims the screen behind a popup but leaves it visible.
constexpr Color kShade{0.04f, 0.03f, 0.12f, 0.65f};
// The slider's upper end: a value of 2.5 fills a quarter of the bar.
constexpr float kBarMax = 10.0f;
/// A text button's caption outline, as a share of its font size.
constexpr float kCaptionOutlinePerEm = 0.1f;

}  // namespace

GameObject& menuScreen(World& world, Transform& canvas, std::string_view name,
                       std::string_view background) {
    GameObject& root = ui_parts::fill(world, name, canvas);
    // Created before the caller adds anything to the root, so the screen's own content draws over
    // it. Its image stays a raycast target, which is what stops taps from reaching the screens
    // behind.
    GameObject& back = ui_parts::fill(world, "Background", root.transform());
    auto& picture = back.addComponent<Image>();
    picture.setSprite(world.system<ArtLibrary>().sprite(background));
    return root;
}

GameObject& popupScreen(World& world, Transform& canvas, std::string_view name) {
    GameObject& root = ui_parts::fill(world, name, canvas);
    ui_parts::blocker(world, "Shade", root.transform(), kShade);
    return root;
}

Image& panel(World& world, std::string_view name, Transform& parent, std::string_view art,
             Vec2 position, Vec2 size) {
    Image& card = ui_parts::image(world, name, parent, art, position, size);
    // With the aspect kept, the art would be fitted inside `size` instead of filling it.
    card.setPreserveAspect(false);
    return card;
}

void rimCaption(Text& caption) {
    // A 48-point caption gets an outline of 4.8. The font size is read once, so call this again
    // after changing it.
    caption.setOutline(ui_parts::kInk,
                       static_cast<float>(caption.fontSize()) * kCaptionOutlinePerEm);
}

Button& textButton(World& world, std::string_view name, Transform& parent, std::string_view art,
                   std::string_view caption, Vec2 position, Vec2 size,
                   std::function<void()> onClick, int fontSize) {
    Button& control =
        ui_parts::button(world, name, parent, art, position, size, std::move(onClick));
    control.gameObject().getComponent<Image>()->setPreserveAspect(false);
    // The caption box is 40 narrower and 20 lower than the button and sits 4 units up: a 480x136
    // button has a 440x116 box.
    Text& label = ui_parts::label(world, "Label", control.transform(), caption, {0.0f, 4.0f},
                                  {size.x - 40.0f, size.y - 20.0f}, fontSize, ui_parts::kPaper);
    rimCaption(label);
    return control;
}

Slider& loadingSlider(World& world, std::string_view name, Transform& parent,
                      std::string_view track, std::string_view fill, Vec2 position, Vec2 size) {
    Image& back = panel(world, name, parent, track, position, size);
    back.setRaycastTarget(false);
    GameObject& area = ui_parts::fill(world, "FillArea", back.transform());
    auto* areaRect = area.getComponent<RectTransform>();
    // The fill sits inside the track's rim.
    areaRect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors span the whole track, so a negative size delta shrinks the area from the track's
    // size: a track 400 wide leaves 380 for the fill.
    areaRect->setSizeDelta({-20.0f, -20.0f});
    GameObject& fillObject = ui_parts::fill(world, "Fill", area.transform());
    auto& fillPicture = fillObject.addComponent<Image>();
    fillPicture.setSprite(world.system<ArtLibrary>().sprite(fill));
    fillPicture.setRaycastTarget(false);
    auto& slider = back.gameObject().addComponent<Slider>();
    slider.setMinValue(0.0f);
    slider.setMaxValue(kBarMax);
    slider.setDirection(SliderDirection::LeftToRight);
    // With no transition the bar keeps its normal look although it is not interactable.
    slider.setTransition(Transition::None);
    slider.setInteractable(false);
    slider.setFillRect(fillObject.getComponent<RectTransform>());
    // Set after the range and the fill rect, so the bar starts empty, and without telling any
    // listener.
    slider.setValueWithoutNotify(0.0f);
    return slider;
}

void setAdPanelImages(NativeAdImages& images, NativeAdDisplay& panel) {
    images.NativeAdBG = panel.gameObject().getComponent<Image>();
    // A panel without this child leaves the slot in `images` as it was; the same goes for the call
    // to action below.
    if (Transform* mark = panel.transform().find("AdMark")) {
        images.ImageOfAd = mark->gameObject().getComponent<Image>();
    }
    if (Transform* action = panel.transform().find("CallToAction")) {
        images.NativeAdButton = action->gameObject().getComponent<Image>();
    }
}

std::function<void()> backToMainMenu(World& world) {
    // The world is captured by reference, so the returned function must not be called after the
    // world is gone.
    return [&world] { clickBackToMainMenu(world); };
}

}  // namespace leap::menu_parts
