/*
 * Turns calls on a source into voices of the audio service, which hold a pointer back to it and
 * read its style as they play. At most one voice plays the source's own clip, while one-shots pile
 * up beside it. `startSeconds` keeps a position set in advance until the next Play uses it up.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/Type.h"

namespace hm {
namespace {

constexpr float kFastestPitch = 4;

}  // namespace

HM_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("autoplay", &AudioSource::autoplay)
        .Field("volume", &AudioSource::volume, NotNegative)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("muted", &AudioSource::muted)
        .Field("ignoresPause", &AudioSource::ignoresPause)
        .Field("channel", &AudioSource::channel)
        .Field("positional", &AudioSource::positional)
        .Field("nearRange", &AudioSource::nearRange, Positive)
        .Field("range", &AudioSource::range, Positive)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOnce", &AudioSource::PlayWhole)
        .Operation("SetClip", &AudioSource::SetClip)
        .Operation("SetVolume", &AudioSource::SetVolume)
        .Operation("SetPitch", &AudioSource::SetPitch)
        .Operation("SetMuted", &AudioSource::SetMuted);
}

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    Audio& audio = Use<Audio>();
    // A second Play in the same frame, such as one right after autoplay, changes nothing, so the
    // start is not counted twice. A position that was just set does start the clip anew.
    if (const Audio::Voice* earlier = audio.ClipVoiceOf(*this);
        earlier && earlier->isNew && startSeconds == 0) {
        return;
    }
    audio.StopClipOf(*this);
    Audio::Voice& voice = audio.Start(*clip);
    voice.source = this;
    voice.isOneShot = false;
    // Running backwards, a clip without a set position starts at its end; from 0 it would run out
    // at once.
    voice.seconds = startSeconds == 0 && pitch < 0 ? clip->Length() : startSeconds;
    startSeconds = 0;
}

void AudioSource::Stop() {
    Use<Audio>().StopAllOf(*this);
}

void AudioSource::PlayOnce(const AudioClip* oneShot, float share) {
    if (!oneShot || !IsLive()) return;
    Audio::Voice& voice = Use<Audio>().Start(*oneShot);
    // `isOneShot` keeps its default of true, so this voice does not loop even if the source does.
    voice.source = this;
    voice.share = share;
}

bool AudioSource::IsPlaying() const {
    return Use<Audio>().HasVoiceOf(*this);
}

void AudioSource::SetClip(const AudioClip* newClip) {
    if (newClip == clip) return;
    clip = newClip;
    // The position was meant for the old clip. One-shots play on, and the new clip waits for Play.
    startSeconds = 0;
    Use<Audio>().StopClipOf(*this);
}

float AudioSource::PlaybackTime() const {
    const Audio::Voice* voice = Use<Audio>().ClipVoiceOf(*this);
    return voice ? static_cast<float>(voice->seconds) : startSeconds;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (!clip) return;
    startSeconds = clamp(seconds, 0.0f, clip->Length());
    // Restarts only a clip that is under way; otherwise the position waits for the next Play.
    if (Use<Audio>().ClipVoiceOf(*this)) Play();
}

void AudioSource::SetPitch(float value) {
    pitch = clamp(value, -kFastestPitch, kFastestPitch);
}

void AudioSource::OnEnable() {
    if (autoplay) Play();
}

// Each step goes through SetVolume, so the volume stays within 0 and 1 whatever `to` is.
Tween tween::Volume(AudioSource& source, float to, float seconds) {
    return Value(
        source, "volume", [&source] { return source.Volume(); },
        [&source](float volume) { source.SetVolume(volume); }, to, seconds);
}

Tween tween::Pitch(AudioSource& source, float to, float seconds) {
    return Value(
        source, "pitch", [&source] { return source.Pitch(); },
        [&source](float pitch) { source.SetPitch(pitch); }, to, seconds);
}

}  // namespace hm
