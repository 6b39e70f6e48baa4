#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"

namespace hm {

/// How a radar marks the objects that carry one tag.
struct BlipCategory {
    static void Describe(Fields<BlipCategory>& fields) {
        fields.Field("tag", &BlipCategory::tag)
            .Field("sprite", &BlipCategory::sprite)
            .Field("color", &BlipCategory::color)
            .Field("size", &BlipCategory::size, Positive)
            .Field("shown", &BlipCategory::shown);
    }

    std::string tag;
    Sprite sprite;
    Color color;
    float size = 32;  ///< In canvas units.
    bool shown = true;

    std::vector<Ref<SceneObject>> tracked;  ///< As of the latest scan, active or not.
};

}  // namespace hm
