#pragma once

namespace leap {

class GameObject;
class Transform;
class World;
struct GameContent;
struct MenuImageSlots;

/// The level-progress rewards screen "ProgressRewardsScreen" under the canvas: its
/// CloseButton, and a track of one row per level (Track/Content/Level1 ... Level50, each
/// with its Card/ClaimButton and Card/ClaimedImage), with the reward table (the milestones
/// of `content`) and the pictures of the reward kinds; its image slots go to `slots`. It is
/// built shown and hides itself on its start, so it must be built before the menu handler,
/// whose start hides the screens.
GameObject& buildProgressRewardsScreen(World& world, Transform& canvas, const GameContent& content,
                                       MenuImageSlots& slots);

}  // namespace leap
