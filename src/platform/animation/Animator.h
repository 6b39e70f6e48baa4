#pragma once

#include <map>

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

class AnimationClip;
class AnimationGraph;
class Node;

/// Plays the states of a graph on its object and those below, in game time. Disabled, it leaves them as they
/// are and forgets its state and parameters.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);
    void OnRead(Reader& reader, const Node& node);

    /// Enters a state at its beginning, at once or fading over `fade` seconds.
    void Play(std::string_view state, float fade = 0);
    std::string_view CurrentState() const;

    /// A parameter that the graph does not have is ignored, so code can serve graphs of every kind.
    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool on) { SetFloat(parameter, on ? 1 : 0); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Channel {
        Ref<SceneObject> object;
        Vec3 rest{0};
        Vec3 offset{0};
        Vec3 fadeFrom{0};
    };
    struct Playback;

    void PlayNow(const std::string& state) { Play(state); }
    void Trigger(const std::string& parameter) { SetTrigger(parameter); }
    void Animate();
    void Enter(int newState, float fade);
    void FollowTransitions();
    Playback CurrentClips() const;
    void ApplyPose(const Playback& playback);
    void RaiseEvents(const AnimationClip& clip, double from, double to);

    const AnimationGraph* graph = nullptr;
    /// What the clips' events call. Each one whose name begins with "OnAnimator" is also raised on the bus.
    std::map<std::string, SceneEvent, std::less<>> events;

    std::vector<Channel> channels;
    std::vector<float> values;
    int state = 0;
    int entries = 0;      ///< Counts changes of state, so that one made by an event is noticed.
    double progress = 0;  ///< Passes through the state's clip.
    float fadeSeconds = 0;
    float fadeElapsed = 0;
    bool settled = false;  ///< The pose will not change before the state does.
};

}  // namespace hm
