#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"
#include "progression/missions.hpp"

namespace leap {

class Text;
class UI_MissionTab;

/// The daily missions screen: each period (a day by default) it draws `totalMissions`
/// different missions from the catalogue and sets the daily counters back to 0; each row
/// shows its mission's progress and pays its reward once the counter reaches the target.
/// The set and the claims are saved, so a restart within the period shows the same rows.
class DailyMissionHandler final : public Component {
public:
    /// How long a period lasts, in milliseconds of the wall clock.
    double msToWait = 86'400'000.0;
    /// Start of the current period, in Clock ticks (saved as "DailyMissionStartTime").
    std::uint64_t lastStartTime = 0;
    /// The catalogue; entry k has `missionID` k + 1. Not to be changed once the screen runs.
    std::vector<Missions> allMissions;
    std::int32_t totalMissions = 3;
    /// This period's missions, entries of `allMissions`; null for a slot saved empty.
    std::vector<const Missions*> currentmissions;
    /// The reward pictures of `GEM` and `COINS` missions.
    SpritePtr gemReward;
    SpritePtr coinReward;
    /// The time left of the period, as hours, minutes and seconds.
    Ref<Text> timer;
    /// One row per slot, in slot order.
    std::vector<Ref<UI_MissionTab>> allMissionTabs;

    /// Hides the screen a game second later (unless the menus show it by then), then
    /// restores the saved set or draws a new one when the period is over.
    void start() override;
    /// Each showing: the rows' progress.
    void onEnable() override;
    /// While shown: a new set as soon as the period ends, and the countdown.
    void update() override;

    /// Draws a new set, each mission different, saves it and starts it (`initMissions`).
    void generateMissions();
    /// Shows the set on the rows, all in progress, and sets the daily counters and the
    /// set's claim marks back to 0.
    void initMissions();
    /// Each row's bar follows its counter; a row whose bar is full can be claimed.
    void checkMissionStatus();
    /// True when the period had ended; a new one has then begun with a new set.
    bool TimeOver();
    /// Hides the screen.
    void off();
    void onClickCloseBtn();

private:
    /// Row `slot` shows `mission`, in progress.
    void showMission(std::size_t slot, const Missions& mission);
    std::int64_t periodMs() const { return static_cast<std::int64_t>(msToWait); }
};

}  // namespace leap
