#pragma once

#include <vector>

#include "platform/render/sprite.hpp"

namespace leap {

/// The pictures of the leaderboard screen that the sprite assignment fills: the icons of
/// the event prizes. The leaderboard's component implements it, so the menus reach it on
/// the screen without knowing the online folder.
class LeaderboardArt {
public:
    LeaderboardArt() = default;
    LeaderboardArt(const LeaderboardArt&) = delete;
    LeaderboardArt& operator=(const LeaderboardArt&) = delete;
    virtual ~LeaderboardArt() = default;

    /// The prize icons, entry k for the kind of reward k; the sprite assignment writes them.
    virtual std::vector<SpritePtr>& prizeIcons() = 0;
};

}  // namespace leap
