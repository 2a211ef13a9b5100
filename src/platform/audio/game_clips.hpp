#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.hpp"

namespace leap {

/// Names of the game's clips, as made by makeGameClips().
inline constexpr std::string_view kButtonClickClip = "buttonClick";
inline constexpr std::string_view kJumpClip = "jump";
inline constexpr std::string_view kDeathClip = "death";
inline constexpr std::string_view kLevelCompleteClip = "levelComplete";
/// Loopable music of the menus.
inline constexpr std::string_view kHomeMusicClip = "bgMusicHome";
/// Loopable music of a run.
inline constexpr std::string_view kGameMusicClip = "bgMusicGame";

/// Peak level of every game clip: about -3 dBFS.
inline constexpr float kGameClipPeak = 0.7079f;

/// Clips by name; lookups accept string views.
using AudioClipMap = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

/// Every clip of the game by name. Synthesised on the first call (well under a second) and
/// shared by every later call; safe to call from any thread.
const AudioClipMap& makeGameClips();

/// Synthesises the game clip `name` afresh, bypassing the shared set; the same name always
/// gives the same samples. Logs and returns null for a name that is not a game clip.
std::shared_ptr<const AudioClip> synthesizeGameClip(std::string_view name);

}  // namespace leap
