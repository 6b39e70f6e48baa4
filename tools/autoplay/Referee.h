#pragma once

#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace hm {
class SceneObject;
}

namespace hm::autoplay {

/// Watches a scripted fighter from outside, knowing the whole scene, and finds the fouls of one that plays
/// with more than a person's senses and hands: a shot at a snowman that the player could not have seen, heard
/// or felt long enough before, and an aim that never misses. It judges by its own account of a person's
/// limits, kept apart from the fighter's, so that a fighter whose limits were loosened is caught.
class Referee {
public:
    Referee();

    /// Looks at the frame just run, `frame` seconds long; a foul, or empty.
    std::string Watch(bool verbose, float frame);
    /// Judges the aims of all the shots so far; a foul, or empty.
    std::string Close(bool verbose) const;

private:
    struct Known {
        Ref<SceneObject> enemy;
        double first = 0;  ///< Since when it could be known, since it last went out of mind.
        double last = 0;   ///< When it could last be known.
        double feltUntil = -1;
        Vec3 stood{0};  ///< Where it was last aimed at while it stood.
        /// Where it was to be aimed at in the last moments, as a hand that aims at where it saw it.
        std::vector<Vec3> trail;
    };
    struct Shot {
        double at = 0;
        Vec3 eye{0};
        Vec3 look{0};
    };

    Known* Find(const SceneObject& enemy);
    std::string Judge(const Shot& shot, bool verbose);

    Lifetime listening;
    std::vector<Known> known;
    std::vector<Shot> shots;
    /// Misses of the judged shots, in metres across the line of sight as if the snowman were 7 m away.
    std::vector<float> misses;
    float lastHealth = -1;
    float lastShield = -1;
};

}  // namespace hm::autoplay
