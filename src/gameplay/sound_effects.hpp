#pragma once

namespace leap {

/// The one-shot effects of the game.
enum class SoundEffects { BUTTONCLICK = 0, JUMP = 1, LEVELFAIL = 2, LEVELCOMPLETE = 3 };

}  // namespace leap
