/*
 * Gathers the tween animations under its object once, at creation, and later starts them all in
 * one direction, passed to Play as a member function pointer.
 */
#include "game/core/menu/MenuAnimation.h"

#include "platform/scene/Type.h"
#include "platform/widgets/TweenAnimation.h"

namespace hm {

void MenuAnimation::Describe(Type<MenuAnimation>& type) {
    type.Operation("PlayForward", &MenuAnimation::PlayForward)
        .Operation("PlayBackwards", &MenuAnimation::PlayBackwards);
}
HM_COMPONENT(MenuAnimation);

void MenuAnimation::PlayForward() {
    Play(&TweenAnimation::PlayForward);
}

void MenuAnimation::PlayBackwards() {
    Play(&TweenAnimation::PlayBackwards);
}

void MenuAnimation::OnCreate() {
    for (TweenAnimation* animation : Object().GetAllInChildren<TweenAnimation>()) {
        // Judged only at creation: an animation whose object is inactive then stays out, even if
        // the object is activated later.
        if (animation->Object().IsActive()) tweenAnimations.emplace_back(animation);
    }
}

void MenuAnimation::Play(void (TweenAnimation::*direction)()) {
    for (TweenAnimation* animation : tweenAnimations) {
        if (animation && animation->IsLive()) (animation->*direction)();
    }
}

}  // namespace hm
