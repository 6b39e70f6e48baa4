/*
 * Keeps two sides for every touching pair and turns changes in them into enter, stay and exit
 * events. `Update` only records what touches; `Raise` then tells the listeners, once a step. Ended
 * sides are blanked in place and swept out at the end of `Raise`, so that indices stay good while
 * listeners run.
 */
#include "platform/physics/Contacts.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace hm {
namespace {

void Tell(const BusEvent<Collider&>& event, Collider& self, Collider& other) {
    const RigidBody* body = self.Body();
    self.Object().Bus(event).Raise(other);
    // When the body sits on the collider's own object, that object hears the event only once.
    if (body && &body->Object() != &self.Object()) body->Object().Bus(event).Raise(other);
}

}  // namespace

void Contacts::Update(Collider& collider, std::span<const Touch> touches) {
    if (const auto known = byCollider.find(&collider); known != byCollider.end()) {
        // Touches that are still there get marked again below; what stays unmarked ends at the
        // next `Raise`.
        for (const std::size_t index : known->second) sides[index].touching = false;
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
        // A listener called earlier in this loop may have ended this side.
        if (!side.self) continue;
        const bool isNew = !std::exchange(side.entered, true);
        if (side.self->IsTrigger() || side.other->IsTrigger()) {
            Tell(isNew ? kOnTriggerEnter : kOnTriggerStay, *side.self, *side.other);
        } else if (isNew) {
            Tell(kOnCollisionEnter, *side.self, *side.other);
        }
    }
    if (std::erase_if(sides, [](const Side& side) { return !side.self; }) > 0) Reindex();
}

void Contacts::Remove(const Collider& collider, bool raiseExits) {
    const auto known = byCollider.find(&collider);
    if (known == byCollider.end()) return;
    // A listener of an exit may remove further colliders, which changes the map.
    const std::vector<std::size_t> indices = std::move(known->second);
    byCollider.erase(known);
    for (const std::size_t index : indices) End(index, raiseExits);
}

void Contacts::Join(Collider& self, Collider& other) {
    const auto known = bySides.find({&self, &other});
    // A side that goes on keeps its `entered` mark, so it raises no second enter.
    if (known != bySides.end() && sides[known->second].self) {
        sides[known->second].touching = true;
        return;
    }
    sides.push_back({&self, &other});
    Index(sides.size() - 1);
}

void Contacts::End(std::size_t index, bool raiseExit) {
    // The side is blanked before its exit is raised, so a listener that removes the same collider
    // cannot cause a second exit.
    const Side side = std::exchange(sides[index], {});
    if (!side.self) return;
    bySides.erase({side.self, side.other});
    // A side that ends before its enter was told ends silently.
    if (raiseExit && side.entered && (side.self->IsTrigger() || side.other->IsTrigger())) {
        Tell(kOnTriggerExit, *side.self, *side.other);
    }
}

void Contacts::Index(std::size_t index) {
    const Side& side = sides[index];
    bySides[{side.self, side.other}] = index;
    byCollider[side.self].push_back(index);
    byCollider[side.other].push_back(index);
}

void Contacts::Reindex() {
    // If the middle one of three sides is swept out, index 2 becomes 1, so both maps are rebuilt.
    bySides.clear();
    byCollider.clear();
    for (std::size_t i = 0; i < sides.size(); ++i) Index(i);
}

}  // namespace hm
