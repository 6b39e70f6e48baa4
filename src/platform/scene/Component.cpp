/*
 * Moves a component through creation, enabling and disabling as its own switch and its object's
 * activity change.
 */
#include "platform/scene/Component.h"

#include "platform/core/Engine.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace hm {

std::string_view Component::TypeName() const {
    return componentType->name;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    if (created) Refresh();
}

RoutineHandle Component::Start(Routine routine) {
    return object->IsActive() ? StartRoutine(routineSpan, std::move(routine)) : RoutineHandle();
}

void Component::CreateIfDue() {
    if (created || !object->IsActive()) return;
    // Set before the call, so that a `Refresh` from within `OnCreate` does not create twice.
    created = true;
    OnCreate();
}

void Component::Refresh() {
    CreateIfDue();
    const bool shouldLive = enabled && object->IsActive();
    if (live == shouldLive) return;
    live = shouldLive;
    if (live) {
        Use<World>().Join(*this);
        OnEnable();
    } else {
        Use<World>().Leave(*this);
        OnDisable();
        // `OnDisable` may have enabled the component again, and the ties made then must last.
        if (!live) enabledSpan.EndTies();
    }
}

}  // namespace hm
