/*
 * Finds the object an ability is to work on, by looking or by trigger events. Sight searches
 * afresh whenever a start is considered; Trigger keeps a list, in order of entry, that the events
 * maintain. Both leave their result in `detectedObject`, and both let ValidateObject, which a
 * subclass may override, decide what will do.
 */
#include "platform/character/abilities/DetectObjectAbility.h"

#include <algorithm>

#include "platform/character/InteractableTarget.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Type.h"

namespace hm {

void DetectObjectAbility::Describe(Type<DetectObjectAbility>& type) {
    type.Base<Ability>()
        .Field("detection", &DetectObjectAbility::detection)
        .Field("layers", &DetectObjectAbility::layers)
        .Field("reach", &DetectObjectAbility::reach, Positive)
        .Field("angle", &DetectObjectAbility::angle, Positive)
        .Field("aimLayers", &DetectObjectAbility::aimLayers)
        .Field("aimRadius", &DetectObjectAbility::aimRadius, NotNegative);
}

bool DetectObjectAbility::CanStartAbility() {
    // While active the object stays as it was, so the ability does not lose it by looking
    // elsewhere.
    if (detection == Detection::Sight && !IsActive()) detectedObject = Look();
    return detectedObject != nullptr;
}

void DetectObjectAbility::OnCreate() {
    Ability::OnCreate();
    if (detection != Detection::Trigger) return;
    Object().Bus(kOnTriggerEnter).Subscribe(*this, [this](Collider& other) { TriggerEnter(other.Object()); });
    Object().Bus(kOnTriggerExit).Subscribe(*this, [this](Collider& other) {
        // Objects that were turned down on entry are not in the list, so TriggerExit and its
        // overrides do not hear of them from here.
        if (std::ranges::count(triggerObjects, &other.Object(), &Ref<SceneObject>::Get) > 0)
            TriggerExit(other.Object());
    });
}

bool DetectObjectAbility::ValidateObject(SceneObject& object, const CastHit* hit) {
    // Something found by sight skips the angle. The angle counts to either side, so 90 admits the
    // front half and 180 everything.
    return layers.Contains(object.Layer()) &&
           (hit || AngleBetween(Object().Forward(), Flat(object.Position() - Object().Position())) <= angle);
}

bool DetectObjectAbility::TriggerExit(SceneObject& object) {
    if (std::erase(triggerObjects, &object) == 0) return false;
    // The longest-standing of those left takes over: after entering A and then B, leaving A yields
    // B.
    detectedObject = triggerObjects.empty() ? nullptr : triggerObjects.front().Get();
    return true;
}

void DetectObjectAbility::ForgetDetectedObjects() {
    triggerObjects.clear();
    detectedObject = nullptr;
}

SceneObject* DetectObjectAbility::Look() {
    Physics& physics = Use<Physics>();
    // What the player sees in the middle of the screen: the lens sways, bobs with the head and shakes, so
    // the line of sight of a body the camera looks out of is the camera's own.
    Vec3 eye = Locomotion().Eye();
    Vec3 direction = Locomotion().LookDirection();
    // Seen from outside, or by a camera that follows someone else, the character's own eye and
    // look direction are used.
    if (const CameraController* camera = CameraController::Main();
        camera && camera->Character() == &Object() &&
        camera->CurrentPerspective() == CameraController::Perspective::FirstPerson) {
        const Pose lens = camera->FirstPersonLens();
        eye = lens.position;
        direction = lens.rotation * kForward;
    }
    const PhysicsQuery sight{.triggers = aimLayers, .except = &Object()};
    const auto direct = physics.Raycast(eye, direction, reach, sight);
    if (direct) {
        SceneObject& object = direct->collider->Object();
        if (ValidateObject(object, &*direct)) return &object;
        // The player aims at something else that can be used, not past a small thing beside it.
        if (object.GetInParents<InteractableMessage>()) return nullptr;
    }

    // The sphere goes no farther than what the direct ray struck. Otherwise its radius comes off
    // the reach, so that its front ends there: 2.4 - 0.14 = 2.26 metres of travel with the
    // defaults.
    const auto beside =
        physics.SphereCast(eye, aimRadius, direction, direct ? direct->distance : reach - aimRadius,
                           {aimLayers, aimLayers, &Object()});
    if (!beside) return nullptr;
    SceneObject& object = beside->collider->Object();
    // The sphere can touch something round a corner, so a ray from the eye checks the point.
    // Striking nothing, or the same collider, counts as visible.
    const auto cover = physics.Raycast(eye, beside->point - eye, distance(eye, beside->point), sight);
    const bool hidden = cover && cover->collider != beside->collider;
    return !hidden && ValidateObject(object, &*beside) ? &object : nullptr;
}

void DetectObjectAbility::TriggerEnter(SceneObject& object) {
    // Judged at entry only: an object outside the angle at that moment is not added later by
    // turning towards it.
    if (!ValidateObject(object, nullptr)) return;
    triggerObjects.emplace_back(object);
    // A newcomer does not displace the object already detected; it waits in the list.
    if (!detectedObject) detectedObject = object;
}

}  // namespace hm
