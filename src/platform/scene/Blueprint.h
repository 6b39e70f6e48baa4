#pragma once

#include <optional>

#include "platform/content/Reader.h"
#include "platform/math/Math.h"

namespace hm {

struct ComponentType;

/// An object as data describes it, with its templates and overrides worked in.
struct Blueprint {
    struct Part {
        const ComponentType* type;
        std::string key;  ///< The type's name, with "#2" and the like for further components of one type.
        Node fields;
        bool enabled = true;
    };

    /// Works out the object that `node` describes.
    static Blueprint From(Reader& reader, const Node& node);

    std::string name;
    std::string tag;
    std::optional<int> layer;  ///< Without one, the parent's.
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

}  // namespace hm
