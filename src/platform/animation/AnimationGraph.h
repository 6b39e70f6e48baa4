#pragma once

#include "platform/animation/AnimationClip.h"

namespace hm {

/// The states of an `Animator`, and the parameters by which it passes between them.
class AnimationGraph final : public Asset {
public:
    /// One property of one object, which some clip of the graph moves.
    struct Channel {
        std::string object;
        AnimationClip::Property property;

        bool operator==(const Channel&) const = default;
    };
    struct Pose {
        static void Describe(Fields<Pose>& fields);

        float at = 0;  ///< The value of the state's parameter at which this clip plays alone.
        const AnimationClip* clip = nullptr;
        std::vector<int> channels;  ///< For each track of the clip.
    };
    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1;
        Node blendBy;
        std::vector<Pose> blend;  ///< Ordered by `at`. It also holds `clip`, and is empty for the rest pose.
        int parameter = -1;
    };
    struct Condition {
        int parameter = 0;
        bool above = true;
        float threshold = 0;
    };
    struct Transition {
        static void Describe(Fields<Transition>& fields);

        Node from, to, when;
        bool atEnd = false;  ///< It waits until the state has played through once.
        float fade = 0.15f;
        std::vector<int> sources;  ///< Empty for every state but the target.
        int target = 0;
        std::vector<Condition> conditions;
    };

    static void Describe(Fields<AnimationGraph>& fields);
    void OnRead(Reader& reader, const Node& node);

    /// -1 for a name that the graph does not have.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    bool IsTrigger(int parameter) const { return parameter >= std::ssize(parameters) - std::ssize(triggers); }

    std::vector<std::string> parameters;  ///< The triggers come last.
    std::vector<State> states;            ///< An animator begins in the first.
    std::vector<Transition> transitions;
    std::vector<Channel> channels;

private:
    void Link(Reader& reader, const Node& node, State& state);
    void Link(Reader& reader, Transition& transition) const;
    Condition ReadCondition(Reader& reader, const Node& node) const;
    int ReadParameter(Reader& reader, const Node& node, std::string_view name) const;
    int ReadState(Reader& reader, const Node& node) const;

    std::vector<std::string> triggers;
};

}  // namespace hm
