#pragma once

namespace leap {

class World;

/// Registers the game's scenes with the world's scene manager; scene 0 starts the game.
void registerGameScenes(World& world);

}  // namespace leap
