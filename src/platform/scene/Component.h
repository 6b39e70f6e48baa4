#pragma once

#include <array>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/scene/SceneObject.h"

namespace hm {

template <class T>
class Type;

/// A piece of behaviour on a scene object. A subclass lists its data fields and operations in
/// `static void Describe(Type<T>&)` and registers with `HM_COMPONENT` (see Type.h).
///
/// Constructors and destructors must have no effects: components are also made only to check the data, and
/// as the dormant prototypes of templates. Begin in `OnCreate` and end in `OnDestroy`.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    std::string_view TypeName() const;

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between `OnEnable` and `OnDisable`: enabled, and on an active object.
    bool IsLive() const { return live; }

    /// Ends after the next `OnDisable`: `event.Subscribe(WhileEnabled(), ...)` in `OnEnable` needs no
    /// undoing.
    const Lifetime& WhileEnabled() const { return enabledSpan; }

    /// Runs `routine` up to its first wait. Deactivating the object ends it; disabling the component does
    /// not. On an inactive object nothing is started.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { routineSpan.EndTies(); }

    /// Once, when the object is first active. All that become active together are created before any of
    /// them is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After tweens, animation and the camera have moved things.
    virtual void OnLateFrame() {}
    /// While live, whenever the object's world pose is changed, also through a parent. Only take note here.
    virtual void OnMoved() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class ObjectBuilder;

    void CreateIfDue();
    /// Runs whichever of creation, enabling and disabling is due.
    void Refresh();

    SceneObject* object = nullptr;
    const ComponentType* componentType = nullptr;
    Lifetime enabledSpan;
    Lifetime routineSpan;
    std::array<int, 3> stepSlots{-1, -1, -1};  ///< Positions in the world's step lists.
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
};

}  // namespace hm
