#pragma once

#include <vector>

#include "platform/engine/prefab.hpp"

namespace leap {

/// The regular-platform templates of one environment. Index 0 is used from the first level;
/// higher indices are unlocked by the difficulty class.
struct platformCategory {
    std::vector<Prefab> allPlatforms;
};

}  // namespace leap
