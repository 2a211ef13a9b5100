#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace leap {

class ContentSection;

/// What one entry of an event's reward pays.
enum class EventRewardKind { GEMS, COINS, INVINCIBILITY, SHIELD, PARABOLA };

/// What entry k of the reward of first, second and third place pays. The collect grants by
/// it, and the content is checked against it.
inline constexpr std::array<EventRewardKind, 4> kFirstPlaceRewardKinds = {
    EventRewardKind::GEMS, EventRewardKind::INVINCIBILITY, EventRewardKind::SHIELD,
    EventRewardKind::PARABOLA};
inline constexpr std::array<EventRewardKind, 4> kSecondPlaceRewardKinds = {
    EventRewardKind::INVINCIBILITY, EventRewardKind::SHIELD, EventRewardKind::PARABOLA,
    EventRewardKind::COINS};
inline constexpr std::array<EventRewardKind, 2> kThirdPlaceRewardKinds = {EventRewardKind::GEMS,
                                                                          EventRewardKind::COINS};

/// The kinds of the reward of `position` (1 to 3); empty for any other position.
std::span<const EventRewardKind> eventRewardKinds(int position);

/// One icon of the leaderboard's rewards: the art it shows and what it stands for.
struct EventRewardIcon {
    EventRewardKind kind = EventRewardKind::COINS;
    std::string art;
};

/// "leaderboard": the rows the list shows, the rewards of the top three of an event and
/// the icon of each reward entry. Entry k of every reward is shown with icon k, so a
/// position may pay an entry only when icon k shows what that entry pays; the reader
/// refuses content where they differ.
struct LeaderboardContent {
    /// Players listed, best first (the service answers at most 100).
    int rows = 100;
    std::vector<int> rewardForPosition1;
    std::vector<int> rewardForPosition2;
    std::vector<int> rewardForPosition3;
    /// Entry 4 is the coin icon of the buy buttons, which the interface art replaces.
    std::vector<EventRewardIcon> assetImages;
};
void readLeaderboard(ContentSection& file, LeaderboardContent& out);

}  // namespace leap
