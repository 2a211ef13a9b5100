#include "platform/audio/sdl_audio_device.hpp"

#include <SDL.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/log.hpp"

namespace leap {
namespace {

static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>);

// About 12 ms per callback: short enough for snappy effects, long enough not to starve.
constexpr Uint16 kCallbackFrames = 512;

void fill(void* userdata, Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kMixerChannels);
    static_cast<Mixer*>(userdata)->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("audio: cannot start SDL audio (") + SDL_GetError() +
                   "); sound is off");
        return;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = kAudioSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kMixerChannels;
    wanted.samples = kCallbackFrames;
    wanted.callback = &fill;
    wanted.userdata = &mixer_;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always
    // sees the format it writes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        // SDL's audio stays started: stopping it waits up to a tenth of a second for SDL's
        // device-watching thread, and the process ends soon enough.
        logWarning(std::string("audio: cannot open an output device (") + SDL_GetError() +
                   "); sound is off");
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    driverName_ = driver != nullptr ? driver : "";
    SDL_PauseAudioDevice(device_, 0);
    logDebug("audio: playing on \"" + driverName_ + "\"");
}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        // Waits for a running callback to return, so the mixer outlives every use.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

VoiceId SdlAudioDevice::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (device_ == 0) {
        return kNoVoice;
    }
    return mixer_.play(std::move(clip), volume, loop);
}

void SdlAudioDevice::stop(VoiceId id) {
    mixer_.stop(id);
}

void SdlAudioDevice::stopAll() {
    mixer_.stopAll();
}

bool SdlAudioDevice::isPlaying(VoiceId id) const {
    return mixer_.isPlaying(id);
}

}  // namespace leap
