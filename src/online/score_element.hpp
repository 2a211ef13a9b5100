#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"

namespace leap {

class GameObject;
class Image;
class Text;

/// One row of the leaderboard: a player's rank, name and score, with a badge and a reward
/// chest on the top three rows; tapping the chest shows what that place pays in a bubble
/// for a few seconds.
class ScoreElement final : public Component {
public:
    int rank = 0;
    Ref<Image> BG;
    Ref<Text> usernameText;
    Ref<Text> RankText;
    Ref<Text> ScoreText;
    /// By position: first, second and third.
    std::vector<Ref<Image>> badges;
    /// The chest of a top-three row; it calls `onClickChest`.
    Ref<Image> reward;
    /// Shown in place of a reward.
    Ref<GameObject> rewardDash;
    /// The reward bubble; it carries an image.
    Ref<GameObject> ChestInfo;
    /// The bubble's slots, icon and amount.
    std::vector<Ref<Image>> Assets;
    std::vector<Ref<Text>> Amount;
    RoutineHandle showInfoCoroutine;

    /// Fills the row: the name, the rank as two digits at least ("01" … "09", "10"), and
    /// the score.
    void NewScoreElement(std::string_view _username, int _rank, int _score);
    /// Shows the reward of this row's place in the bubble for 6 game seconds, starting the
    /// wait over when the bubble is already up.
    void onClickChest();
    /// A hidden row hides its bubble.
    void onDisable() override;

    /// The rank as the row shows it: a leading 0 up to 9.
    static std::string rankText(int rank);

private:
    Routine showInfo();
};

}  // namespace leap
