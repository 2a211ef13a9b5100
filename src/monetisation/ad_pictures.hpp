#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/math.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class Graphic;

/// Finds an ad's picture by its name in the art set, made to be drawn within a box of
/// `drawnSize` canvas units, so it shows sharp at that size; null when there is none.
using AdPictures = std::function<SpritePtr(std::string_view name, Vec2 drawnSize)>;

/// The canvas units that `slot` covers on the screen, for asking for its picture.
Vec2 drawnSize(const Graphic& slot);

}  // namespace leap
