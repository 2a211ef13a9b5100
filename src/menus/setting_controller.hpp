#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class AudioSource;
class GameObject;

/// The music switch of the minimal menu, saved as "Game Music" ("true" or "false"),
/// apart from the settings screen's switches.
class SettingController final : public Component {
public:
    Ref<leap::AudioSource> MusicSource;
    Ref<leap::AudioSource> AudioSource;
    Ref<GameObject> MusicOnBtn;
    Ref<GameObject> MusicOffBtn;

    void EnableGameMusic();
    void DisableGameMusic();
};

}  // namespace leap
