#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class SettingController;

/// The minimal menu: applies the saved "Game Music" switch on start and loads the main
/// scene straight away, without the splash.
class MainMenuController final : public Component {
public:
    Ref<SettingController> SettingControllerRef;

    void start() override;
    void Play();
};

}  // namespace leap
