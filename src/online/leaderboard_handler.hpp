#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class InputField;

/// The controller of the leaderboard screen: for now its not-connected panel, with the
/// field of the name the player appears under and the connect button, which tries to sign
/// in again while the screen shows its loading panel.
class LeaderboardHandler final : public Component {
public:
    /// The live instance; empty until one awakes.
    static inline Ref<LeaderboardHandler> Instance;

    /// The display name field, its row (shown only when there is a service to sign in to)
    /// and the hint shown after a name the service would not take.
    Ref<InputField> nameField;
    Ref<GameObject> nameRow;
    Ref<GameObject> nameHint;

    void awake() override;
    /// Fills the name field with the name the player goes by now.
    void onEnable() override;
    /// The name field's end of edit: keeps an acceptable name, else puts the current one
    /// back and shows the hint.
    void onNameEdited(const std::string& name);

    /// The not-connected panel's connect button: shows the loading panel, hides the
    /// not-connected one and starts a sign-in; a failed sign-in swaps them back.
    void onClickConnectOnLeaderBoardScreen();
};

}  // namespace leap
