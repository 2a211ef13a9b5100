#pragma once

namespace leap {

class SoundManager;
class World;

/// The sound manager with the game's clips: the root "SoundManager" with its music source
/// "SoundManager/Music" (looping, the home music set) and its effects source
/// "SoundManager/Effects".
SoundManager& buildSoundManager(World& world);

}  // namespace leap
