#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/World.h"

namespace hm {

/// How a test names what it looks at in the loaded scenes.
struct SceneLookup {
    /// The object at `path` (see `SceneObject::FindChild`), active or not; it must exist.
    static SceneObject& Object(std::string_view path) {
        SceneObject* object = Use<World>().FindObject(path);
        if (!object) throw std::runtime_error("there is no object " + std::string(path));
        return *object;
    }

    /// The component of that object; it must exist.
    template <class T>
    static T& Get(std::string_view path) {
        T* component = Object(path).Get<T>();
        if (!component) throw std::runtime_error(std::string(path) + " lacks the component");
        return *component;
    }
};

}  // namespace hm
