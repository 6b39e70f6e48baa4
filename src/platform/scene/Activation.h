#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace hm {

/// Switches an object that may be missing.
inline void SetActive(SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

inline void SetActive(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (SceneObject* object : objects) SetActive(object, on);
}

/// The own switch of an object that may be missing.
inline bool IsActiveSelf(const SceneObject* object) {
    return object && object->IsActiveSelf();
}

}  // namespace hm
