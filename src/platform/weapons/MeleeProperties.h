#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace hm {

class Collider;

/// A volume that a blow strikes everything in.
struct MeleeHitbox {
    static void Describe(Fields<MeleeHitbox>& fields);

    /// One that names no collider takes the weapon's; false if that has none either.
    bool Initialize(const SceneObject& weapon, SceneObject* wielder);

    Ref<Collider> collider;
    Ref<SceneObject> character;  ///< Never struck.
};

/// Where the `MeleeWeapon` on the same object strikes when it is seen from one perspective.
class MeleeProperties : public Component {
public:
    static void Describe(Type<MeleeProperties>& type);

    virtual bool IsFirstPerson() const = 0;
    virtual std::span<const MeleeHitbox> Hitboxes() const = 0;
    /// A `ParticleSystem` there plays with each swing. May be null.
    SceneObject* TrailLocation() const { return m_TrailLocation; }

protected:
    Ref<SceneObject> weaponObject;  ///< The visible weapon.

private:
    Ref<SceneObject> m_TrailLocation;
};

}  // namespace hm
