#pragma once

#include "platform/content/Fields.h"

namespace hm {

/// When a step of an ability happens: after a time, or only at an event of the character's animation.
struct AnimationEventTrigger {
    static void Describe(Fields<AnimationEventTrigger>& fields) {
        fields.Field("waitForAnimationEvent", &AnimationEventTrigger::waitForAnimationEvent)
            .Field("duration", &AnimationEventTrigger::duration, NotNegative);
    }

    bool waitForAnimationEvent = false;
    float duration = 0.2f;
};

}  // namespace hm
