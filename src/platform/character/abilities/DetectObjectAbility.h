#pragma once

#include "platform/character/abilities/Ability.h"
#include "platform/physics/Physics.h"

namespace hm {

/// An ability that needs an object: the one that the character looks at, or one whose trigger it stands in.
class DetectObjectAbility : public Ability {
public:
    enum class Detection { Sight, Trigger };

    static void Describe(Type<DetectObjectAbility>& type);

    SceneObject* DetectedObject() const { return detectedObject; }
    /// Looks for an object anew, unless the ability is active.
    bool CanStartAbility() override;

    void OnCreate() override;

protected:
    using Ability::Ability;

    /// Whether an object will do. `hit` is null unless it was found by sight.
    virtual bool ValidateObject(SceneObject& object, const CastHit* hit);
    /// The character has left the object's trigger. Returns whether that was a detected one.
    virtual bool TriggerExit(SceneObject& object);
    void ForgetDetectedObjects();

private:
    SceneObject* Look();
    void TriggerEnter(SceneObject& object);

    Detection detection = Detection::Sight;
    LayerMask layers = LayerMask::All();
    float reach = 2.4f;  ///< From the eye, in metres.
    float angle = 180;   ///< How far from straight ahead an object found by its trigger may lie.
    /// Sight also finds triggers on these layers, and anything on them within `aimRadius` of the line of
    /// sight.
    LayerMask aimLayers;
    float aimRadius = 0.14f;

    Ref<SceneObject> detectedObject;
    std::vector<Ref<SceneObject>> triggerObjects;
};

}  // namespace hm
