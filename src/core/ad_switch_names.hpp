#pragma once

#include <string_view>

#include "core/cloud_manager.hpp"

namespace leap {

/// The remote ad switch of the cloud manager whose field is named `fieldName`
/// ("canPlayAd_PlayButton_MainMenuScreen"); null for any other name.
bool CloudManager::*adSwitchNamed(std::string_view fieldName);

}  // namespace leap
