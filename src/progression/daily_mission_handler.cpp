/*
 * Draws a set of missions for each period, saves their numbers so a restart shows the same set,
 * and fills one UI row per slot with progress. start() restores the saved set unless TimeOver()
 * finds the period finished and draws a new one; update() repeats that test, so the set can also
 * change while the screen is open. currentmissions points into allMissions, so the catalogue must
 * stay in place while those pointers are in use. showMission() stores a mission's target and type
 * in its row, and checkMissionStatus() later reads both back from there.
 */
#include "progression/daily_mission_handler.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "core/period_timer.hpp"
#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "core/tick_text.hpp"
#include "gameplay/checked_steps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "progression/reward_screens.hpp"
#include "progression/ui_mission_tab.hpp"

namespace leap {
namespace {

constexpr float kOffSeconds = 1.0f;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

/// The daily counters in the order a new period sets them to 0.
constexpr std::string_view kCountersInResetOrder[] = {keys::kLevelsCompletedToday,
                                                      keys::kJumpsDoneToday,
                                                      keys::kCoinsSpentToday,
                                                      keys::kAdsWatchedToday,
                                                      keys::kPowerupsUsedToday,
                                                      keys::kGemsSpentToday,
                                                      keys::kDiedToday};

/// "hh:mm:ss" of a time left. The whole seconds are rounded first, so 59.6 seconds read
/// "00:01:00", never "00:00:60".
std::string countdownText(float secondsLeft) {
    const long total = std::max(0L, std::lround(secondsLeft));
    char text[32];
    // For 3725 seconds this gives 1 hour, 3725 % 3600 = 125 seconds or 2 full minutes, and 3725 %
    // 60 = 5 seconds: "01:02:05".
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / kSecondsPerHour,
                  total % kSecondsPerHour / kSecondsPerMinute, total % kSecondsPerMinute);
    return text;
}

}  // namespace

void DailyMissionHandler::start() {
    const PrefStore prefs = PrefStore::of(world());
    // Scheduled before the early return below, so the screen is also hidden after a start that
    // draws new missions.
    invoke(&DailyMissionHandler::off, kOffSeconds, "off");
    lastStartTime = savedPeriodStart(prefs, keys::kDailyMissionStartTime);
    if (TimeOver()) {
        return;
    }
    // A negative totalMissions would turn into a huge size when cast, so it counts as 0.
    currentmissions.assign(static_cast<std::size_t>(std::max(totalMissions, 0)), nullptr);
    for (std::size_t slot = 0; slot < currentmissions.size(); ++slot) {
        const int saved = prefs.getInt(keys::todayMission(static_cast<int>(slot)));
        if (saved == 0) {
            continue;
        }
        if (saved < 1 || static_cast<std::size_t>(saved) > allMissions.size()) {
            logWarning("progression: daily missions: slot " + std::to_string(slot) +
                       " holds mission " + std::to_string(saved) +
                       ", which the catalogue does not have; the slot stays empty");
            continue;
        }
        // Saved numbers start at 1 because 0 marks an empty slot: a saved 3 is allMissions[2].
        const Missions& mission = allMissions[static_cast<std::size_t>(saved - 1)];
        currentmissions[slot] = &mission;
        showMission(slot, mission);
        if (slot < allMissionTabs.size() && allMissionTabs[slot] &&
            prefs.getInt(keys::rewardRecieved(mission.missionID)) == 1) {
            // Must follow showMission(), which makes the claim button active again. A reward
            // already claimed this period shows the completed image instead.
            UI_MissionTab& row = *allMissionTabs[slot];
            setActive(objectOf(row.claimBtn), false);
            setActive(objectOf(row.completedImage), true);
        }
    }
    // showMission() left the bars at 0 and the claim buttons disabled, so the stored progress is
    // applied last.
    checkMissionStatus();
}

void DailyMissionHandler::onEnable() {
    checkMissionStatus();
}

void DailyMissionHandler::update() {
    // Runs before the countdown because a finished period moves lastStartTime, which the remaining
    // time is computed from.
    TimeOver();
    setText(timer, countdownText(periodRemainingSeconds(lastStartTime, periodMs(),
                                                        nowTicks(world().system<Services>()))));
}

// More than a query: when the period has ended it saves the present time as the new start,
// replaces the missions and resets the counters before returning true. Callers must not repeat
// that work.
bool DailyMissionHandler::TimeOver() {
    if (!isPeriodOver(lastStartTime, periodMs(), nowTicks(world().system<Services>()))) {
        return false;
    }
    lastStartTime = nowTicks(world().system<Services>());
    PrefStore::of(world()).setString(keys::kDailyMissionStartTime, tickText(lastStartTime));
    generateMissions();
    return true;
}

void DailyMissionHandler::generateMissions() {
    // Empties the saved slots first, so those left undrawn read as empty on the next start. With 5
    // slots and 3 missions, slots 3 and 4 keep 0.
    for (int slot = 0; slot < totalMissions; ++slot) {
        PrefStore::of(world()).setInt(keys::todayMission(slot), 0);
    }
    std::size_t slots = static_cast<std::size_t>(std::max(totalMissions, 0));
    if (allMissions.size() < slots) {
        logError("progression: daily missions: the catalogue has " +
                 std::to_string(allMissions.size()) + " missions for " + std::to_string(slots) +
                 " slots; only as many are drawn");
        slots = allMissions.size();
    }
    currentmissions.assign(slots, nullptr);
    std::size_t count = 0;
    // Draws again whenever a mission is already taken. Capping slots at the catalogue size leaves
    // an untaken mission for each slot. The test looks only at the first count entries, as the
    // later ones are still null, and it relies on missionID being the catalogue index plus one:
    // drawing index 4 looks for ID 5 and saves 5.
    while (count < slots) {
        const int drawn = world().random().range(0, static_cast<int>(allMissions.size()));
        const bool taken = std::any_of(
            currentmissions.begin(), currentmissions.begin() + static_cast<std::ptrdiff_t>(count),
            [drawn](const Missions* m) { return m->missionID == drawn + 1; });
        if (taken) {
            continue;
        }
        currentmissions[count] = &allMissions[static_cast<std::size_t>(drawn)];
        PrefStore::of(world()).setInt(keys::todayMission(static_cast<int>(count)), drawn + 1);
        ++count;
    }
    initMissions();
}

void DailyMissionHandler::initMissions() {
    const PrefStore prefs = PrefStore::of(world());
    for (std::size_t slot = 0; slot < currentmissions.size(); ++slot) {
        if (currentmissions[slot] == nullptr) {
            continue;
        }
        showMission(slot, *currentmissions[slot]);
        if (slot < allMissionTabs.size() && allMissionTabs[slot]) {
            setActive(objectOf(allMissionTabs[slot]->completedImage), false);
        }
    }
    for (const std::string_view counter : kCountersInResetOrder) {
        prefs.setInt(counter, 0);
    }
    // A mission drawn again may still carry the claimed mark of an earlier period, which would
    // make start() show it as completed.
    for (const Missions* mission : currentmissions) {
        if (mission != nullptr) {
            prefs.setInt(keys::rewardRecieved(mission->missionID), 0);
        }
    }
}

void DailyMissionHandler::checkMissionStatus() {
    for (const Ref<UI_MissionTab>& tab : allMissionTabs) {
        if (!tab || !tab->missionBar) {
            continue;
        }
        const std::optional<std::string_view> counter = dailyCounterKey(tab->missionType);
        // A mission type without a daily counter shows a progress of 0.
        const int progress = counter ? PrefStore::of(world()).getInt(*counter) : 0;
        Slider& bar = *tab->missionBar;
        bar.setValue(static_cast<float>(progress));
        const int target = static_cast<int>(bar.maxValue());
        setText(tab->progressCount,
                std::to_string(std::clamp(progress, 0, target)) + "/" + std::to_string(target));
        // The slider clamps its value to the range, so reaching the maximum means the target is
        // met: progress 7 with target 5 gives a bar at 5 and the text "5/5". The button is only
        // ever enabled here; showMission() is what disables it.
        if (bar.value() >= bar.maxValue() && tab->claimBtn) {
            tab->claimBtn->setInteractable(true);
        }
    }
}

void DailyMissionHandler::off() {
    // Opened within the first second, the screen stays: hiding it would leave the player
    // on an empty menu state.
    if (const RewardScreens* screens = world().system<Services>().screens<RewardScreens>();
        screens != nullptr && screens->isDailyMissionsState()) {
        return;
    }
    gameObject().setActive(false);
}

void DailyMissionHandler::onClickCloseBtn() {
    clickBackToMainMenu(world());
}

void DailyMissionHandler::showMission(std::size_t slot, const Missions& mission) {
    // A slot without a row keeps its mission in currentmissions and in the saved data; it just is
    // not displayed.
    if (slot >= allMissionTabs.size() || !allMissionTabs[slot]) {
        logWarning("progression: daily missions: no row for slot " + std::to_string(slot));
        return;
    }
    UI_MissionTab& row = *allMissionTabs[slot];
    setText(row.description, mission.missionDescription);
    setText(row.rewardCount, std::to_string(mission.rewardValue));
    if (row.rewardImage) {
        if (mission.rewardType == RewardType::GEM) {
            row.rewardImage->setSprite(gemReward);
        } else if (mission.rewardType == RewardType::COINS) {
            row.rewardImage->setSprite(coinReward);
        }
    }
    if (row.missionBar) {
        // Zeroed before the range changes, because setMaxValue() re-clamps the value and runs
        // listeners. With 8 left over and a new target of 5, the other order would first report a
        // false progress of 5.
        row.missionBar->setValue(0.0f);
        row.missionBar->setMaxValue(static_cast<float>(mission.missionTarget));
    }
    setText(row.progressCount, "0/" + std::to_string(mission.missionTarget));
    if (row.claimBtn) {
        row.claimBtn->setInteractable(false);
    }
    row.missionType = mission.missionType;
    row.assignedMissionID = mission.missionID;
    // The row may have had its button hidden for a claimed reward, so a new mission has to bring
    // it back.
    setActive(objectOf(row.claimBtn), true);
}

}  // namespace leap
