#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;
struct GameContent;

/// The leaderboard screen "LeaderboardScreen" under the canvas, wired to `menu` with its row
/// template, its list, panels, sprites and image slots, and its `LeaderboardHandler` with
/// the event rewards of `content`. Paths under the screen: Panel/CloseButton,
/// Panel/TimerBG/TimerText, Panel/List/Content (rows Rank1, Rank2, … and OwnRank, each a
/// `ScoreElement` with RankText, Badge1–3, Username, Score, Chest, Dash and ChestInfo),
/// Panel/LoadingPanel, Panel/NotConnectedPanel/ConnectButton, and the reward screen
/// RewardScreen/Panel with Badge1–3, Chest, Slot1–4 (Icon, Amount) and CollectButton. It
/// starts hidden.
void buildLeaderboardScreen(World& world, Transform& canvas, MenuHandler& menu,
                            const GameContent& content);

}  // namespace leap
