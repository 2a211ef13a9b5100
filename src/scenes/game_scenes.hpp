#pragma once

namespace leap {

class World;

/// Registers the game's scenes with the world's scene manager: scene 0, which starts the
/// game, is the splash scene, and scene 1 the main scene.
void registerGameScenes(World& world);

}  // namespace leap
