#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/Component.h"

namespace hm {

/// Gives the components of a kit a step in a phase for which `Component` has none:
///
///     Use<PhaseList<Animator, Phase::Animation, &Animator::Animate>>().Join(*this);  // in OnEnable
template <class T, Phase When, void (T::*Step)()>
class PhaseList {
public:
    PhaseList() {
        Engine::Current().AddStep(When, [this] {
            std::erase(members, nullptr);
            // By position: a step may enable further members.
            for (size_t i = 0; i < members.size(); ++i) {
                if (T* member = members[i]) (member->*Step)();
            }
        });
    }

    /// The component stays until it is next disabled.
    void Join(T& component) { members.emplace_back(&component, component.WhileEnabled()); }

private:
    std::vector<Ref<T>> members;
};

}  // namespace hm
