/*
 * Builds the in-run HUD as one hidden tree and points the fields of its GameplayUIHandler at the
 * parts. Input flows from the controls into that handler: taps on the start areas, pause and the
 * powerup slots, and press and release on the walk buttons. The five tutorial groups are made
 * first and filled through the handler's own lists, and the live controls follow as later
 * siblings. What stands along the bottom edge, the hands included, is also registered with a
 * BannerClearance on the same screen.
 */
#include "scenes/hud_screen.hpp"

#include <string>

#include "gameplay/gameplay_ui_handler.hpp"
#include "monetisation/banner_clearance.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"
#include "scenes/content.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

// The hands depend on this size: their x offset uses half the width and kHandY has to clear the
// height.
constexpr Vec2 kPowerupSize{170.0f, 170.0f};
/// The powerup slots sit in a row along the bottom right, below the platforms, and the
/// walk buttons along the bottom left.
constexpr float kControlsY = 60.0f;
// Offsets from the right edge of the screen to a slot's right edge. Index 0 sits at -400, index 1
// at -220 and index 2 at -40; with slots 170 wide, a step of 180 leaves a gap of 10.
constexpr float kFirstPowerupX = -400.0f;
constexpr float kPowerupStep = 180.0f;
/// Height of a tutorial's pointing hand, just above the row of controls.
constexpr float kHandY = kControlsY + 270.0f;
// Tints the copy of the art behind a powerup button, which shows wherever the button's radial fill
// is not full.
constexpr Color kShadow{0.2f, 0.2f, 0.3f, 0.55f};

/// Where the slot of a kind sits from the bottom right: the kinds in table order.
float powerupX(PowerupKind kind) {
    // Shared by the slots and the tutorial hands, so changing the row moves both together.
    return kFirstPowerupX + static_cast<float>(powerupIndex(kind)) * kPowerupStep;
}

/// The slot of one kind, its button bound to the HUD's powerup handler.
PowerupControls powerupSlot(World& world, Transform& screen, GameplayUIHandler& hud,
                            const PowerupKindInfo& kind) {
    // Collects the slot's parts for the caller to store in the HUD; until that is done the handler
    // has no reference to them.
    PowerupControls parts;
    const std::string_view art = kind.name;
    GameObject& slot = rect(world, kind.hudObject, screen, {powerupX(kind.kind), kControlsY},
                            kPowerupSize, kBottomRight);
    parts.container = slot;
    Image& back = image(world, "Back", slot.transform(), art, {0.0f, 0.0f}, kPowerupSize);
    back.setColor(kShadow);
    // Made with an empty click action because the real one, added below, has to pass the button's
    // own object, which exists only after this call.
    Button& control =
        button(world, "Button", slot.transform(), art, {0.0f, 0.0f}, kPowerupSize, [] {});
    auto* fillImage = control.gameObject().getComponent<Image>();
    // A filled picture can be uncovered as a dial. It starts at the top and runs
    // counter-clockwise, and any part below full fill lets the dark copy underneath show through.
    fillImage->setType(ImageType::Filled);
    fillImage->setFillMethod(FillMethod::Radial360);
    fillImage->setFillOrigin(Image::kOrigin360Top);
    fillImage->setFillClockwise(false);
    parts.button = control.gameObject();
    const Ref<GameplayUIHandler> owner = hud;
    // The listener holds a Ref to the HUD and tests it, and copies the kind and the target, so it
    // does not depend on the locals of this function or on the table entry.
    control.onClick().addListener([owner, which = kind.kind, target = parts.button] {
        if (owner) {
            owner->onClickPowerup(which, target);
        }
    });
    // Created after the button, so the count is drawn over the powerup's picture.
    Image& badge = image(world, "Count", slot.transform(), "circle", {-4.0f, -4.0f}, {70.0f, 70.0f},
                         kTopRight);
    parts.countBadge = badge.gameObject();
    parts.countLabel =
        label(world, "Label", badge.transform(), "0", {0.0f, 0.0f}, {70.0f, 70.0f}, 36, kInk);
    return parts;
}

/// A hand pointing down at what a tutorial asks for, bobbing above it; `position` is
/// where its centre goes from `anchor`.
RectTransform& pointingHand(World& world, Transform& group, Vec2 position, Vec2 anchor) {
    Image& hand = image(world, "Hand", group, "HandIcon", position, {140.0f, 158.0f}, anchor);
    // The half turn on the next line goes round the pivot. With the pivot left at the anchor's
    // corner, the hand would swing away from its position instead of turning in place.
    hand.rectTransform()->setPivot(kCentre);
    hand.transform().setLocalRotation(180.0f);
    hand.gameObject().addComponent<Animator>().addState("point",
                                                        AnimationClip::bounce(24.0f, 0.9f));
    return *hand.rectTransform();
}

/// The instruction card of a tutorial group, in the upper middle of the screen.
void instructionCard(World& world, Transform& group, std::string_view heading,
                     std::string_view text) {
    Image& card = image(world, "Card", group, "Rectangle 3", {60.0f, 330.0f}, {860.0f, 330.0f});
    // The card is stretched to 860 by 330 whatever the proportions of its art, so the heading and
    // text boxes below always fit inside it.
    card.setPreserveAspect(false);
    label(world, "Heading", card.transform(), heading, {0.0f, 92.0f}, {780.0f, 80.0f}, 56, kInk);
    label(world, "Text", card.transform(), text, {0.0f, -30.0f}, {780.0f, 170.0f}, 38, kInk);
}

/// A tap anywhere on the screen outside the HUD's controls starts the level.
void tapToPlay(World& world, Transform& group, GameplayUIHandler& hud) {
    GameObject& area = fill(world, "TapToPlay", group);
    // The picture is invisible but gives the button a surface that pointers can hit over the full
    // area.
    auto& catcher = area.addComponent<Image>();
    catcher.setColor(Color::transparent());
    area.addComponent<Button>().onClick().addListener(
        call(hud, &GameplayUIHandler::TapToPlayTutorial));
    Image& tap =
        image(world, "TapIcon", area.transform(), "tap_", {0.0f, -120.0f}, {260.0f, 260.0f});
    tap.gameObject().addComponent<Animator>().addState("pulse", AnimationClip::pulse(0.1f, 1.0f));
    label(world, "TapText", area.transform(), "Tap to start", {0.0f, -300.0f}, {700.0f, 90.0f}, 56,
          kPaper);
}

// Each group starts inactive, so a freshly built HUD shows no lesson. Its name carries the level
// number, and the caller fills in the content afterwards.
Ref<GameObject> tutorialGroup(World& world, Transform& screen, int number) {
    GameObject& group = fill(world, "Tutorial" + std::to_string(number), screen);
    group.setActive(false);
    return group;
}

}  // namespace

GameplayUIHandler& buildGamePlayScreen(World& world, Transform& canvas,
                                       const GameContent& content) {
    GameObject& screen = fill(world, "GamePlayScreen", canvas);
    auto& hud = screen.addComponent<GameplayUIHandler>();
    Transform& root = screen.transform();
    // Added early because the tutorial hands register with it before the walk buttons and slots
    // exist.
    auto& clearance = screen.addComponent<BannerClearance>();
    // These three values go to the handler only. The slider made further down has its own fixed
    // range of -100 to 100.
    hud.sliderMinValue = content.powerBar.sliderMinValue;
    hud.sliderMaxValue = content.powerBar.sliderMaxValue;
    hud.sliderSpeed = content.powerBar.sliderSpeed;

    // The tutorial groups come first, so the HUD's own controls stay pressable over them.
    std::vector<Ref<GameObject>>* groups[] = {&hud.TutroialObjects, &hud.TutroialObjects2,
                                              &hud.TutroialObjects3, &hud.TutroialObjects4,
                                              &hud.TutroialObjects5};
    for (int number = 1; number <= 5; ++number) {
        // Level numbers start at 1 and the array at 0, so level 5 uses groups[4]. Each list gets
        // its first entry here, which the [0] lookups below rely on.
        groups[number - 1]->push_back(tutorialGroup(world, root, number));
    }
    Transform& first = hud.TutroialObjects[0]->transform();
    tapToPlay(world, first, hud);
    instructionCard(world, first, "Jump!",
                    "Hop from platform to platform up to the flag. A tap jumps; the power bar "
                    "on the left sets how far.");
    Transform& second = hud.TutroialObjects2[0]->transform();
    instructionCard(world, second, "Trajectory",
                    "Tap the trajectory button to see where your jump will land. It is free "
                    "on this level.");
    Transform& third = hud.TutroialObjects3[0]->transform();
    instructionCard(world, third, "Shield",
                    "Tap the shield: a floor under you catches you if you fall short.");
    Transform& fourth = hud.TutroialObjects4[0]->transform();
    instructionCard(world, fourth, "Invincibility",
                    "Tap the star: while it glows, a fall costs you no life.");
    // Each powerup's lesson points at its own slot.
    for (const PowerupKindInfo& kind : kPowerupTable) {
        // Needs a tutorialLevel from 1 to 5 in each table entry; anything else would index outside
        // the array.
        Transform& lesson = (*groups[kind.tutorialLevel - 1])[0]->transform();
        // Taking 85, half a slot's width, from the slot's right edge centres the hand over it. At
        // a height of 330 its lower edge is at 251, just clear of the slot's top at 230.
        clearance.add(
            pointingHand(world, lesson, {powerupX(kind.kind) - 85.0f, kHandY}, kBottomRight));
    }
    Transform& fifth = hud.TutroialObjects5[0]->transform();
    tapToPlay(world, fifth, hud);
    instructionCard(world, fifth, "Walk",
                    "Hold the arrows to walk to the edge before a long jump. Powerups now "
                    "cost one each.");
    // The right walk button spans x 250 to 430, so 340 is its centre.
    clearance.add(pointingHand(world, fifth, {340.0f, kHandY}, kBottomLeft));

    Image& lives =
        image(world, "LivesPanel", root, "life bar", {40.0f, -40.0f}, {300.0f, 100.0f}, kTopLeft);
    hud.LivesText = label(world, "LivesText", lives.transform(), "3", {50.0f, 0.0f},
                          {160.0f, 80.0f}, 54, kPaper);
    Image& coins =
        image(world, "CoinsPanel", root, "CoinsBar", {370.0f, -35.0f}, {380.0f, 110.0f}, kTopLeft);
    hud.coinCount = label(world, "CoinsText", coins.transform(), "0", {50.0f, 0.0f},
                          {220.0f, 80.0f}, 54, kPaper);
    Image& distance =
        image(world, "DistancePanel", root, "dictance bar", {0.0f, -180.0f}, {600.0f, 90.0f}, kTop);
    hud.distanceAmount = label(world, "DistanceText", distance.transform(), "0", {20.0f, 0.0f},
                               {400.0f, 70.0f}, 46, kPaper);
    // The handler gets the whole panel besides the number, so it can address picture and text as
    // one object.
    hud.distanceBar = distance.gameObject();

    button(world, "PauseButton", root, "pause", {-40.0f, -40.0f}, {130.0f, 130.0f},
           call(hud, &GameplayUIHandler::onClickPause), kTopRight);

    GameObject& bar = rect(world, "PowerBar", root, {50.0f, -175.0f}, {80.0f, 560.0f}, kTopLeft);
    Image& barPicture = bar.addComponent<Image>();
    barPicture.setSprite(world.system<ArtLibrary>().sprite("power bar"));
    // The bar takes no pointers, so a tap on it can reach the start area that lies beneath it.
    barPicture.setRaycastTarget(false);
    auto& slider = bar.addComponent<Slider>();
    slider.setMinValue(-100.0f);
    slider.setMaxValue(100.0f);
    slider.setDirection(SliderDirection::BottomToTop);
    // With no transition and no interaction, the slider serves purely as a gauge: touch cannot
    // drag it and a state change does not restyle it.
    slider.setTransition(Transition::None);
    slider.setInteractable(false);
    GameObject& handleArea = fill(world, "HandleArea", bar.transform());
    Image& handle =
        image(world, "Handle", handleArea.transform(), "slider", {0.0f, 0.0f}, {110.0f, 55.0f});
    // The handle's parent area fills the bar, so the handle's travel covers the bar's full height
    // of 560.
    slider.setHandleRect(handle.gameObject().getComponent<RectTransform>());
    // Starts at the bottom of the range, set without notifying, so building the HUD does not
    // trigger a value change.
    slider.setValueWithoutNotify(-100.0f);
    hud.powerSlider = slider;

    // Has to run before the clearance loop further down, which dereferences the container of each
    // slot.
    for (const PowerupKindInfo& kind : kPowerupTable) {
        hud.powerup(kind.kind) = powerupSlot(world, root, hud, kind);
    }

    // Walking lasts as long as the finger is held, so the click action is empty and the work hangs
    // on pointer down and pointer up. Both events must stay bound, or a press would have no
    // matching release.
    Button& left = button(
        world, "WalkLeftButton", root, "WalkLeft", {40.0f, kControlsY}, {180.0f, 180.0f}, [] {},
        kBottomLeft);
    left.onPointerDown().addListener(call(hud, &GameplayUIHandler::onClickMoveLeftButton));
    left.onPointerUp().addListener(call(hud, &GameplayUIHandler::onUnClickMoveLeftButton));
    Button& right = button(
        world, "WalkRightButton", root, "WalkRight", {250.0f, kControlsY}, {180.0f, 180.0f}, [] {},
        kBottomLeft);
    right.onPointerDown().addListener(call(hud, &GameplayUIHandler::onClickMoveRightButton));
    right.onPointerUp().addListener(call(hud, &GameplayUIHandler::onUnClickMoveRightButton));
    hud.leftButton = left.gameObject();
    hud.rightButton = right.gameObject();
    for (GameObject* control : {&left.gameObject(), &right.gameObject()}) {
        clearance.add(*control->getComponent<RectTransform>());
    }
    for (const PowerupControls& controls : hud.powerups) {
        clearance.add(*controls.container->getComponent<RectTransform>());
    }

    // The card's picture carries the words of the hint.
    GameObject& hint = rect(world, "JumpHint", root, {70.0f, 330.0f}, {760.0f, 282.0f});
    image(world, "Card", hint.transform(), "tuto", {0.0f, 0.0f}, {760.0f, 282.0f});
    Image& tap =
        image(world, "TapIcon", hint.transform(), "tap_", {0.0f, -230.0f}, {190.0f, 190.0f});
    tap.gameObject().addComponent<Animator>().addState("pulse", AnimationClip::pulse(0.12f, 0.8f));
    hud.jumpTextForTutorial = hint;
    // Hidden separately from the screen, so showing the HUD does not bring up the hint by itself.
    hint.setActive(false);

    // Comes last, once the tree is complete; the caller receives the handler, which lives on this
    // hidden object.
    screen.setActive(false);
    return hud;
}

}  // namespace leap
