#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "progression/mission_type.hpp"

namespace leap {

class Button;
class DailyMissionHandler;
class Image;
class Slider;
class Text;

/// One mission row of the daily missions screen: its description, a progress bar whose
/// maximum is the target, the reward, and the claim button, or the completed mark once
/// the reward was taken.
class UI_MissionTab final : public Component {
public:
    Ref<DailyMissionHandler> dailyMissionHandler;
    Ref<Slider> missionBar;
    Ref<Text> description;
    /// The progress as "counter/target", the counter capped at the target.
    Ref<Text> progressCount;
    Ref<Text> rewardCount;
    Ref<Image> rewardImage;
    Ref<Button> claimBtn;
    Ref<Image> completedImage;
    MissionType missionType = MissionType::LEVELCOMPLETION;
    std::int32_t assignedMissionID = -1;
    /// Spawned on the claim button by each press; it stays where it was spawned.
    Prefab claimVFX;

    /// Pays the row's mission once per period (the saved claim mark is tested, not only
    /// the button) and marks it completed.
    void claimButtonClicked();
};

}  // namespace leap
