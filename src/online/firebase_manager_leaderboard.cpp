/*
 * Loads the leaderboard as one routine that spans many frames. A load by a signed-in player asks
 * for the event record, gives it a fixed time to arrive, settles a stored event that has closed,
 * offers a reward still pending and only then fetches a board and builds its rows. A signed-out
 * load starts a sign-in and ends. The steps share the stored event date and id, the pending reward
 * and the current event's fields, so their order matters: settling compares the stored event with
 * the current one, and the offer reads what settling wrote.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/invariant_date_time.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/checked_steps.hpp"
#include "menus/menu_handler.hpp"
#include "online/firebase_manager.hpp"
#include "online/leaderboard_handler.hpp"
#include "online/score_element.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/world.hpp"
#include "platform/services/task_wait.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

// The leaderboard's list and the closed-event check that runs before it.
namespace leap {

namespace {

/// Game seconds a load gives the event record to arrive before it looks at it.
constexpr float kEventRecordWaitSeconds = 5.0f;
/// Game seconds a load waits after resetting the best distance.
constexpr float kScoreResetWaitSeconds = 4.0f;
/// Places an event pays.
constexpr int kRewardedPlaces = 3;

// Event 7 has the board "EventScoreData/7/score". The running event's list and the closed event's
// check both build the path here, so they read the same board for the same id.
std::string eventBoard(std::int32_t eventId) {
    return "EventScoreData/" + std::to_string(eventId) + "/score";
}

/// Shows the not-connected panel in place of the loading one.
void showNotConnected(MenuHandler& menu) {
    setActive(menu.notConnectedToServerLeaderboradPanel, true);
    setActive(menu.loadingScreenLeaderboradPanel, false);
}

// An empty reference is allowed, because the caller clears the list before it checks that there is
// one.
void removeRows(const Ref<GameObject>& content) {
    if (!content) {
        return;
    }
    // Hidden at once, so the list lays out without them in this frame already.
    for (Transform* row : content->transform().children()) {
        row->gameObject().setActive(false);
        row->world().destroy(row->gameObject());
    }
}

}  // namespace

// A click does not end a load already running, so two can overlap; `settleClosedEvent` compares
// the stored event again after its request for that reason.
void FirebaseManager::onClickLeaderboardButton() {
    startRoutine(LoadLeaderboardData());
}

Routine FirebaseManager::LoadLeaderboardData() {
    // Held as a reference, not a plain pointer, because the menu may be gone with its scene by the
    // time the waits below are over.
    const Ref<MenuHandler> menu = MenuHandler::Instance(world());
    if (!menu) {
        logWarning("leaderboard: no menu handler holds the leaderboard screen");
        co_return;
    }
    setActive(menu->loadingScreenLeaderboradPanel, true);
    setActive(menu->notConnectedToServerLeaderboradPanel, false);
    // The sign-in runs on its own and this load does not wait for it; the list is filled only by a
    // later load.
    if (!isSignedIn_) {
        setActive(menu->notConnectedToServerLeaderboradPanel, true);
        OnClickSignIn();
        setActive(menu->loadingScreenLeaderboradPanel, false);
        co_return;
    }
    // This call returns nothing to wait on, so a fixed wait follows. If the answer takes longer,
    // the steps below work with whatever the current event's fields hold by then.
    GetEventClosingDate();
    co_await waitForSeconds(kEventRecordWaitSeconds);
    // Waited for to its end, so that a place won is stored before the next line looks for it. When
    // the best distance is reset too, the board is requested at least 5 + 4 = 9 game seconds after
    // the load began.
    co_await settleClosedEvent();
    offerPendingEventReward();

    // An event counts as running when its closing date is not empty; the clock is not asked here.
    // With id 7 the event's own board is listed, without a date the plain "score" board.
    const bool eventRuns = !currentEventClosingDate.empty();
    const std::string board = eventRuns ? eventBoard(currentEventId) : "score";
    const Task<LeaderboardPage> request =
        world().system<Services>().cloudClient().leaderboard(board, leaderboardRows);
    co_await untilCompleted(request);
    if (!menu) {
        co_return;
    }
    // The wait also ends for a failed or canceled request, and `isDone` holds only for one with a
    // result. The error text is read only from a faulted request, so a canceled one gets fixed
    // words.
    if (!request.isDone()) {
        logWarning("Failed to register task with " +
                   (request.isFaulted() ? request.error() : std::string("a canceled request")));
        showNotConnected(*menu);
        co_return;
    }
    setActive(menu->loadingScreenLeaderboradPanel, false);
    showLeaderboardRows(*menu, request.result(), eventRuns);
    setActive(menu->loadingScreenLeaderboradPanel, false);
}

Routine FirebaseManager::settleClosedEvent() {
    const PrefStore prefs = PrefStore::of(world());
    const std::string storedClosing = prefs.getString(keys::kEventClosingDate);
    const std::int32_t storedId = prefs.getInt(keys::kEventId);
    const std::optional<std::uint64_t> closes = parseInvariantDateTime(storedClosing);
    // With no stored date, an unreadable one or one not yet past, the stored event stays as it is.
    // A closing time equal to now still counts as open.
    if (storedClosing.empty() || !closes ||
        *closes >= world().system<Services>().clock().nowTicks()) {
        co_return;
    }
    // Asks by the stored id, since the current record may already name the next event.
    const Task<LeaderboardPage> request =
        world().system<Services>().cloudClient().leaderboard(eventBoard(storedId), kRewardedPlaces);
    co_await untilCompleted(request);
    // Two loads may check the same event at once; the first to get its answer settles it.
    if (prefs.getString(keys::kEventClosingDate) != storedClosing ||
        prefs.getInt(keys::kEventId) != storedId) {
        co_return;
    }
    if (!request.isDone()) {
        logWarning("Failed to register task with " +
                   (request.isFaulted() ? request.error() : std::string("a canceled request")));
        if (MenuHandler* menu = MenuHandler::Instance(world())) {
            setActive(menu->notConnectedToServerLeaderboradPanel, true);
        }
    } else {
        // Counts entries in the order of the answer, so it is the place itself. If the second
        // entry is the player's own with a value of 900, 2 is stored. An entry with a value below
        // 1 still takes up its place but earns nothing.
        int place = 0;
        for (const LeaderboardEntry& entry : request.result().entries) {
            if (place == kRewardedPlaces) {
                break;
            }
            ++place;
            // The player's own record is the one the service marks as the caller's: another
            // player may go by the same name.
            if (entry.value >= 1 && entry.own) {
                // Kept until collected: the stored event is replaced below, so a game that
                // goes down before the collect would otherwise never offer the prize again.
                prefs.setInt(keys::kPendingEventReward, place);
            }
        }
    }
    // Replacing the stored event makes another load that waits on the same one stop at its
    // comparison above. With stored id 7, a current id of 8 is stored as 8, while 7 or -1 is
    // stored as 0. An empty date stored here ends the next check at its first test.
    prefs.setString(keys::kEventClosingDate, currentEventClosingDate);
    // -1 only says the event record was never read; it is no event to keep.
    prefs.setInt(keys::kEventId,
                 currentEventId == storedId || currentEventId == -1 ? 0 : currentEventId);
    // The flag limits the reset to one run until other code sets it back to 0; later settlements
    // leave the best distance alone.
    if (prefs.getInt(keys::kIsScoreCleared) == 0) {
        prefs.setInt(keys::kMaxDistanceCovered, 0);
        UpdateScore(0);
        score = 0;
        prefs.setInt(keys::kIsScoreCleared, 1);
        // The score write gives nothing to wait on, so this pause gives it time to arrive before
        // the load asks for the board.
        co_await waitForSeconds(kScoreResetWaitSeconds);
    }
}

// Works from the stored place, not from this load's result, so a reward left from an earlier run
// is offered too. Each load offers it again until the collect sets it to 0.
void FirebaseManager::offerPendingEventReward() {
    const int place = PrefStore::of(world()).getInt(keys::kPendingEventReward);
    if (place < 1 || place > kRewardedPlaces) {
        return;
    }
    if (LeaderboardHandler* handler = LeaderboardHandler::Instance(world())) {
        handler->RewardForEventWin(place);
    } else {
        logWarning("leaderboard: no leaderboard handler to show the reward of place " +
                   std::to_string(place));
    }
}

void FirebaseManager::showLeaderboardRows(MenuHandler& menu, const LeaderboardPage& page,
                                          bool eventRuns) {
    // Cleared before the check below, so a menu without a row template shows an empty list, not
    // old rows.
    removeRows(menu.leaderboardContent);
    if (!menu.scoreElement || !menu.leaderboardContent) {
        logWarning(
            "leaderboard: no row template or list; set MenuHandler.scoreElement and "
            "MenuHandler.leaderboardContent");
        return;
    }
    Transform& list = menu.leaderboardContent->transform();
    // Gives null when the template has no `ScoreElement`, so callers that decorate the row must
    // check the result.
    const auto addRow = [&](const std::string& name, const std::string& username, int rank,
                            int value) -> ScoreElement* {
        GameObject& row = world().instantiate(menu.scoreElement, &list);
        row.setName(name);
        auto* element = row.getComponent<ScoreElement>();
        if (element == nullptr) {
            logWarning("leaderboard: the row template has no ScoreElement");
            return nullptr;
        }
        element->NewScoreElement(username, rank, value);
        if (element->BG) {
            element->BG->setSprite(menu.overlayBGForLeaderboardEntry);
            // Every other row shows its background.
            if (rank % 2 == 0) {
                // Only the alpha changes, so the tint stays: rank 1 keeps its background and rank
                // 2 loses it.
                Color color = element->BG->color();
                color.a = 0.0f;
                element->BG->setColor(color);
            }
        }
        return element;
    };
    bool ownShown = false;
    for (std::size_t i = 0; i < page.entries.size(); ++i) {
        const LeaderboardEntry& entry = page.entries[i];
        const int rank = static_cast<int>(i) + 1;
        ownShown = ownShown || entry.own;
        ScoreElement* element =
            addRow("Rank" + std::to_string(rank), entry.displayName, rank, entry.value);
        // Ranks 1 to 3 alone go on to the chest, dash and badge below.
        if (element == nullptr || rank > kRewardedPlaces) {
            continue;
        }
        // Matches the rule of the closed-event check, where a value below 1 wins nothing. Such a
        // row gets a dash, no badge, and keeps its rank number.
        if (entry.value < 1) {
            setActive(element->rewardDash, true);
            continue;
        }
        if (eventRuns) {
            if (element->reward) {
                element->reward->setSprite(i < menu.rewardChests.size() ? menu.rewardChests[i]
                                                                        : SpritePtr());
                element->reward->gameObject().setActive(true);
            }
            if (Image* bubble =
                    element->ChestInfo ? element->ChestInfo->getComponent<Image>() : nullptr) {
                bubble->setSprite(menu.rewardInfoDialogueBox);
            }
        } else {
            setActive(element->rewardDash, true);
        }
        if (i < element->badges.size() && element->badges[i]) {
            element->badges[i]->setSprite(i < menu.bagdes.size() ? menu.bagdes[i] : SpritePtr());
            element->badges[i]->gameObject().setActive(true);
        }
        // The number gives way to the badge on a top row that has a score.
        if (element->RankText) {
            element->RankText->gameObject().setActive(false);
        }
    }
    // A player below the rows still sees where they stand.
    if (page.me && !ownShown) {
        // The rank comes from the service, not from the list position: with 100 rows listed, a
        // player in place 250 gets a row that says 250.
        addRow("OwnRank", displayName(), static_cast<int>(page.me->rank), page.me->value);
    }
}

}  // namespace leap
