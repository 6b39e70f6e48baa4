#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hm {

class TweenAnimation;

/// Plays all tween animations of a panel together.
class MenuAnimation final : public Component {
public:
    static void Describe(Type<MenuAnimation>& type);

    void PlayForward();
    void PlayBackwards();

    void OnCreate() override;

private:
    void Play(void (TweenAnimation::*direction)());

    std::vector<Ref<TweenAnimation>> tweenAnimations;
};

}  // namespace hm
