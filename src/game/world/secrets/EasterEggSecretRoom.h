#pragma once

#include "game/Save/BaseSaver.h"
#include "game/player/CameraFlight.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioClip;
class AudioSource;
class CanvasGroup;
class Collider;
class Door;
class ItemDefinition;
class ItemInfo;
class ItemPickup;
class ParticleSystem;

/// The room that leads the human into a secret world, and the two ways back. The save button is held for the
/// whole visit.
class EasterEggSecretRoom final : public BaseSaver {
public:
    static void Describe(Type<EasterEggSecretRoom>& type);

    /// Offers the visit; the interactable `itemInfoInteractEvents` calls it.
    void Interact(SceneObject& character);
    /// The plain exit, which takes the statuette away.
    void Return();
    void ReturnWithAchievement();
    /// These fade the overlay near the room in and out.
    void EnterOnTrigger() const { FadeOverlay(1); }
    void ExitFromTrigger() const { FadeOverlay(0); }

    void OnCreate() override;
    void OnSave(const std::string& fileName, const SaveSettings& settings) override;
    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;

private:
    enum class Stage { Outside, Entering, Inside, Returning };

    void ListSaved(const SavedValues& values) override;
    Routine Enter();
    Routine GoBack();
    void RestoreWorld() const;
    void EndVisit();
    void OnDeath();
    /// Lays back what the visitor took in the secret world, and takes it out of the visitor's bag.
    void PutBackWhatWasTaken();
    void SetOffered(bool offered) const;
    void PutBodyAt(Vec3 position, Quat rotation) const;
    void FadeOverlay(float alpha) const;
    Collider* DoorCollider() const;

    std::vector<Ref<SceneObject>> disableOnEnter;
    std::vector<Ref<SceneObject>> enableOnEnter;
    Ref<AudioSource> backgroundAudioSource;
    Ref<AudioSource> backgroundAudioSource_2DWorld;
    const AudioClip* soundEnterStart = nullptr;
    const AudioClip* soundReturnStart = nullptr;
    Ref<SceneObject> endPoint;  ///< The camera's pose on the room's threshold.
    Ref<SceneObject> secretWorld;
    Ref<SceneObject> secretWorldPlayerPosition;
    Ref<ParticleSystem> blackParticleSystem;
    Ref<Door> door;
    Color colorSecret;
    const ItemDefinition* itemDefinitionStatuette = nullptr;
    Ref<CanvasGroup> blueScreen;
    Ref<ItemInfo> itemInfoInteractEvents;
    float duration = 3;

    Stage stage = Stage::Outside;
    Lifetime visit;
    CameraFlight camera;
    Ref<SceneObject> visitor;
    std::vector<Ref<ItemPickup>> lyingInside;  ///< The secret world's pickups that lay there on entering.
    Vec3 startPlayerPosition{0};
    Quat startPlayerRotation = kNoRotation;
    Tween musicTween;
    float normalPitch = 1;
    Color defaultFogColor;
    Color defaultCameraBackgroundColor;
    bool wasAlreadyInTheSecretLevel = false;
};

}  // namespace hm
