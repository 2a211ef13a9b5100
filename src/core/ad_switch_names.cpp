/*
 * Maps the name of a remote ad switch to the CloudManager member that holds it, through a table
 * fixed at compile time. The result is a pointer to member, so a caller applies it to a manager
 * object to read or set the switch.
 */
#include "core/ad_switch_names.hpp"

#include <array>
#include <utility>

namespace leap {
namespace {

using Switch = std::pair<std::string_view, bool CloudManager::*>;

// Builds the name and the member pointer from one token, so the two cannot drift apart. A field
// missing from the table below cannot be found by name.
#define LEAP_SWITCH(field)           \
    Switch {                         \
#field, &CloudManager::field \
    }
constexpr std::array kSwitches{
    LEAP_SWITCH(canPlayAd_AutoAtEnd_SplashScreen),
    LEAP_SWITCH(canPlayAd_PlayButton_MainMenuScreen),
    LEAP_SWITCH(canPlayAd_HomeButton_PauseScreen),
    LEAP_SWITCH(canPlayAd_HomeButton_LevelCompleteScreen),
    LEAP_SWITCH(canPlayAd_HomeButton_LevelFailScreen),
    LEAP_SWITCH(canPlayAd_NextLevelButton_LevelCompleteScreen),
    LEAP_SWITCH(canPlayAd_RestartButton_PauseScreen),
    LEAP_SWITCH(canPlayAd_RestartButton_LevelFailScreen),
    LEAP_SWITCH(canPlayNativeAd_SplashScreen),
    LEAP_SWITCH(canPlayNativeAd_MainMenuScreen),
    LEAP_SWITCH(canPlayNativeAd_ShopScreen),
    LEAP_SWITCH(canPlayNativeAd_SettingsScreen),
    LEAP_SWITCH(canPlayNativeAd_PowerupsScreen),
    LEAP_SWITCH(canPlayNativeAd_CharacterSelectionScreen),
    LEAP_SWITCH(canPlayNativeAd_DailyRewardScreen),
    LEAP_SWITCH(canPlayNativeAd_EnvironmentSelectionScreen),
    LEAP_SWITCH(canPlayNativeAd_LoadingScreen),
    LEAP_SWITCH(canPlayNativeAd_PauseScreen),
    LEAP_SWITCH(canPlayNativeAd_LevelCompleteScreen),
    LEAP_SWITCH(canPlayNativeAd_LevelFailScreen),
    LEAP_SWITCH(canPlayNativeAd_ExitConfirmationScreen),
};
#undef LEAP_SWITCH

}  // namespace

// Compares the full name, case included.
bool CloudManager::*adSwitchNamed(std::string_view fieldName) {
    for (const auto& [name, field] : kSwitches) {
        if (name == fieldName) {
            return field;
        }
    }
    return nullptr;
}

}  // namespace leap
