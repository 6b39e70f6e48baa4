#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Template.h"

namespace hm {

/// A component with one field of each kind, which writes its life into a journal as "object:step".
class Witness : public Component {
public:
    enum class Mood { calm, wild };

    static void Describe(Type<Witness>& type);
    /// The entries since the last call, joined by spaces.
    static std::string TakeJournal();

    void Note(const std::string& what) const;
    void Add(int amount) { count += amount; }
    void Meet(SceneObject& other) const { Note(other.Name()); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { ++frames; }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int count = 0;
    int frames = 0;
    int physicsSteps = 0;
    float size = 1;
    Mood mood = Mood::calm;
    std::string key;
    std::string id;
    std::string term;
    Ref<SceneObject> object;
    Ref<Witness> peer;
    Template spawn;
    SceneEvent plain;
    SceneEventOf<int> counted;
};

}  // namespace hm
