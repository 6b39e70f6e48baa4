#pragma once

#include "platform/core/Engine.h"
#include "platform/scene/Component.h"

namespace hm {

/// The engine's service that owns the scene's objects and calls their components' steps.
class World {
public:
    World();

    std::span<SceneObject* const> Roots() const { return stage.children; }
    /// True while a scene's objects are being disabled and destroyed together.
    bool IsTearingDown() const { return tearingDown; }

    /// Makes a dormant object part of the scene, below `parent` or as a root, keeping its local pose.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Ends every object that is not kept, and activates the children of `holder` together in their place.
    void ReplaceScene(std::unique_ptr<SceneObject> holder);

    void Keep(SceneObject& object);
    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

    /// The shallowest object at `path` (see `SceneObject::FindChild`), active or not; or null.
    SceneObject* FindObject(std::string_view path) const { return stage.FindChild(path); }

    template <class T>
    T* FindFirst() const {
        return static_cast<T*>(stage.First(&SceneObject::As<T>, SceneObject::Search::ActiveChildren));
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return stage.All<T>(SceneObject::Search::ActiveChildren);
    }

private:
    friend class Component;
    friend class SceneObject;

    /// The components that define one step. One that leaves opens a gap, closed before the next pass.
    struct StepList {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    SceneObject& Stage() { return stage; }
    void Join(Component& component);
    void Leave(Component& component);
    void RunStarts();
    template <void (Component::*Step)()>
    void RunStep(size_t index);
    void RunDestruction();
    void TearDown(bool alsoKept);
    static void End(const std::vector<SceneObject*>& objects);
    static void RunDestroySteps(SceneObject& object);

    SceneObject stage;
    std::array<StepList, 3> stepLists;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    bool tearingDown = false;
};

/// Makes an empty, active object.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
/// Disables and destroys at the end of this frame; an object takes its children with it.
void Destroy(SceneObject& object);
void Destroy(Component& component);
/// Destroys after `seconds` of game time.
void Destroy(SceneObject& object, float seconds);
/// Lets the object's root outlive its scene.
void KeepAcrossScenes(SceneObject& object);

/// These searches walk the whole scene in order and see active objects only. Keep what they find.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <class T>
T* FindFirst() {
    return Use<World>().FindFirst<T>();
}

template <class T>
std::vector<T*> FindAll() {
    return Use<World>().FindAll<T>();
}

/// The scene's single instance of a component, found on first use; null when there is none.
template <class T>
T* Single() {
    static Ref<T> instance;
    if (!instance) instance = FindFirst<T>();
    return instance;
}

}  // namespace hm
