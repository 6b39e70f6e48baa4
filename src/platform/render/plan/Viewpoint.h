#pragma once

#include "platform/render/plan/Frustum.h"

namespace hm {

/// What a camera sees at one moment.
struct Viewpoint {
    Vec3 eye{0};
    Quat rotation = kNoRotation;
    Mat4 worldToClip{1};
    Frustum frustum;
    float fogEnd = 0;  ///< Nothing fogged can be seen further away than this.

    float DistanceTo(const Bounds& box) const { return distance(box.Closest(eye), eye); }
    bool Sees(const Bounds& box) const { return frustum.Touches(box) && DistanceTo(box) < fogEnd; }
};

}  // namespace hm
