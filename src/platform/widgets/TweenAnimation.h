#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"
#include "platform/tween/Tween.h"

namespace hm {

/// A tween of its own object, set in data, that plays forwards and backwards. It suits any object, on a
/// canvas or not.
class TweenAnimation final : public Component {
public:
    /// The pose is the local one. `Alpha` is that of the object's canvas group, image or text.
    enum class Property { Position, Rotation, Scale, Alpha };

    static void Describe(Type<TweenAnimation>& type);

    /// Both go on from where the animation stands.
    void PlayForward();
    void PlayBackwards();
    void Restart();
    /// Stops where it is.
    void Kill() { running.Kill(); }
    float Duration() const { return duration; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Kill(); }

private:
    Tween RunTo(float end);
    void SetProgress(float value);
    Vec3 Current() const;
    float* Alpha() const;

    Property property = Property::Scale;
    /// An end that is left out is the value that the object has when it is created.
    std::optional<Vec3> from;
    std::optional<Vec3> to;
    float duration = 0.3f;
    float delay = 0;  ///< Before playing forwards from the start.
    Easing ease = Easing::OutQuad;
    int loops = 1;  ///< -1 is endless.
    LoopMode loopMode = LoopMode::Restart;
    bool realTime = false;
    bool autoplay = true;  ///< Restarts each time it is enabled.
    SceneEvent onComplete;
    SceneEvent onRewound;  ///< Playing backwards has reached the start.

    float progress = 0;
    Tween running;
};

}  // namespace hm
