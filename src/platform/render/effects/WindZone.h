#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace hm {

/// The scene's wind, which blows along its object's forward axis and carries particles and cloth.
class WindZone final : public Component {
public:
    static void Describe(Type<WindZone>& type);

    /// Of the zone enabled last, in metres a second; zero when there is none.
    static Vec3 CurrentVelocity();
    static Vec3 CurrentDirection();

    void OnEnable() override;
    void OnFrame() override;

    float mainStrength = 2;  ///< 2 is a breeze and 10 a gust. The air takes a moment to follow a change.

private:
    float feltStrength = 0;
};

}  // namespace hm
