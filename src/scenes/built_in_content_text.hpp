#pragma once

#include <string_view>

namespace leap {

/// The text of assets/content.json as it was when the game was built.
std::string_view builtInContentText();

}  // namespace leap
