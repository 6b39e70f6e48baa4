#pragma once

#include "game/Save/BaseSaver.h"
#include "platform/scene/SceneEvent.h"

namespace hm {

/// What records spawned instances in place of the save manager: a spawner's saver.
class PrefabOwner {
public:
    virtual void RemovePrefab(SceneObject& object) = 0;

protected:
    ~PrefabOwner() = default;
};

/// Makes an instance of a template savable. On an object placed in the scene it saves whether the object is
/// active.
class PrefabSaver final : public BaseSaver {
public:
    static void Describe(Type<PrefabSaver>& type);

    const std::string& PrefabID() const { return prefabID; }
    bool StartObjectInScene() const { return startObjectInScene; }
    /// The key of the object's active flag; empty when it saves none.
    std::string StateKey() const;

    bool FromGenerator() const { return fromGenerator; }
    /// Hands the instance to a spawner's saver. Call it in the frame in which the instance is made.
    void SetFromGeneratorSaver(Ref<PrefabOwner> owner);

    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine AddPrefab();

    std::string prefabID;
    bool startObjectInScene = false;
    bool onlyID = false;  ///< Only carries the two ids, for a component that saves by itself.
    SceneEvent onSaveEvent;
    SceneEvent onLoadEvent;
    Ref<PrefabOwner> fromGeneratorSaver;
    bool fromGenerator = false;
};

}  // namespace hm
