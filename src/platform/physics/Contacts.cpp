#include "platform/physics/Contacts.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace hm {
namespace {

void Tell(const BusEvent<Collider&>& event, Collider& self, Collider& other) {
    const RigidBody* body = self.Body();
    self.Object().Bus(event).Raise(other);
    if (body && &body->Object() != &self.Object()) body->Object().Bus(event).Raise(other);
}

}  // namespace

void Contacts::Update(Collider& collider, std::span<const Touch> touches) {
    for (Side& side : sides) {
        if (side.self == &collider || side.other == &collider) side.touching = false;
    }
    for (const Touch& touch : touches) {
        Join(collider, *touch.collider);
        Join(*touch.collider, collider);
    }
}

void Contacts::Raise() {
    // Exits come first, so that a teleport from one volume into another reads in that order.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (!sides[i].touching) End(i, true);
    }
    for (Side& side : sides) {
        if (!side.self) continue;
        const bool isNew = !std::exchange(side.entered, true);
        if (side.self->IsTrigger() || side.other->IsTrigger()) {
            Tell(isNew ? kOnTriggerEnter : kOnTriggerStay, *side.self, *side.other);
        } else if (isNew) {
            Tell(kOnCollisionEnter, *side.self, *side.other);
        }
    }
    std::erase_if(sides, [](const Side& side) { return !side.self; });
}

void Contacts::Remove(const Collider& collider, bool raiseExits) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
        if (sides[i].self == &collider || sides[i].other == &collider) End(i, raiseExits);
    }
}

void Contacts::Join(Collider& self, Collider& other) {
    const auto known = std::ranges::find_if(
        sides, [&](const Side& side) { return side.self == &self && side.other == &other; });
    if (known == sides.end()) {
        sides.push_back({&self, &other});
    } else {
        known->touching = true;
    }
}

void Contacts::End(std::size_t index, bool raiseExit) {
    const Side side = std::exchange(sides[index], {});
    if (raiseExit && side.entered && (side.self->IsTrigger() || side.other->IsTrigger())) {
        Tell(kOnTriggerExit, *side.self, *side.other);
    }
}

}  // namespace hm
