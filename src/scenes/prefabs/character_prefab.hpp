#pragma once

#include "core/characters.hpp"
#include "platform/engine/prefab.hpp"

namespace leap {

/// The template of character `index` (0–8), named "Player" and tagged "Player": a 0.7 kg
/// body with two solid boxes (body and feet) and a slightly deeper trigger box that still
/// meets the fall zone when the solids are off, the picture with its "jump" animation, the
/// trajectory preview line and the three powerup rings "ParabolaVfx", "ShieldVfx" and
/// "InvincibilityVfx".
Prefab makeCharacterPrefab(int index);

}  // namespace leap
