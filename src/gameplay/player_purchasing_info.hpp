#pragma once

#include <vector>

namespace leap {

/// Purchase and ad-unlock progress of one character.
struct SinglePlayerInfo {
    bool isBought = false;
    int noOfAdsToWatchInTotal = 0;
    int noOfAdsWatched = 0;
};

/// The per-character purchase records, one entry per character in character-number order.
/// Authored with the scene; updated in memory while the game runs.
struct PlayerPurchasingInfo {
    std::vector<SinglePlayerInfo> playersInfo;
};

}  // namespace leap
