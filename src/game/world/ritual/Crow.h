#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

class AudioClip;
class AudioSource;
class Door;

/// The crow of the ritual's story: it caws, flies to a tree, turns up in the crypt and leaves for good. Scene
/// events move it from stage to stage; its body is another object.
class Crow final : public BaseSaver {
public:
    static void Describe(Type<Crow>& type);

    void FlyingTreeStart();
    void SetCrowInCrypt();
    /// Sets the objective, and shuts and locks the cemetery.
    void StartNewQuestFindNewRitualIngredient();
    void FlyingCryptStart();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    SaveList List() const override { return SaveList::Doors; }
    void ListSaved(const SavedValues& values) override;

    void LeavePost();
    void SetFlying(bool flying, const AudioClip* caw = nullptr) const;
    void PutAt(const SceneObject* place) const;
    void HideCryptProps() const;

    Ref<SceneObject> crow;
    Ref<AudioSource> audioSourceCrow;
    const AudioClip* soundCaw = nullptr;
    const AudioClip* soundFlapping = nullptr;
    std::vector<const AudioClip*> soundRandomCaw;
    std::vector<Ref<SceneObject>> waypointsOnTree;  ///< The last is the perch.
    Ref<SceneObject> crowStartTransformInCrypt;
    std::vector<Ref<SceneObject>> waypointsInCrypt;
    Ref<Door> cryptDoor;
    Ref<Door> cemeteryDoor;
    Ref<SceneObject> crowTriggerBeforeCrypt;
    Ref<SceneObject> crowTriggerInsideCrypt;
    Ref<SceneObject> rottenAppleInCrypt;
    Ref<SceneObject> candleRottenAppleInCrypt;
    float minTimer = 90;
    float maxTimer = 150;

    std::vector<Vec3> crowPathWaypointsTreePosition;
    std::vector<Vec3> crowPathWaypointsCryptPosition;
    float timer = 0;  ///< Seconds to the next caw.
    bool countdownTimer = false;
    bool isFlapping = false;  ///< It has flown to the tree.
    bool crowInCrypt = false;
    bool crowDisable = false;
};

}  // namespace hm
