/*
 * Two abilities that change how fast a character moves and, for crouching, how tall it is. Crouch
 * passes its height share to the locomotion when it starts and passes 1 when it stops, while
 * Sprint keeps no state of its own and tests its start condition again in its updates.
 */
#include "platform/character/abilities/Gaits.h"

#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Type.h"

namespace hm {

void Crouch::Describe(Type<Crouch>& type) {
    type.Base<Ability>().Field("height", &Crouch::height, Positive).Field("speed", &Crouch::speed, Positive);
}
HM_COMPONENT(Crouch);

bool Crouch::CanStopAbility() {
    return Locomotion().HasRoomToStand();
}

void Crouch::AbilityStarted() {
    Locomotion().SetHeightShare(height);
}

void Crouch::AbilityStopped(bool) {
    Locomotion().SetHeightShare(1);
}

// OnEnable sets the flag and the first update without an active crouch spends it, so the test for
// headroom runs once after an enable and not in every frame.
void Crouch::Update() {
    // A body that was saved or switched under a low ceiling comes back standing.
    if (!IsActive() && std::exchange(justPlaced, false) && !Locomotion().HasRoomToStand())
        Locomotion().TryStartAbility(*this);
}

void Sprint::Describe(Type<Sprint>& type) {
    type.Base<Ability>().Field("speed", &Sprint::speed, Positive);
}
HM_COMPONENT(Sprint);

bool Sprint::CanStartAbility() {
    const auto* crouch = Object().Get<Crouch>();
    // Move input is required only while Walks() holds. Update repeats this test, so letting go of
    // the stick or starting to crouch also ends a running sprint.
    return !(crouch && crouch->IsActive()) && (!Locomotion().Walks() || Locomotion().MoveInput() != Vec2(0));
}

void Sprint::Update() {
    if (IsActive() && !CanStartAbility()) StopAbility();
}

}  // namespace hm
