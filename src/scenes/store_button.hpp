#pragma once

#include <functional>
#include <string>

namespace leap {

class World;

/// The press of a button of `world` bound to the store product `productId`: `first` (the screen's
/// own handler, when given), then the purchase; while the store has not started, the menus'
/// purchase error popup tells the player instead.
std::function<void()> buyOnPress(World& world, std::string productId,
                                 std::function<void()> first = {});

}  // namespace leap
