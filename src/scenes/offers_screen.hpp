#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The special-offers screen "SpecialOffersScreen" under the canvas, wired to `menu`;
/// hidden until the menus' start or a special-offer button opens it.
///
/// Paths under Canvas/SpecialOffersScreen: Panel/WeeklyOffer, Panel/MonthlyOffer,
/// Panel/YearlyOffer, Panel/BuyButton (not pressable until the store sells the offers),
/// Panel/CloseButton (closes the screen, back to the main menu's state).
void buildSpecialOffersScreen(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
