/*
 * Builds the two panels that can cover the leaderboard's list: a loading panel with a turning
 * spinner, and a not-connected panel with the player's name field and a Connect button. Both fill
 * the same rectangle and are reached through the menu handler, while name edits and the Connect
 * press go to the leaderboard handler. Only the loading panel is hidden here, so the other one
 * shows as soon as its screen does.
 */
#include "scenes/leaderboard_panels.hpp"

#include <cstddef>
#include <string>

#include "gameplay/throbber_rotation.hpp"
#include "menus/menu_handler.hpp"
#include "online/leaderboard_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

/// Covers the list area, so the panels read on any backdrop.
constexpr Color kPanelColor{0.16f, 0.13f, 0.3f, 1.0f};
// Sets the name rule apart from the other text on the panel, which uses kPaper.
constexpr Color kHintColor{1.0f, 0.75f, 0.4f, 1.0f};
/// What the service takes for a display name.
constexpr std::size_t kLongestName = 24;
// At 12 degrees a step, a full turn takes 30 steps.
constexpr float kSpinnerDegreesPerStep = -12.0f;

// Returns the backdrop picture, through which callers reach both the transform for children and
// the object to show or hide.
Image& statusPanel(World& world, const char* name, Transform& card, Vec2 position, Vec2 size) {
    GameObject& area = rect(world, name, card, position, size);
    Image& backdrop = area.addComponent<Image>();
    backdrop.setColor(kPanelColor);
    return backdrop;
}

/// "NameRow": the label and the field of the player's display name, and the hint under it.
void buildNameRow(World& world, Transform& panel, LeaderboardHandler& handler) {
    // Three lines share the 240 of height: label at 80, field at 0 and hint at -80, leaving 5
    // between each box and the next.
    GameObject& row = rect(world, "NameRow", panel, {0.0f, -90.0f}, {760.0f, 240.0f});
    label(world, "Label", row.transform(), "YOUR NAME", {0.0f, 80.0f}, {700.0f, 60.0f}, 36, kPaper);
    GameObject& box = rect(world, "NameField", row.transform(), {0.0f, 0.0f}, {600.0f, 90.0f});
    box.addComponent<Image>().setColor(kPaper);
    // The text box is 560 wide inside a field of 600, which keeps 20 clear at each side.
    Text& shown = label(world, "Text", box.transform(), "", {0.0f, 0.0f}, {560.0f, 80.0f}, 44);
    auto& field = box.addComponent<InputField>();
    field.textComponent = shown;
    // Caps the typing at the same 24 that the hint below spells out in words; change both
    // together.
    field.characterLimit = kLongestName;
    // Captures the handler by reference, so the handler has to live at least as long as this
    // field.
    field.onEndEdit().addListener(
        [&handler](const std::string& name) { handler.onNameEdited(name); });
    Text& hint = label(world, "Hint", row.transform(),
                       "A name is 1 to 24 characters, with no blank at either end.", {0.0f, -80.0f},
                       {760.0f, 60.0f}, 30, kHintColor);
    // The hint takes its place in the layout but stays out of sight; the handler gets its object
    // to show it.
    hint.gameObject().setActive(false);
    handler.nameField = field;
    handler.nameRow = row;
    handler.nameHint = hint.gameObject();
}

}  // namespace

void buildLeaderboardPanels(World& world, Transform& card, Vec2 position, Vec2 size,
                            MenuHandler& menu, LeaderboardHandler& handler) {
    Image& loading = statusPanel(world, "LoadingPanel", card, position, size);
    Image& spinner =
        image(world, "Spinner", loading.transform(), "spineer", {0.0f, 90.0f}, {140.0f, 140.0f});
    spinner.gameObject().addComponent<ThrobberRotation>().ThrobberRotationSpeed =
        kSpinnerDegreesPerStep;
    menu.imageSlots.LeaderboardScreen.LoadingSpinner = spinner;
    label(world, "Text", loading.transform(), "LOADING...", {0.0f, -60.0f}, {700.0f, 120.0f}, 60,
          kPaper);
    loading.gameObject().setActive(false);
    menu.loadingScreenLeaderboradPanel = loading.gameObject();

    Image& notConnected = statusPanel(world, "NotConnectedPanel", card, position, size);
    Transform& panel = notConnected.transform();
    label(world, "Heading", panel, "NOT CONNECTED", {0.0f, 340.0f}, {760.0f, 100.0f}, 60, kPaper);
    label(world, "Text", panel,
          "Connect to the game's server to see the leaderboard and keep your progress on "
          "every device.",
          {0.0f, 190.0f}, {760.0f, 200.0f}, 40, kPaper);
    buildNameRow(world, panel, handler);
    // The name row ends at -210 and this button begins at -255, so a taller row would soon run
    // into it.
    Button& connect = menu_parts::textButton(
        world, "ConnectButton", panel, "buy btn_new", "CONNECT", {0.0f, -320.0f}, {420.0f, 130.0f},
        call(handler, &LeaderboardHandler::onClickConnectOnLeaderBoardScreen));
    menu.imageSlots.LeaderboardScreen.ConnectButton = connect.gameObject().getComponent<Image>();
    menu.notConnectedToServerLeaderboradPanel = notConnected.gameObject();
}

}  // namespace leap
