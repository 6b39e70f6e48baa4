/*
 * Keeps a list of instances made from templates and hands returned ones out again. Both Take
 * overloads first ask Reuse for a returned instance of the same template; failing that, they
 * instantiate one, which Remember lists. Return switches an object off, detaches it and marks its
 * entry as free.
 */
#include "platform/scene/Pool.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace hm {
namespace {

struct PooledObject {
    Ref<SceneObject> object;
    Template source;
    bool returned = false;
};

struct PooledObjects {
    std::vector<PooledObject> all;
};

// The pointer goes into the vector, so it holds only until an entry is added or erased.
PooledObject* EntryOf(const SceneObject& object) {
    auto& all = Use<PooledObjects>().all;
    const auto entry =
        std::ranges::find_if(all, [&](const PooledObject& each) { return each.object == &object; });
    return entry == all.end() ? nullptr : &*entry;
}

SceneObject* Reuse(const Template& source, SceneObject* parent) {
    auto& all = Use<PooledObjects>().all;
    std::erase_if(all, [](const PooledObject& each) { return !each.object; });
    const auto spare = std::ranges::find_if(
        all, [&](const PooledObject& each) { return each.returned && each.source == source; });
    if (spare == all.end()) return nullptr;
    spare->returned = false;
    SceneObject* object = spare->object;
    object->SetParent(parent, SceneObject::Keep::LocalPose);
    // Return detaches with the world pose kept, which can change the local scale: 1 under a parent
    // of scale 2 comes back as 2.
    object->SetLocalScale(source.Prototype()->LocalScale());
    return object;
}

SceneObject* Remember(const Template& source, SceneObject* object) {
    if (!object) return nullptr;
    Use<PooledObjects>().all.push_back({object, source});
    // Listed first, so that an enable step can already return the object.
    object->SetActive(true);
    return object;
}

}  // namespace

SceneObject* Pool::Take(const Template& source, SceneObject* parent) {
    SceneObject* object = Reuse(source, parent);
    if (!object) return Remember(source, source.Instantiate(parent));
    object->SetLocalPosition(source.Prototype()->LocalPosition());
    object->SetLocalEuler(source.Prototype()->LocalEuler());
    object->SetActive(true);
    return object;
}

SceneObject* Pool::Take(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
    SceneObject* object = Reuse(source, parent);
    if (!object) return Remember(source, source.Instantiate(position, rotation, parent));
    object->SetPose(position, rotation);
    object->SetActive(true);
    return object;
}

// The object is switched off while it still has its parent, and is marked as free only at the end,
// so that a Take from a disable step cannot hand it out.
void Pool::Return(SceneObject& object) {
    if (!Made(object)) return Destroy(object);
    object.SetActive(false);
    object.SetParent(nullptr);
    // Looked up only now: the disable steps may have used the pool.
    EntryOf(object)->returned = true;
}

bool Pool::Made(const SceneObject& object) {
    return EntryOf(object) != nullptr;
}

}  // namespace hm
