#pragma once

#include <filesystem>

namespace leap {

/// The game's assets folder: $LEAPLING_ASSETS when set, else the assets folder next to
/// the program or one or two folders up from it, else the source tree's.
std::filesystem::path assetsDirectory();

}  // namespace leap
