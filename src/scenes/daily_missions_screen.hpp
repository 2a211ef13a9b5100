#pragma once

namespace leap {

class GameObject;
class Transform;
class World;
struct GameContent;
struct MenuImageSlots;

/// The daily missions screen "DailyMissionsScreen" under the canvas, with the catalogue
/// and the period of `content`: Panel/CloseButton, Panel/Timer/Text (the countdown) and one
/// row per slot, Panel/Mission1 ... Mission3, each with its ClaimButton and CompletedImage.
/// Its image slots go to `slots`. It is built shown and hides itself a second after its
/// start, which must come before the menu handler's start, so that the period's set is
/// drawn (and the counters start) when the game does.
GameObject& buildDailyMissionsScreen(World& world, Transform& canvas, const GameContent& content,
                                     MenuImageSlots& slots);

}  // namespace leap
