#include "online/leaderboard_handler.hpp"

#include "core/services.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/input_field.hpp"

namespace leap {

void LeaderboardHandler::awake() {
    if (Instance && Instance.get() != this) {
        destroy(static_cast<Component&>(*this));
        return;
    }
    Instance = this;
}

void LeaderboardHandler::onEnable() {
    const Services& services = world().system<Services>();
    if (nameRow) {
        nameRow->setActive(services.hasCloudClient());
    }
    if (nameHint) {
        nameHint->setActive(false);
    }
    if (nameField && !nameField->isFocused()) {
        nameField->setText(services.cloud().displayName());
    }
}

void LeaderboardHandler::onNameEdited(const std::string& name) {
    CloudManager& cloud = world().system<Services>().cloud();
    const bool taken = name == cloud.displayName() || cloud.changeDisplayName(name);
    if (nameHint) {
        nameHint->setActive(!taken);
    }
    if (!taken && nameField) {
        nameField->setText(cloud.displayName());
    }
}

void LeaderboardHandler::onClickConnectOnLeaderBoardScreen() {
    MenuHandler* menu = MenuHandler::Instance.get();
    if (menu == nullptr) {
        return;
    }
    Services& services = world().system<Services>();
    // A game started without a cloud service has nothing to connect to.
    const bool canConnect = services.hasCloudClient();
    if (menu->loadingScreenLeaderboradPanel) {
        menu->loadingScreenLeaderboradPanel->setActive(canConnect);
    }
    if (menu->notConnectedToServerLeaderboradPanel) {
        menu->notConnectedToServerLeaderboradPanel->setActive(!canConnect);
    }
    if (!canConnect) {
        logWarning("cloud: this game was started without a cloud service (--offline)");
        return;
    }
    services.cloud().OnClickSignIn();
}

}  // namespace leap
