/*
 * Keeps a list of voices, each a clip under way, and moves their positions on in real time whether
 * or not a mixer is connected. Once a frame Step advances the voices, removes those that ran out,
 * glides the channels towards the target snapshot and submits what can be heard. Place turns a
 * voice's style and position into levels for each ear, and SamplesOf reads the files on first
 * need. AudioSource starts and stops its voices through the private methods, and AudioListener
 * keeps `listeners`.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Time.h"

namespace hm {
namespace {

// Only reserves memory; more voices than this may play.
constexpr size_t kTypicalVoices = 256;
constexpr float kInaudible = 0.001f;
/// A clip fades out below this pitch: standing still on one sample, it would push the speaker aside.
constexpr float kStillPitch = 0.05f;
/// Even from straight beside the listener a little reaches the far ear.
constexpr float kWidestPan = 0.92f;
/// Sounds nearer than this, in metres, move towards the middle rather than flip from ear to ear.
constexpr float kHeadRoom = 0.8f;
constexpr float kBrightnessBehind = 0.55f;

// With a near range of 2.5 and a range of 30, 15 m gives 2.5 / 15 * (1 - 0.25), or 0.125. Both
// ranges must be above 0.
float FallOff(const SoundStyle& style, float metres) {
    const float shareOfRange = std::min(metres / style.range, 1.0f);
    return style.nearRange / std::max(metres, style.nearRange) * (1 - shareOfRange * shareOfRange);
}

}  // namespace

// A source is itself a style, so changes to its volume or pitch reach voices that are already
// playing.
const SoundStyle& Audio::Voice::Style() const {
    return source ? *source : ownStyle;
}

Audio::Audio() {
    voices.reserve(kTypicalVoices);
    audible.reserve(kTypicalVoices);
    Engine::Current().AddStep(Phase::Sound, [this] { Step(); });
}

Audio::~Audio() {
    // The mixer is shared and may live on; an empty list makes it drop what it plays.
    if (mixer) mixer->Submit({});
}

void Audio::Connect(std::shared_ptr<Mixer> output, std::filesystem::path folder) {
    mixer = std::move(output);
    soundFolder = std::move(folder);
}

void Audio::PlayAt(const AudioClip* clip, Vec3 position, SoundStyle style) {
    if (!clip) return;
    Voice& voice = Start(*clip);
    voice.ownStyle = style;
    voice.ownPosition = position;
}

void Audio::PlayInterface(const AudioClip* clip, float volume) {
    PlayAt(clip, Vec3(0),
           {.volume = volume, .ignoresPause = true, .channel = AudioChannel::Interface, .positional = false});
}

void Audio::BlendTo(const AudioSnapshot* snapshot, float seconds) {
    if (!snapshot) return;
    target = snapshot;
    blendSecondsLeft = seconds;
}

int Audio::TimesPlayed(const AudioClip& clip) const {
    const auto state = clips.find(&clip);
    return state == clips.end() ? 0 : state->second.timesPlayed;
}

std::map<const AudioClip*, int> Audio::TimesPlayed() const {
    std::map<const AudioClip*, int> times;
    for (const auto& [clip, state] : clips) times[clip] = state.timesPlayed;
    return times;
}

// Takes rotate: with three, successive starts use 0, 1, 2 and 0 again, so a recipe needs at least
// one. The reference holds only until `voices` next changes. The fresh id is how the mixer tells a
// new voice from one it already plays.
Audio::Voice& Audio::Start(const AudioClip& clip) {
    const int take = clips[&clip].timesPlayed++ % clip.Recipe().takes;
    return voices.emplace_back(Voice{.id = ++lastVoiceId, .clip = &clip, .take = take});
}

const Audio::Voice* Audio::ClipVoiceOf(const AudioSource& source) const {
    const auto voice = std::ranges::find_if(
        voices, [&](const Voice& each) { return each.source == &source && !each.isOneShot; });
    return voice == voices.end() ? nullptr : &*voice;
}

bool Audio::HasVoiceOf(const AudioSource& source) const {
    return std::ranges::find(voices, &source, &Voice::source) != voices.end();
}

void Audio::StopClipOf(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source && !voice.isOneShot; });
}

void Audio::StopAllOf(const AudioSource& source) {
    std::erase_if(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::Step() {
    const float seconds = Time::RealDelta();
    for (Voice& voice : voices) {
        // A voice that ran out is marked by a null clip and erased after the loop, so Submit finds
        // a clip in each.
        if (!std::exchange(voice.isNew, false) && !Advance(voice, seconds)) voice.clip = nullptr;
    }
    std::erase_if(voices, [](const Voice& voice) { return !voice.clip; });

    if (target) {
        // Dividing by the time left keeps the glide even: from 1 to 0 over 1 s in steps of 0.25 s,
        // the shares 1/4 and 1/3 give 0.75 and 0.5.
        const float share = seconds < blendSecondsLeft ? seconds / blendSecondsLeft : 1;
        blendSecondsLeft = std::max(blendSecondsLeft - seconds, 0.0f);
        for (size_t i = 0; i < channels.size(); ++i) {
            channels[i].volume = mix(channels[i].volume, target->channels[i].volume, share);
            channels[i].brightness = mix(channels[i].brightness, target->channels[i].brightness, share);
        }
    }
    if (mixer) Submit();
}

bool Audio::Advance(Voice& voice, float seconds) const {
    const SoundStyle& style = voice.Style();
    if (paused && !style.ignoresPause) return true;
    const double length = voice.clip->Length();
    voice.seconds += seconds * style.pitch;
    if (voice.isOneShot || !style.loop) return voice.seconds >= 0 && !Time::Reached(voice.seconds, length);
    // The floor wraps both ways: in a clip of 2 s, 2.5 becomes 0.5 and, running backwards, -0.5
    // becomes 1.5.
    voice.seconds -= std::floor(voice.seconds / length) * length;
    return true;
}

void Audio::Submit() {
    audible.clear();
    for (const Voice& voice : voices) {
        const SoundStyle& style = voice.Style();
        // A voice skipped here keeps its place in `voices`, and a muted one also keeps advancing,
        // so it comes back where it would have been.
        if (style.muted || (paused && !style.ignoresPause)) continue;
        MixerVoice placed = Place(voice);
        if (placed.left + placed.right < kInaudible) continue;
        // Asked for only after the check of loudness, so a clip's files are not read before it can
        // be heard.
        placed.samples = SamplesOf(voice);
        audible.push_back(std::move(placed));
    }
    // Brings the loudest voices to the front without sorting them. Without this check the resize
    // would pad a shorter list with blank voices.
    if (audible.size() > Mixer::kMostVoices) {
        std::ranges::nth_element(audible, audible.begin() + Mixer::kMostVoices, std::greater(),
                                 [](const MixerVoice& voice) { return voice.left + voice.right; });
        audible.resize(Mixer::kMostVoices);
    }
    mixer->Submit(audible);
}

MixerVoice Audio::Place(const Voice& voice) const {
    const SoundStyle& style = voice.Style();
    const ChannelMix& channel = channels[static_cast<size_t>(style.channel)];
    float gain = listenerVolume * channel.volume * style.volume * voice.share *
                 std::min(std::abs(style.pitch) / kStillPitch, 1.0f);
    float brightness = std::min(channel.brightness, 1.0f);
    float pan = 0;
    if (style.positional) {
        Vec3 offset = voice.source ? voice.source->Object().Position() : voice.ownPosition;
        // Without a listener the offset stays in world space, as if heard from the origin.
        if (!listeners.empty()) {
            offset = inverse(listeners.back()->Rotation()) * (offset - listeners.back()->Position());
        }
        const Vec3 direction = offset / std::max(length(offset), kHeadRoom);
        gain *= FallOff(style, length(offset));
        pan = kWidestPan * direction.x;
        brightness *= mix(1.0f, kBrightnessBehind, Clamp01(-direction.z));
    }
    // Only the far ear gets quieter: at a pan of 0.92 the left gain falls to the root of 0.08,
    // about 0.28, while the right stays at 1.
    return {.id = voice.id,
            .seconds = static_cast<float>(voice.seconds),
            .pitch = style.pitch,
            .left = gain * std::sqrt(std::min(1 - pan, 1.0f)),
            .right = gain * std::sqrt(std::min(1 + pan, 1.0f)),
            .brightness = brightness,
            .loop = style.loop && !voice.isOneShot};
}

const std::shared_ptr<const Samples>& Audio::SamplesOf(const Voice& voice) {
    auto& takes = clips[voice.clip].takes;
    // Reads all takes of the clip at once. A failed one is stored as null, which keeps the indices
    // right and means one warning rather than one each frame.
    for (int take = static_cast<int>(takes.size()); take < voice.clip->Recipe().takes; ++take) {
        const std::filesystem::path file = soundFolder / voice.clip->FileName(take);
        std::optional<Samples> samples = ReadWav(file);
        if (!samples) log::Warning("The sound {} is missing or damaged; it stays silent", file.string());
        takes.push_back(samples ? std::make_shared<const Samples>(std::move(*samples)) : nullptr);
    }
    return takes[voice.take];
}

}  // namespace hm
