#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class NativeAdDisplay;
class Toggle;

/// The settings screen, one component on each variant: the music and sound-effects
/// switches (saved, and applied to the sound manager), the privacy-policy link and back.
class SettingsMenu final : public Component {
public:
    Ref<Toggle> musicToggle;
    Ref<Toggle> SFXToggle;
    Ref<GameObject> musicOn;
    Ref<GameObject> sfxOn;
    /// Empty on the plain variant.
    Ref<NativeAdDisplay> nativeAdPanel;
    /// The privacy-policy page the link opens in the browser.
    std::string privacyPolicyUrl;

    /// Shown: the toggles take the saved switches.
    void onEnable() override;

    void toggleMusic();
    void toggleSFX();
    void onClickBack();
    void onClickPrivacyPolicy();
    /// Sets each toggle from its saved switch (1 on, 0 off, any other value leaves it);
    /// a toggle that changes runs its handler.
    void setState();

private:
    bool isSoundOn = true;
    bool isMusicOn = true;
};

}  // namespace leap
