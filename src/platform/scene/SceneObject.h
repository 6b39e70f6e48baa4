#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Event.h"
#include "platform/math/Math.h"
#include "platform/scene/BusEvent.h"
#include "platform/scene/Layer.h"

namespace hm {

class Component;
struct ComponentType;

/// A named thing in the scene: a pose, children and components. Made by `CreateObject`, by a `Template` or
/// by loading a scene; ended by `Destroy`. Keep one across frames only through a `Ref`.
class SceneObject final : public Lifetime {
public:
    explicit SceneObject(std::string objectName);
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// Distinct within a run, and rising in the order in which objects were made.
    int Id() const { return id; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) {
        if (layer != newLayer) ++layerChanges;
        layer = newLayer;
    }
    /// Rises whenever an object already made changes its layer, so that what sorts objects by their layers
    /// knows when to sort them again.
    static std::uint64_t LayerChanges() { return layerChanges; }

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own switch and those of all its parents.
    bool IsActive() const { return active; }
    /// Runs the creation and enable steps, or the disable steps, before it returns.
    void SetActive(bool on);

    SceneObject* Parent() const { return parent && !parent->isStage ? parent : nullptr; }
    SceneObject& Root();
    /// Copy the list before changing the parents of its members.
    std::span<SceneObject* const> Children() const { return children; }
    /// The shallowest object of that name below this one, or null. "A/B" finds A, then B below it.
    SceneObject* FindChild(std::string_view path) const;
    /// Whether this is `other` or lies below it.
    bool IsWithin(const SceneObject& other) const;
    enum class Keep { WorldPose, LocalPose };
    /// Null makes it a root. The object becomes the last child.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    /// The angles as they were set; after `SetLocalRotation`, angles within [-180, 180].
    Vec3 LocalEuler() const { return eulerIsKnown ? localEuler : ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(FromEuler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    const Mat4& WorldMatrix() const;
    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;

    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// The first component that is a `T`, which may be a base class or an interface; or null.
    template <class T>
    T* Get() const {
        return static_cast<T*>(First(&As<T>, Search::Self));
    }
    /// Searches this object and then its parents.
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(First(&As<T>, Search::Parents));
    }
    /// Searches this object and everything below it, active or not.
    template <class T>
    T* GetInChildren() const {
        return static_cast<T*>(First(&As<T>, Search::Children));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return All<T>(Search::Self);
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        return All<T>(Search::Children);
    }
    /// Adds a component of a registered type; on an active object it is created and enabled at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(typeid(T)));
    }

    /// This object's event of that name.
    template <class... Args>
    Event<Args...>& Bus(const BusEvent<Args...>& event) {
        return static_cast<Event<Args...>&>(FindBusEvent(event.name, typeid(Event<Args...>), [] {
            return std::unique_ptr<EventBase>(new Event<Args...>);
        }));
    }

private:
    friend class World;
    friend class ObjectBuilder;

    enum class Search { Self, Parents, Children, ActiveChildren };
    using Cast = void* (*)(Component*);

    /// A cast's answer is the same for all components of one class, and is kept for each class in turn, as
    /// a search of the classes' bases takes long where they are deep.
    template <class T>
    static void* As(Component* component) {
        static thread_local std::vector<std::ptrdiff_t> offsets;
        return CastByClass(component, offsets, [](Component* each) -> void* {
            return dynamic_cast<std::remove_const_t<T>*>(each);
        });
    }
    static void* CastByClass(Component* component, std::vector<std::ptrdiff_t>& offsets, Cast cast);
    template <class T>
    std::vector<T*> All(Search search) const {
        std::vector<void*> found;
        Collect(&As<T>, search, found);
        std::vector<T*> typed(found.size());
        for (size_t i = 0; i < found.size(); ++i) typed[i] = static_cast<T*>(found[i]);
        return typed;
    }

    void* First(Cast cast, Search search) const;
    void Collect(Cast cast, Search search, std::vector<void*>& found) const;
    Component& AddComponent(const std::type_info& type);
    Component& Attach(const ComponentType& type);
    EventBase& FindBusEvent(std::string_view eventName, const std::type_info& type,
                            std::unique_ptr<EventBase> (*make)());
    void Link(SceneObject* newParent);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void Moved();

    std::string name;
    std::string tag;
    int id;
    int layer = 0;
    static inline std::uint64_t layerChanges = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::pair<std::string_view, std::unique_ptr<EventBase>>> busEvents;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localEuler{0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    mutable bool worldIsStale = true;
    bool eulerIsKnown = true;
    bool hasMoveListeners = false;

    bool activeSelf = true;
    bool active = false;
    bool isStage = false;  ///< The world's hidden parent of all roots.
    bool kept = false;
    bool dying = false;
};

}  // namespace hm
