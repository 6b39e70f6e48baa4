#pragma once

#include "platform/scene/Template.h"

/// Reuses instances of templates. A returned object is unparented and inactive; handed out again, it keeps
/// its fields and runs only its enable steps. The pool empties with the scene.
namespace hm::Pool {

/// An active instance in the template's own local pose; null for an unset template.
SceneObject* Take(const Template& source, SceneObject* parent = nullptr);
/// The same at a world pose.
SceneObject* Take(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
/// Takes the object back at once; one that the pool did not make is destroyed.
void Return(SceneObject& object);
bool Made(const SceneObject& object);

}  // namespace hm::Pool
