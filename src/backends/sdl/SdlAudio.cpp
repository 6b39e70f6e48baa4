/*
 * Opens the default sound device and lets SDL pull blocks from a mixer that is shared with the
 * Audio service. If no device opens, the service is never connected.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SampleRate.h"
#include "platform/core/Log.h"

namespace hm {
namespace {

/// 16 ms: about one frame of delay.
constexpr Uint16 kBlockSamples = 512;

// Runs on SDL's audio thread. A block of 512 stereo frames is 4096 bytes, or 1024 floats.
void Fill(void* mixer, Uint8* block, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(block), bytes / sizeof(float)});
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path soundFolder) : mixer(std::make_shared<Mixer>()) {
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBlockSamples;
    wanted.callback = Fill;
    wanted.userdata = mixer.get();
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        log::Warning("No sound device ({}); playing in silence", SDL_GetError());
        return;
    }
    Use<Audio>().Connect(mixer, std::move(soundFolder));
    // SDL opens devices paused, so no block is asked for before this.
    SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    // Waits for a running callback, which uses the mixer through a plain pointer.
    if (device != 0) SDL_CloseAudioDevice(device);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace hm
