#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace hm {

/// An engine service that stands in for a sound device: after each frame it renders that frame's stretch of
/// real time, so a hand-stepped run can be measured or listened to.
class Recorder {
public:
    /// `soundFolder` holds the built sounds.
    explicit Recorder(std::filesystem::path soundFolder);

    /// Interleaved left and right samples since the start or the last `Clear`.
    std::span<const float> Stereo() const { return stereo; }
    void Clear() { stereo.clear(); }
    bool Save(const std::filesystem::path& file) const { return WriteWav(file, stereo, 2); }

private:
    void RenderFrame();

    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    std::vector<float> stereo;
    double samplesDue = 0;
};

}  // namespace hm
