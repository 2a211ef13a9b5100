#include "scenes/leaderboard_panels.hpp"

#include "menus/menu_handler.hpp"
#include "online/leaderboard_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

constexpr Vec2 kPanelSize{860.0f, 900.0f};
/// Covers the list area, so the panels read on any backdrop.
constexpr Color kPanelColor{0.16f, 0.13f, 0.3f, 1.0f};

Image& statusPanel(World& world, const char* name, Transform& card) {
    GameObject& area = rect(world, name, card, {0.0f, -40.0f}, kPanelSize);
    Image& backdrop = area.addComponent<Image>();
    backdrop.setColor(kPanelColor);
    return backdrop;
}

}  // namespace

void buildLeaderboardPanels(World& world, Transform& screen, Transform& card, MenuHandler& menu) {
    auto& handler = screen.gameObject().addComponent<LeaderboardHandler>();

    Image& loading = statusPanel(world, "LoadingPanel", card);
    label(world, "Text", loading.transform(), "LOADING...", {0.0f, 0.0f}, {700.0f, 120.0f}, 60,
          kPaper);
    loading.gameObject().setActive(false);
    menu.loadingScreenLeaderboradPanel = loading.gameObject();

    Image& notConnected = statusPanel(world, "NotConnectedPanel", card);
    Transform& panel = notConnected.transform();
    label(world, "Heading", panel, "NOT CONNECTED", {0.0f, 300.0f}, {760.0f, 100.0f}, 60, kPaper);
    label(world, "Text", panel,
          "Connect to the game's server to see the leaderboard and keep your progress on "
          "every device.",
          {0.0f, 150.0f}, {760.0f, 200.0f}, 40, kPaper);
    menu_parts::textButton(world, "ConnectButton", panel, "buy btn_new", "CONNECT", {0.0f, -320.0f},
                           {420.0f, 130.0f},
                           call(handler, &LeaderboardHandler::onClickConnectOnLeaderBoardScreen));
    menu.notConnectedToServerLeaderboradPanel = notConnected.gameObject();
}

}  // namespace leap
