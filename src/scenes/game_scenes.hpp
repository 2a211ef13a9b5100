#pragma once

namespace leap {

class World;

/// Registers the game's scenes with the world's scene manager: scene 1 is the main scene,
/// and scene 0, which starts the game, is the main scene too until the splash scene exists.
void registerGameScenes(World& world);

}  // namespace leap
