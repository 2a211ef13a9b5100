#pragma once

namespace leap {

class MenuHandler;
class Transform;
class World;

/// The special-offers screen "SpecialOffersScreen" under the canvas, wired to `menu`;
/// hidden until the menus' start or a special-offer button opens it.
///
/// Paths under Canvas/SpecialOffersScreen: Panel/WeeklyOffer, Panel/MonthlyOffer,
/// Panel/YearlyOffer (the cards, each pressed to select it, with its mark Toggle/On),
/// Panel/WeeklyBuyButton, Panel/MonthlyBuyButton, Panel/YearlyBuyButton (the selected card's
/// purchase, the only one shown), Panel/CloseButton (closes the screen, back to the main
/// menu's state).
void buildSpecialOffersScreen(World& world, Transform& canvas, MenuHandler& menu);

}  // namespace leap
