#pragma once

#include <functional>
#include <string>

namespace leap {

/// The press of a button bound to the store product `productId`: `first` (the screen's own
/// handler, when given), then the purchase; while the store has not started, the menus'
/// purchase error popup tells the player instead.
std::function<void()> buyOnPress(std::string productId, std::function<void()> first = {});

}  // namespace leap
