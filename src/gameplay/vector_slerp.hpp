#pragma once

#include "platform/engine/math.hpp"

namespace leap {

/// Spherical interpolation between two points taken as vectors from the world origin: the
/// direction turns by the fraction `t` (clamped to 0…1) of the angle between them and the
/// length moves by `t` from the length of `from` to that of `to`.
Vec3 slerpVector(Vec3 from, Vec3 to, float t);

}  // namespace leap
