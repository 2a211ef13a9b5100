/*
 * Assembles the fixed layout of a native-ad card and hands its empty slots to a NativeAdDisplay
 * component on the card's own object. The card comes first because the other parts are built under
 * it, and the slots go into the display's holder as they are made, so code that binds an ad needs
 * just the returned display.
 */
#include "scenes/native_ad_panel.hpp"

#include "monetisation/native_ad_display.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

RawImage& rawSlot(World& world, const char* name, Transform& parent, Vec2 position, Vec2 size) {
    GameObject& object = rect(world, name, parent, position, size);
    auto& slot = object.addComponent<RawImage>();
    // Alpha 0 keeps the slot invisible while it has no picture; whatever fills it has to raise the
    // alpha as well.
    slot.setColor({1.0f, 1.0f, 1.0f, 0.0f});
    return slot;
}

}  // namespace

NativeAdDisplay& buildNativeAdPanel(World& world, Transform& parent, Vec2 position) {
    Image& card =
        image(world, "NativeAdPanel", parent, "bg blue native", position, {820.0f, 330.0f});
    card.setPreserveAspect(false);
    Transform& panel = card.transform();
    auto& display = card.gameObject().addComponent<NativeAdDisplay>();
    // A reference into the component, not a copy, so the assignments below fill the returned
    // display's own holder.
    NativePanel& slots = display.nativeAdDataDisplayHolder;
    image(world, "AdMark", panel, "ads icon native", {-350.0f, 130.0f}, {80.0f, 48.0f});
    slots.adIcon = rawSlot(world, "Icon", panel, {-270.0f, 10.0f}, {180.0f, 180.0f});
    slots.adChoices = rawSlot(world, "Choices", panel, {370.0f, 130.0f}, {48.0f, 48.0f});
    slots.adHeadline = label(world, "Headline", panel, "", {90.0f, 60.0f}, {520.0f, 70.0f}, 40);
    slots.adAdvertiser = label(world, "Advertiser", panel, "", {90.0f, 0.0f}, {520.0f, 50.0f}, 30);
    Image& action =
        image(world, "CallToAction", panel, "btn 01 native", {90.0f, -90.0f}, {400.0f, 110.0f});
    action.setPreserveAspect(false);
    slots.adCallToAction =
        label(world, "Label", action.transform(), "", {0.0f, 0.0f}, {360.0f, 80.0f}, 38, kPaper);
    return display;
}

}  // namespace leap
