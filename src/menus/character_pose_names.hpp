#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/characters.hpp"

namespace leap {

/// The interface art's happy and sad pose of each character, indexed by character number.
/// The art set numbers its pictures its own way (character 4 is "2"), and spells the
/// seventh happy pose short; the end screens' built-in poses and the sprite assignment both
/// read these lists, so they always agree.
inline constexpr std::array<std::string_view, kCharacterCount> kHappyPoseNames{
    "red happy", "3 happy", "4 happy", "5 happy", "2 happy",
    "6 happy",   "7 happ",  "8 happy", "9 happy"};
inline constexpr std::array<std::string_view, kCharacterCount> kSadPoseNames{
    "red sad", "3 sad", "4 sad", "5 sad", "2 sad", "6 sad", "7 sad", "8 sad", "9 sad"};

}  // namespace leap
