#pragma once

#include "platform/geometry/Scenery.h"
#include "platform/math/Color.h"
#include "platform/render/Drawable.h"

namespace hm {

/// A soft ball of light that lights nothing, such as the shimmer of a pickup. All of them share one draw
/// call.
class Glow final : public Drawable, public Scenery {
public:
    static void Describe(Type<Glow>& type);

    void Submit(FramePlanner& planner) override;

    Color color{1, 0.85f, 0.55f, 0.6f};
    float size = 0.6f;  ///< Its width, in metres.

private:
    Vec3 offset{0};
    float pulse = 0;  ///< The share by which it slowly dims and returns.
};

}  // namespace hm
