/*
 * Moves the objects named by a graph's channels: each frame Animate follows transitions, advances
 * the current state in game time, writes the blended pose and raises the events passed on the way.
 * `channels` runs parallel to the graph's channels, and `values` to its parameters; OnRead has to
 * fill both before OnCreate notes the rest pose, to which every offset is relative. Play,
 * transitions and disabling all change the state through Enter.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/animation/AnimationGraph.h"
#include "platform/core/Time.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

using Property = AnimationClip::Property;

constexpr std::string_view kBusEventPrefix = "OnAnimator";

// The offset that leaves the rest pose as it is: 1 for scale, which ApplyPose multiplies, and 0
// for position and rotation, which it adds.
Vec3 Neutral(Property property) {
    return Vec3(property == Property::scale ? 1 : 0);
}

}  // namespace

/// The two clips between which a state now blends; both null for the rest pose.
struct Animator::Playback {
    const AnimationGraph::Pose* low = nullptr;
    const AnimationGraph::Pose* high = nullptr;
    float share = 0;  ///< Of `high`.
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("graph", &Animator::graph)
        .Field("events", &Animator::events)
        .Operation("Play", &Animator::PlayNow)
        .Operation("SetTrigger", &Animator::Trigger);
}
HM_COMPONENT(Animator);

void Animator::OnRead(Reader& reader, const Node& node) {
    if (!graph) return;
    values.resize(graph->parameters.size());
    for (const AnimationGraph::Channel& channel : graph->channels) {
        SceneObject* object = channel.object == "." ? &Object() : Object().FindChild(channel.object);
        if (!object)
            reader.Error(node["graph"], fmt::format("a clip moves '{}', which is not below '{}'",
                                                    channel.object, Object().Name()));
        // Added even without an object, so that indices still match the graph's channels; later
        // steps skip the null.
        channels.push_back({.object = object, .offset = Neutral(channel.property)});
    }
}

void Animator::Play(std::string_view name, float fade) {
    const int index = graph ? graph->FindState(name) : -1;
    if (index < 0) return log::Error("{} has no animation state '{}'", Object().Path(), name);
    Enter(index, fade);
}

std::string_view Animator::CurrentState() const {
    return graph ? graph->states[state].name : std::string_view();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (const int index = graph ? graph->FindParameter(parameter) : -1; index >= 0) values[index] = value;
}

void Animator::OnCreate() {
    for (size_t i = 0; i < channels.size(); ++i) {
        const SceneObject* object = channels[i].object;
        if (!object) continue;
        switch (graph->channels[i].property) {
            case Property::position: channels[i].rest = object->LocalPosition(); break;
            case Property::rotation: channels[i].rest = object->LocalEuler(); break;
            case Property::scale: channels[i].rest = object->LocalScale(); break;
        }
    }
}

void Animator::OnEnable() {
    if (graph && !graph->states.empty())
        Use<PhaseList<Animator, Phase::Animation, &Animator::Animate>>().Join(*this);
}

void Animator::OnDisable() {
    std::ranges::fill(values, 0.0f);
    // Counts as a change of state, so an event that disables the animator also ends RaiseEvents.
    Enter(0, 0);
}

void Animator::Animate() {
    const float seconds = Time::Delta();
    if (seconds == 0) return;
    // Comes before the check of `settled`, since a state at rest must still be able to leave.
    FollowTransitions();
    if (settled) return;

    const Playback playback = CurrentClips();
    const double before = progress;
    const AnimationClip* leading = nullptr;
    if (playback.low) {
        leading = (playback.share < 0.5f ? playback.low : playback.high)->clip;
        // Progress counts passes, not seconds: with clips of 1 s and 2 s at share 0.5 a pass takes
        // 1.5 s, so 0.3 s at speed 1 adds 0.2.
        progress += seconds * graph->states[state].speed /
                    mix(playback.low->clip->length, playback.high->clip->length, playback.share);
    } else {
        progress = 1;
    }
    fadeElapsed += seconds;
    // A blend parameter can still change the pose, so such a state does not settle. Progress has
    // to be past 1, not just at it, or an event at the clip's very end would be lost.
    const bool ended = !leading || (!leading->loop && progress > 1 && graph->states[state].parameter < 0);
    settled = ended && fadeElapsed >= fadeSeconds;
    ApplyPose(playback);
    // Comes last because an event may call Enter, whose reset of `progress` and `settled` must
    // stand.
    if (leading) RaiseEvents(*leading, before, progress);
}

void Animator::Enter(int newState, float fade) {
    state = newState;
    ++entries;
    progress = 0;
    fadeSeconds = fade;
    fadeElapsed = 0;
    settled = false;
    // ApplyPose leaves the faded result in `offset`, so a fade that interrupts another starts from
    // the pose last shown.
    for (Channel& channel : channels) channel.fadeFrom = channel.offset;
}

void Animator::FollowTransitions() {
    const auto holds = [&](const AnimationGraph::Condition& condition) {
        if (condition.parameter < 0) return false;
        const float value = values[condition.parameter];
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    for (const AnimationGraph::Transition& transition : graph->transitions) {
        // Without sources a transition leaves any state but its own target; otherwise it would
        // enter that again each frame while its conditions hold.
        const bool leavesHere = transition.sources.empty()
                                    ? transition.target != state
                                    : std::ranges::count(transition.sources, state) > 0;
        // The first transition that fits wins. A state without clips keeps its progress at 1, so
        // its end comes only with `settled`, when the fade is over.
        if (!leavesHere || (transition.atEnd && progress <= 1 && !settled) ||
            !std::ranges::all_of(transition.conditions, holds))
            continue;
        for (const AnimationGraph::Condition& condition : transition.conditions) {
            if (graph->IsTrigger(condition.parameter)) values[condition.parameter] = 0;
        }
        return Enter(transition.target, transition.fade);
    }
}

Animator::Playback Animator::CurrentClips() const {
    const AnimationGraph::State& current = graph->states[state];
    const auto& blend = current.blend;
    if (blend.empty()) return {};
    const float value = current.parameter < 0 ? 0 : values[current.parameter];
    // Needs the poses sorted by `at`. With poses at 0, 2 and 6, a value of 3 gives 2 as low, 6 as
    // high and a share of 0.25; beyond either end the outermost pose holds alone. `above` lies
    // strictly past the value, so the divisor is not 0.
    const auto above = std::ranges::upper_bound(blend, value, {}, &AnimationGraph::Pose::at);
    if (above == blend.begin()) return {&blend.front(), &blend.front()};
    const auto below = above - 1;
    if (above == blend.end()) return {&*below, &*below};
    return {&*below, &*above, (value - below->at) / (above->at - below->at)};
}

void Animator::ApplyPose(const Playback& playback) {
    for (size_t i = 0; i < channels.size(); ++i) channels[i].offset = Neutral(graph->channels[i].property);
    const auto add = [&](const AnimationGraph::Pose* pose, float weight) {
        if (!pose || weight == 0) return;
        const AnimationClip& clip = *pose->clip;
        const float time =
            clip.length * static_cast<float>(clip.loop ? progress - std::floor(progress) : progress);
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            // Weighs the distance from neutral, so half of a scale of 1.5 gives 1.25, and a
            // channel without a track returns to rest.
            channels[pose->channels[i]].offset +=
                (clip.tracks[i].Sample(time) - Neutral(clip.tracks[i].property)) * weight;
        }
    };
    add(playback.low, 1 - playback.share);
    add(playback.high, playback.share);

    for (size_t i = 0; i < channels.size(); ++i) {
        auto& [object, rest, offset, fadeFrom] = channels[i];
        if (fadeElapsed < fadeSeconds)
            offset = mix(fadeFrom, offset, smoothstep(0.0f, fadeSeconds, fadeElapsed));
        if (!object) continue;
        switch (graph->channels[i].property) {
            case Property::position: object->SetLocalPosition(rest + offset); break;
            case Property::rotation: object->SetLocalEuler(rest + offset); break;
            case Property::scale: object->SetLocalScale(rest * offset); break;
        }
    }
}

void Animator::RaiseEvents(const AnimationClip& clip, double from, double to) {
    const int entry = entries;
    // An event at the very end of the pass before may still be due.
    const double lastPass = clip.loop ? std::floor(to) : 0;
    // An event at the clip's end lies at pass + 1: going from 1.0 to 1.1, the one of pass 0 is due
    // at 1.0, so the search starts a pass early.
    for (double pass = clip.loop ? std::max(std::floor(from) - 1, 0.0) : 0; pass <= lastPass; ++pass) {
        for (const AnimationClip::Cue& cue : clip.events) {
            const double at = pass + cue.time / clip.length;
            // `to` is left out because the next frame starts there; each event is thus raised
            // once.
            if (at < from || at >= to) continue;
            if (const auto calls = events.find(cue.name); calls != events.end()) calls->second.Fire();
            if (cue.name.starts_with(kBusEventPrefix)) Object().Bus(BusEvent<>{cue.name}).Raise();
            // The rest of the cues belong to a state that has been left.
            if (entries != entry) return;
        }
    }
}

}  // namespace hm
