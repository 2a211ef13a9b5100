#pragma once

namespace leap {

class World;

/// Gives a new, empty world the game's systems, each once, in the order their frame hooks
/// run; they end in the reverse order. Every driver, the harness and the benchmarks
/// assemble the game's world with it before anything else.
void addGameSystems(World& world);

}  // namespace leap
