/*
 * Reads an animator's graph and replaces the names in it by indexes. The fields are first taken as
 * written, with references to states and parameters held as raw nodes; OnRead then joins the
 * triggers to the parameters and links each state and transition. Linking also gathers in channels
 * the properties that the clips move, so that poses of different clips can refer to the same
 * channel by number.
 */
#include "platform/animation/AnimationGraph.h"

#include <fmt/core.h>

#include <algorithm>

namespace hm {
namespace {

/// A switch is a parameter that is 0 or 1.
constexpr float kSwitchThreshold = 0.5f;

/// The items of a list; a single value counts as a list of one.
std::span<const Node> OneOrMany(const Node& node) {
    // An absent value yields no items, and so a transition without 'from' gets no sources. For a
    // single value the span points at the caller's node, which has to outlive it.
    return node.IsList() || node.IsNull() ? node.Items() : std::span(&node, 1);
}

}  // namespace

void AnimationGraph::Pose::Describe(Fields<Pose>& fields) {
    fields.Field("at", &Pose::at).Field("clip", &Pose::clip);
}

void AnimationGraph::State::Describe(Fields<State>& fields) {
    fields.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("speed", &State::speed, Positive)
        .Field("blendBy", &State::blendBy)
        .Field("blend", &State::blend);
}

// The names in from, to and when stay unresolved here, because a transition may be read before the
// states and parameters it refers to.
void AnimationGraph::Transition::Describe(Fields<Transition>& fields) {
    fields.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("atEnd", &Transition::atEnd)
        .Field("fade", &Transition::fade, NotNegative);
}

void AnimationGraph::Describe(Fields<AnimationGraph>& fields) {
    fields.Field("parameters", &AnimationGraph::parameters)
        .Field("triggers", &AnimationGraph::triggers)
        .Field("states", &AnimationGraph::states)
        .Field("transitions", &AnimationGraph::transitions);
}
HM_ASSET(AnimationGraph, "animator");

void AnimationGraph::OnRead(Reader& reader, const Node& node) {
    // Has to come before the linking, which looks triggers up in the joined list. IsTrigger relies
    // on their place at the end: with 3 parameters and 2 triggers, indexes 3 and 4 are the
    // triggers.
    parameters.insert(parameters.end(), triggers.begin(), triggers.end());
    if (states.empty()) reader.Error(node, "an animator needs a state");
    for (State& state : states) Link(reader, node, state);
    for (Transition& transition : transitions) {
        if (transition.to.IsNull()) reader.Error(node["transitions"], "a transition needs 'to'");
        Link(reader, transition);
    }
}

int AnimationGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

int AnimationGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Resolves the state's parameter, then makes one ordered list of poses out of clip and blend and
// numbers their tracks.
void AnimationGraph::Link(Reader& reader, const Node& node, State& state) {
    if (!state.blendBy.IsNull()) {
        state.parameter = ReadParameter(reader, state.blendBy, state.blendBy.Text());
    } else if (!state.blend.empty()) {
        reader.Error(node["states"], fmt::format("the blend of '{}' needs 'blendBy'", state.name));
    }
    // The state's own clip becomes the pose at 0. With blend poses at 2 and 1, the sorted list
    // runs 0, 1, 2.
    if (state.clip) state.blend.push_back({0, state.clip, {}});
    // Poses without a clip must go before the loop below, which reads the tracks of each.
    std::erase_if(state.blend, [](const Pose& pose) { return !pose.clip; });
    std::ranges::stable_sort(state.blend, {}, &Pose::at);
    for (Pose& pose : state.blend) {
        for (const AnimationClip::Track& track : pose.clip->tracks) {
            const Channel channel{track.object, track.property};
            // A channel is added once for the whole graph. If one clip moves the position and
            // rotation of an object, these are channels 0 and 1, and a later clip that moves just
            // its rotation gets the list {1}.
            if (std::ranges::count(channels, channel) == 0) channels.push_back(channel);
            pose.channels.push_back(
                static_cast<int>(std::ranges::find(channels, channel) - channels.begin()));
        }
    }
}

void AnimationGraph::Link(Reader& reader, Transition& transition) const {
    const Reader::InField inField(reader, "transitions");
    for (const Node& source : OneOrMany(transition.from))
        transition.sources.push_back(ReadState(reader, source));
    if (!transition.to.IsNull()) transition.target = ReadState(reader, transition.to);
    for (const Node& condition : OneOrMany(transition.when))
        transition.conditions.push_back(ReadCondition(reader, condition));
}

// Understands three forms: a bare name holds above 0.5, 'not' with a name holds below 0.5, and a
// comparison brings its own threshold.
AnimationGraph::Condition AnimationGraph::ReadCondition(Reader& reader, const Node& node) const {
    constexpr std::string_view kNot = "not ";
    const std::string_view text = node.Text();
    if (text.starts_with(kNot))
        return {ReadParameter(reader, node, text.substr(kNot.size())), false, kSwitchThreshold};
    const size_t sign = text.find_first_of("<>");
    if (sign == std::string_view::npos) return {ReadParameter(reader, node, text), true, kSwitchThreshold};

    // One character on each side of the sign is skipped as a space. In 'Speed > 1' the sign is at
    // 6, so the name is the first 5 characters and the number starts at 8; the check keeps both
    // parts from being empty.
    if (!reader.Expect(sign > 1 && sign + 2 < text.size(), node, "a comparison such as 'Speed > 1'"))
        return {};
    Condition condition{ReadParameter(reader, node, text.substr(0, sign - 1)), text[sign] == '>'};
    ReadValue(reader, Node::Scalar(node.Where(), std::string(text.substr(sign + 2))), condition.threshold);
    return condition;
}

// An unknown name is reported and gives -1.
int AnimationGraph::ReadParameter(Reader& reader, const Node& node, std::string_view name) const {
    const int index = FindParameter(name);
    if (index < 0) reader.Error(node, fmt::format("'{}' is neither a parameter nor a trigger", name));
    return index;
}

int AnimationGraph::ReadState(Reader& reader, const Node& node) const {
    const int index = FindState(node.Text());
    if (index < 0) reader.Error(node, fmt::format("there is no state '{}'", node.Text()));
    // An unknown state is reported too, but gives 0, the index of the first state, in place of -1.
    return std::max(index, 0);
}

}  // namespace hm
