#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

/// The controller of the leaderboard screen: for now its connect button, which tries to
/// sign in again while the screen shows its loading panel.
class LeaderboardHandler final : public Component {
public:
    /// The live instance; empty until one awakes.
    static inline Ref<LeaderboardHandler> Instance;

    void awake() override;

    /// The not-connected panel's connect button: shows the loading panel, hides the
    /// not-connected one and starts a sign-in; a failed sign-in swaps them back.
    void onClickConnectOnLeaderBoardScreen();
};

}  // namespace leap
