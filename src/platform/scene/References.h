#pragma once

#include "platform/content/Values.h"
#include "platform/scene/Component.h"

namespace hm {

/// The object that `node` names, seen from the object being read; null, and reported, when there is none.
/// `.` is the object itself and `..` its parent. A name means the nearest object of that name: below this
/// one, else below its parent, and so on outwards. `A/B` goes on from A to the B below it.
SceneObject* ReadObjectReference(Reader& reader, const Node& node);
void ReportMissingComponent(Reader& reader, const Node& node, const std::type_info& type);

/// A reference to a component is written as the object that carries it.
template <class T>
void ReadValue(Reader& reader, const Node& node, Ref<T>& value) {
    SceneObject* object = ReadObjectReference(reader, node);
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = object;
    } else if (object) {
        T* component = object->Get<T>();
        if (!component) return ReportMissingComponent(reader, node, typeid(T));
        value = Ref<T>(component, *dynamic_cast<const Component*>(component));
    }
}

/// A field check: no other field with this check has the same value in the scene.
void UniqueInScene(Reader& reader, const Node& node);
/// A field check: no other template has the same value on its root object.
void UniqueAmongTemplates(Reader& reader, const Node& node);

}  // namespace hm
