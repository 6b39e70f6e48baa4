/*
 * Owns the tree of live objects under a hidden stage and runs component steps from the engine's
 * phases. A component that joins first waits in `pendingStarts`; once its start step has run it
 * enters the step lists. Destroying only queues, and the destruction phase empties the queues.
 * Whole objects end through `End`, whether singly, with their scene or at shutdown. In each step
 * list a component's `stepSlots` entry is its index in `members`, or -1 when absent, and joining,
 * leaving and closing gaps must all keep that true.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Scheduler.h"
#include "platform/scene/ComponentType.h"

namespace hm {
namespace {

/// Returns true once `found` holds `most` objects.
bool CollectTagged(std::span<SceneObject* const> objects, std::string_view tag, size_t most,
                   std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        // An inactive object hides everything below it, so its children are not visited.
        if (!object->IsActive()) continue;
        if (object->Tag() == tag) found.push_back(object);
        if (found.size() == most || CollectTagged(object->Children(), tag, most, found)) return true;
    }
    return false;
}

}  // namespace

// Gaps are closed before the pass and the slots renumbered, because `Leave` finds its entry by
// slot: A, null, C becomes A, C, and C's slot goes from 2 to 1.
template <void (Component::*Step)()>
void World::RunStep(size_t index) {
    auto& [members, hasGaps] = stepLists[index];
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        for (size_t i = 0; i < members.size(); ++i) members[i]->stepSlots[index] = static_cast<int>(i);
    }
    // The count is fixed up front, so components that join during the pass wait for the next one.
    // Access is by index because joining may reallocate the list.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) (component->*Step)();
    }
}

World::World() : stage("") {
    stage.isStage = true;
    stage.active = true;
    Engine& engine = Engine::Current();
    engine.AddStep(Phase::Start, [this] { RunStarts(); });
    engine.AddStep(Phase::PhysicsStep,
                   [this] { RunStep<&Component::OnPhysicsStep>(ComponentType::kPhysicsStep); });
    engine.AddStep(Phase::Frame, [this] { RunStep<&Component::OnFrame>(ComponentType::kFrame); });
    engine.AddStep(Phase::LateFrame, [this] { RunStep<&Component::OnLateFrame>(ComponentType::kLateFrame); });
    engine.AddStep(Phase::Destruction, [this] { RunDestruction(); });
    engine.AddStep(Phase::Shutdown, [this] { TearDown(true); });
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // The tree holds raw pointers; from here on the object is freed by `End`.
    SceneObject& adopted = *object.release();
    adopted.SetParent(parent, SceneObject::Keep::LocalPose);
    return adopted;
}

void World::ReplaceScene(std::unique_ptr<SceneObject> holder) {
    TearDown(false);
    // All new roots are linked before the single refresh, so a component that wakes up already
    // finds the whole scene in place.
    for (SceneObject* root : std::exchange(holder->children, {})) {
        root->parent = &stage;
        stage.children.push_back(root);
    }
    stage.RefreshActive();
}

void World::Keep(SceneObject& object) {
    // The mark goes on the root because `TearDown` looks at roots only.
    object.Root().kept = true;
}

void World::Join(Component& component) {
    // `RunStarts` calls this again after the start step, and then the component goes on to the
    // lists. A slot of 0 or more means it is already listed.
    if (!component.started) {
        pendingStarts.emplace_back(component);
        return;
    }
    for (size_t step = 0; step < stepLists.size(); ++step) {
        if (!component.componentType->steps[step] || component.stepSlots[step] >= 0) continue;
        component.stepSlots[step] = static_cast<int>(stepLists[step].members.size());
        stepLists[step].members.push_back(&component);
    }
}

void World::Leave(Component& component) {
    for (size_t step = 0; step < stepLists.size(); ++step) {
        if (component.stepSlots[step] < 0) continue;
        // The entry is nulled, not erased, so that a pass under way keeps its indices.
        stepLists[step].members[std::exchange(component.stepSlots[step], -1)] = nullptr;
        stepLists[step].hasGaps = true;
    }
}

void World::RunStarts() {
    // By position: a start step may enable more components, which start in this pass too.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i];
        // An entry may be destroyed, disabled or a duplicate by now.
        if (!component || !component->live || component->started) continue;
        // Set before the step, so that a `Join` from within it reaches the lists instead of
        // queueing another start.
        component->started = true;
        component->OnStart();
        if (component->live) Join(*component);
    }
    pendingStarts.clear();
}

void World::RunDestruction() {
    // Destroy steps may queue more, which end in this same phase. Each batch is swapped out first,
    // so the queues can grow while it is walked.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed;
            if (!component) continue;
            component->SetEnabled(false);
            if (component->created) component->OnDestroy();
            // No step list may still point at the component when the next line frees it.
            Leave(*component);
            std::erase_if(component->object->components,
                          [&](const auto& each) { return each.get() == component; });
        }
        for (const Ref<SceneObject>& doomed : std::exchange(doomedObjects, {})) {
            // The reference is null if an earlier entry already deleted the object, as when it was
            // queued twice.
            if (doomed) End({doomed.Get()});
        }
    }
}

void World::TearDown(bool alsoKept) {
    tearingDown = true;
    // Disable and destroy steps may leave new roots behind.
    while (true) {
        std::vector<SceneObject*> roots = stage.children;
        if (!alsoKept) std::erase_if(roots, [](const SceneObject* root) { return root->kept; });
        if (roots.empty()) break;
        End(roots);
    }
    tearingDown = false;
}

// Everything is disabled before the first destroy step runs, and all destroy steps run before
// anything is deleted, so these steps can still reach the other objects.
void World::End(const std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) {
        object->dying = true;
        object->RefreshActive();
    }
    for (SceneObject* object : objects) RunDestroySteps(*object);
    // All are unlinked before any is deleted, since those steps may have put one below another.
    std::vector<SceneObject*> parents;
    for (SceneObject* object : objects) {
        // Only adjacent repeats are dropped; a parent listed twice just has nothing left to erase
        // the second time.
        if (parents.empty() || parents.back() != object->parent) parents.push_back(object->parent);
    }
    for (SceneObject* parent : parents) {
        std::erase_if(parent->children, [](const SceneObject* child) { return child->dying; });
    }
    for (SceneObject* object : objects) delete object;
}

void World::RunDestroySteps(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // Cleared before the call, so a second visit does not run the step again.
        if (std::exchange(component.created, false)) component.OnDestroy();
    }
    // Walks a copy, since steps may change the children; one that has moved elsewhere is left out.
    for (SceneObject* child : std::vector(object.children)) {
        if (child->parent == &object) RunDestroySteps(*child);
    }
}

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return Use<World>().Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

void Destroy(SceneObject& object) {
    Use<World>().DestroyLater(object);
}

void Destroy(Component& component) {
    Use<World>().DestroyLater(component);
}

void Destroy(SceneObject& object, float seconds) {
    Delay(object, seconds, [&object] { Destroy(object); });
}

void KeepAcrossScenes(SceneObject& object) {
    Use<World>().Keep(object);
}

SceneObject* FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    return CollectTagged(Use<World>().Roots(), tag, 1, found) ? found.front() : nullptr;
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    // The limit is out of reach, so the whole active tree is walked.
    CollectTagged(Use<World>().Roots(), tag, SIZE_MAX, found);
    return found;
}

}  // namespace hm
