#pragma once

#include "platform/scene/SceneObject.h"

namespace hm {

class TemplateAsset;

/// An object template that the game makes instances of; in data, its name. It may be unset, and then makes
/// nothing.
class Template {
public:
    Template() = default;
    /// Unset when there is none of that name.
    static Template Find(std::string_view name);

    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const Template&) const = default;
    /// Empty when unset.
    std::string_view Name() const;

    /// A dormant instance whose components show what the template sets; null when unset.
    const SceneObject* Prototype() const;
    template <class T>
    const T* Get() const {
        return asset ? Prototype()->Get<T>() : nullptr;
    }

    /// Makes an instance in the template's own local pose. It is created and enabled before this returns.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a world pose.
    SceneObject* Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    friend void ReadValue(Reader& reader, const Node& node, Template& value);

private:
    std::unique_ptr<SceneObject> Build() const;

    const TemplateAsset* asset = nullptr;
};

}  // namespace hm
