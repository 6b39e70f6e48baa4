#pragma once

#include "platform/content/Asset.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Sprite.h"

namespace hm {

/// A drawing of the ground seen from above, north up (`chart Town:`).
class RadarChart final : public Asset {
public:
    static void Describe(Fields<RadarChart>& fields);

    /// The ground that the drawing covers, as x and z.
    Rect Area() const { return Rect::Around(center, Vec2(width)); }

    Sprite drawing;

private:
    Vec2 center{0};
    float width = 200;  ///< Metres each way.
};

}  // namespace hm
