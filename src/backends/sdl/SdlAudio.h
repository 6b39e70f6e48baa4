#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace hm {

class Mixer;

/// An engine service that plays the game's sound on the default device. Without one the game is silent.
class SdlAudio {
public:
    /// `soundFolder` holds the built sounds.
    explicit SdlAudio(std::filesystem::path soundFolder);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

private:
    std::shared_ptr<Mixer> mixer;
    std::uint32_t device = 0;
    bool started = false;  ///< SDL's audio subsystem is up.
};

}  // namespace hm
