#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The two notices of the menus under the canvas, wired to `menu`: "InappsErrorPopup"
/// (the store could not be reached) and "AdsErrorPanel" (no rewarded video). Both start
/// hidden; build them over the special offers and under the loading screens, so a notice
/// raised at the main scene's start shows once the menus do.
///
/// Paths under each: Panel/Title, Panel/Text, Panel/OkButton (closes the notice).
void buildNoticePopups(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
