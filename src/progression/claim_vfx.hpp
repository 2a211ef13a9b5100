#pragma once

namespace leap {

class Prefab;
class Transform;

/// Spawns `effect` at `spot` and moves it under `stayUnder`, keeping it where it appeared,
/// so it stays there while `spot` scrolls or hides. Nothing for an empty prefab.
void spawnClaimVFX(const Prefab& effect, Transform& spot, Transform& stayUnder);

}  // namespace leap
