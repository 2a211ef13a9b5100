#pragma once

#include <functional>
#include <string_view>

#include "platform/render/sprite.hpp"

namespace leap {

/// Finds an ad's picture by its name in the art set; null when there is none.
using AdPictures = std::function<SpritePtr(std::string_view name)>;

}  // namespace leap
