#include "autoplay/Player.h"
#include "autoplay/Vocabulary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Recorder.h"
#include "platform/audio/SampleRate.h"
#include "platform/scene/World.h"

namespace hm::autoplay {
namespace {

Recorder& Listening() {
    if (!Provided<Recorder>()) Fail("'listen' must come first");
    return *Provided<Recorder>();
}

const Verb kListen("listen", [](Player&, Words&) {
    if (!Provided<Recorder>()) Provide(std::make_unique<Recorder>(InstallFolder() / "sounds"));
    Listening().Clear();
});

const Verb kRecord("record", [](Player& player, Words& words) {
    const std::filesystem::path file = player.options.shots / (words.Text() + ".wav");
    if (player.options.shots.empty()) return;
    std::filesystem::create_directories(player.options.shots);
    if (!Listening().Save(file)) Fail("{} cannot be written", file.string());
});

const Probe kLoudness("loudness", [](Player&, Words&) {
    constexpr double kSilentPower = 1e-12;
    const std::span<const float> all = Listening().Stereo();
    const std::span<const float> latest = all.last(std::min<size_t>(all.size(), 2 * kSampleRate));
    double power = kSilentPower;
    for (double sample : latest) power += sample * sample / static_cast<double>(latest.size());
    return AsText(10 * std::log10(power));
});

/// What a reload played on its way to the menu and back, such as the pause screen's sound or the loops of a
/// scene started again, is not the script's.
const Probe kPlayed("played", [](Player& player, Words& words) {
    const std::string& name = words.Text();
    const auto* clip = FindAsset<AudioClip>(name);
    if (!clip) Fail("there is no sound '{}'", name);
    return AsText(Use<Audio>().TimesPlayed(*clip) - player.playedInReloads[clip]);
});

/// How many sources sound a clip now, as a listener counts them: a loop that a scene's start or a place's
/// waking starts again is still one.
const Probe kSounding("sounding", [](Player&, Words& words) {
    const std::string& name = words.Text();
    const auto* clip = FindAsset<AudioClip>(name);
    if (!clip) Fail("there is no sound '{}'", name);
    return AsText(int(std::ranges::count_if(FindAll<AudioSource>(), [&](const AudioSource* source) {
        return source->IsLive() && source->Clip() == clip && source->IsPlaying();
    })));
});

const Probe kPlaying("playing", [](Player&, Words& words) {
    const SceneObject& object = words.Object();
    if (!object.Get<AudioSource>()) Fail("'{}' has no audio source", object.Name());
    return AsText(object.Get<AudioSource>()->IsPlaying());
});

}  // namespace
}  // namespace hm::autoplay
