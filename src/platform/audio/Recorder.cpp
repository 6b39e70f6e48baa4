/*
 * Renders the mixer into a growing buffer, one frame of real time at a time.
 */
#include "platform/audio/Recorder.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SampleRate.h"
#include "platform/core/Time.h"

namespace hm {

Recorder::Recorder(std::filesystem::path soundFolder) {
    Use<Audio>().Connect(mixer, std::move(soundFolder));
    Engine::Current().AddStep(Phase::Sound, [this] { RenderFrame(); });
}

void Recorder::RenderFrame() {
    samplesDue += static_cast<double>(Time::RealDelta()) * kSampleRate;
    const auto count = static_cast<size_t>(samplesDue);
    // The fraction stays for the next frame: a frame of 1/60 s is due 533.33 samples, so 533 are
    // rendered and 0.33 is carried on.
    samplesDue -= static_cast<double>(count);
    stereo.resize(stereo.size() + 2 * count);
    mixer->Render(std::span(stereo).last(2 * count));
}

}  // namespace hm
