/*
 * Fills one leaderboard row and runs its reward bubble. Filling the row stores the rank, which a
 * later chest tap uses to look up that place's reward. The handle of the bubble's routine is kept
 * so that a new tap can replace the wait still running.
 */
#include "online/score_element.hpp"

#include <string>

#include "online/leaderboard_handler.hpp"
#include "online/reward_slots.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

constexpr float kChestInfoSeconds = 6.0f;

}  // namespace

std::string ScoreElement::rankText(int rank) {
    return (rank <= 9 ? "0" : "") + std::to_string(rank);
}

void ScoreElement::NewScoreElement(std::string_view _username, int _rank, int _score) {
    if (usernameText) {
        usernameText->setText(_username);
    }
    if (RankText) {
        RankText->setText(rankText(_rank));
    }
    rank = _rank;
    if (ScoreText) {
        ScoreText->setText(std::to_string(_score));
    }
}

void ScoreElement::onClickChest() {
    // Left running, the earlier wait would close the bubble too soon: with taps at 0 and 4 seconds
    // it would go at 6, not at 10.
    if (showInfoCoroutine) {
        stopRoutine(showInfoCoroutine);
    }
    showInfoCoroutine = startRoutine(showInfo());
}

Routine ScoreElement::showInfo() {
    for (const Ref<Image>& slot : Assets) {
        if (slot) {
            slot->gameObject().setActive(false);
        }
    }
    if (ChestInfo) {
        ChestInfo->setActive(true);
    }
    // With no live board, or a rank outside 1 to 3, the bubble opens with every slot hidden.
    if (const LeaderboardHandler* board = LeaderboardHandler::Instance(world())) {
        fillRewardSlots(board->rewardFor(rank), board->assetImages, Assets, Amount);
    }
    co_await waitForSeconds(kChestInfoSeconds);
    if (ChestInfo) {
        ChestInfo->setActive(false);
    }
    showInfoCoroutine = {};
}

void ScoreElement::onDisable() {
    if (ChestInfo) {
        ChestInfo->setActive(false);
    }
    showInfoCoroutine = {};
}

}  // namespace leap
