#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// Per-renderer drawing settings. `mainTextureOffset` shifts the picture inside its quad,
/// in fractions of its size, wrapping around: scrolling backdrops animate it.
struct Material {
    Vec2 mainTextureOffset{};
};

}  // namespace leap
