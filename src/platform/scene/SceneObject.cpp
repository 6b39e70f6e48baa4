/*
 * Keeps the scene's tree, in which each object owns its children and components and derives its
 * active state and world pose from its parent. A changed switch or parent goes through
 * RefreshActive, which spreads the new state over the branch before it runs the components' steps.
 * A changed pose goes through Moved, which marks world matrices as stale and tells listeners;
 * WorldMatrix computes them when next asked. Roots hang below a hidden stage that Parent() does
 * not show, so code that must reach the stage uses the field itself.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

struct ObjectIds {
    int last = 0;
};

/// Division that gives 0 on an axis that is scaled to nothing.
Vec3 Divide(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), id(++Use<ObjectIds>().last) {}

// Children are deleted while this object's components still exist, as members are destroyed after
// the body. A dying child does not unlink itself, so the loop's list stays unchanged.
SceneObject::~SceneObject() {
    EndTies();
    for (SceneObject* child : children) delete child;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool on) {
    activeSelf = on;
    RefreshActive();
}

// The whole branch has its new state before the first creation or enable step runs, and each
// CreateIfDue comes before the first Refresh, so enable steps can rely on components that were
// created along with theirs. The partition is stable: apart from goesFirst, tree order holds.
void SceneObject::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    if (changed.empty()) return;
    if (active) {
        std::stable_partition(changed.begin(), changed.end(),
                              [](const Component* each) { return each->componentType->goesFirst; });
        for (Component* component : changed) component->CreateIfDue();
    }
    for (Component* component : changed) component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
    // An object without a parent is inactive whatever its own switch says, which keeps objects
    // dormant until they are linked below the stage.
    const bool shouldBeActive = activeSelf && !dying && (isStage || (parent && parent->active));
    // Nothing below can have changed either, since children depend on this state and their own
    // switches. Switching an object on below an inactive parent ends here.
    if (active == shouldBeActive && !isStage) return;
    active = shouldBeActive;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        changed.push_back(component.get());
    }
    for (SceneObject* child : children) child->SpreadActive(changed);
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

// Searches level by level, by index because the queue grows during the loop. For 'A/B' the first A
// found decides: if it has no B at any depth below it, the result is null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* candidate = queue[i];
        if (candidate->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? candidate : candidate->FindChild(path.substr(slash + 1));
        }
        queue.insert(queue.end(), candidate->children.begin(), candidate->children.end());
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent && newParent->IsWithin(*this)) return log::Error("{} cannot be put inside itself", Path());
    // Read before Link, after which the world pose would follow from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(newParent ? newParent : &Use<World>().Stage());
    if (keep == Keep::WorldPose) {
        // World scale 2 under a parent of scale 4 becomes 0.5 here. SetPose then calls Moved,
        // which covers the scale too.
        localScale = Divide(scale, parent->WorldScale());
        SetPose(position, rotation);
    } else {
        Moved();
    }
    RefreshActive();
}

void SceneObject::Link(SceneObject* newParent) {
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // Clamped after the removal: among three siblings, index 9 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (localPosition == position) return;
    localPosition = position;
    Moved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (localRotation == rotation) return;
    localRotation = rotation;
    eulerIsKnown = false;
    Moved();
}

void SceneObject::SetLocalEuler(Vec3 angles) {
    // Must come first, as it clears eulerIsKnown. Keeping the angles lets 370 degrees read back as
    // 370, not 10.
    SetLocalRotation(FromEuler(angles));
    localEuler = angles;
    eulerIsKnown = true;
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (localScale == scale) return;
    localScale = scale;
    Moved();
}

Quat SceneObject::Rotation() const {
    // Called for its side effect: it brings worldRotation up to date.
    WorldMatrix();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    const Mat4& matrix = WorldMatrix();
    const Mat3 axes = glm::mat3_cast(worldRotation);
    // Projecting onto the rotated axes keeps the minus sign of a mirrored axis, which the length
    // of a column would lose.
    return {dot(Vec3(matrix[0]), axes[0]), dot(Vec3(matrix[1]), axes[1]), dot(Vec3(matrix[2]), axes[2])};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? normalize(inverse(parent->Rotation()) * rotation) : rotation);
}

// Both parts are written before the one call of Moved, so listeners run once and do not see half a
// pose.
void SceneObject::SetPose(Vec3 position, Quat rotation) {
    localPosition = Parent() ? parent->PointToLocal(position) : position;
    localRotation = Parent() ? normalize(inverse(parent->Rotation()) * rotation) : rotation;
    eulerIsKnown = false;
    Moved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (worldIsStale) {
        worldIsStale = false;
        worldMatrix = Compose(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (Parent()) {
            // This call also refreshes the parent's worldRotation, so it has to precede the next
            // line.
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            worldRotation = parent->worldRotation * localRotation;
        }
    }
    return worldMatrix;
}

Vec3 SceneObject::PointToLocal(Vec3 world) const {
    const Vec3 inParent = Parent() ? parent->PointToLocal(world) : world;
    return Divide(inverse(localRotation) * (inParent - localPosition), localScale);
}

// The object is marked before its children, so a listener further down that asks for its world
// pose gets one based on the new pose up here.
void SceneObject::Moved() {
    worldIsStale = true;
    for (SceneObject* child : children) child->Moved();
    if (!hasMoveListeners) return;
    for (const auto& component : components) {
        if (component->live && component->componentType->followsMoves) component->OnMoved();
    }
}

// Caches, for each class, how far the wanted type lies from the start of the component. If an
// interface sits 48 bytes in, later casts just add 48; a class without it stores kNone. A
// component that has no type yet is cast directly and not cached.
void* SceneObject::CastByClass(Component* component, std::vector<std::ptrdiff_t>& offsets, Cast cast) {
    constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MAX;
    const ComponentType* type = component->componentType;
    if (!type) return cast(component);
    if (offsets.size() <= type->index) offsets.resize(type->index + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[type->index];
    if (offset == kUnknown) {
        void* found = cast(component);
        offset = found ? static_cast<char*>(found) - reinterpret_cast<char*>(component) : kNone;
    }
    return offset == kNone ? nullptr : reinterpret_cast<char*>(component) + offset;
}

void* SceneObject::First(Cast cast, Search search) const {
    if (search == Search::ActiveChildren && !active) return nullptr;
    for (const auto& component : components) {
        if (void* found = cast(component.get())) return found;
    }
    if (search == Search::Self) return nullptr;
    if (search == Search::Parents) return parent ? parent->First(cast, search) : nullptr;
    for (const SceneObject* child : children) {
        if (void* found = child->First(cast, search)) return found;
    }
    return nullptr;
}

void SceneObject::Collect(Cast cast, Search search, std::vector<void*>& found) const {
    if (search == Search::ActiveChildren && !active) return;
    for (const auto& component : components) {
        if (void* match = cast(component.get())) found.push_back(match);
    }
    if (search == Search::Self) return;
    for (const SceneObject* child : children) child->Collect(cast, search, found);
}

Component& SceneObject::AddComponent(const std::type_info& type) {
    Component& component = Attach(ComponentType::Of(type));
    component.Refresh();
    return component;
}

// Runs no creation or enable steps; AddComponent leaves those to Refresh. The constructor runs
// inside make(), before object and componentType are set, so it cannot use them.
Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *components.emplace_back(type.make());
    component.object = this;
    component.componentType = &type;
    hasMoveListeners |= type.followsMoves;
    return component;
}

// The name is kept as a view, so its text must outlive this object. Events are held by pointer, so
// references to them survive the growth of the list.
EventBase& SceneObject::FindBusEvent(std::string_view eventName, const std::type_info& type,
                                     std::unique_ptr<EventBase> (*make)()) {
    for (const auto& [knownName, known] : busEvents) {
        if (knownName != eventName) continue;
        EventBase& event = *known;
        if (typeid(event) != type) log::Fatal(fmt::format("the bus event {} has two signatures", eventName));
        return event;
    }
    return *busEvents.emplace_back(eventName, make()).second;
}

}  // namespace hm
