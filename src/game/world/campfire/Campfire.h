#pragma once

#include "game/world/campfire/CampfireSavedParameters.h"
#include "game/world/hold/Progressor.h"
#include "platform/inventory/Chest.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class AudioClip;
class AudioSource;
class CampfireSaver;
class ChestMenu;
class Collider;
class ItemCategory;
class ItemDefinition;

/// A fire that is carried as a kit until it is first lit. From then on it stays where it is, and burns the
/// wood in its own inventory, which opens like a chest.
class Campfire final : public Progressor, public Chest {
public:
    static void Describe(Type<Campfire>& type);
    void OnRead(Reader& reader, const Node& node);

    hm::CampfireSavedParameters& CampfireSavedParameters() { return campfireSavedParameters; }

    /// Offers the choices.
    void Interact(SceneObject& character) override;
    void TrySetFire();
    void TextDialog();
    void OpenInventory();
    void Pickup();
    void Cancel() { ButtonPressed(); }

    hm::Inventory* Inventory() const override { return m_Inventory; }
    bool IsOpen() const override { return isOpen; }
    void Open(hm::Inventory& client) override;
    void Close() override;

    /// A value that is nothing leaves the inventory as it is.
    void RestoreInventory(const StoredValue& data) const;
    /// Lights it without taking wood and without a sound.
    void LoadSetFire();
    /// Makes it what its loaded record says: a kit, burning or burnt out.
    void ShowLoadedState();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Opened() override;
    void AwaitSetFire();
    void SetFire();
    void StopFire();
    void StartWoodTimer();
    const ItemDefinition* FirstWood() const;
    bool CheckWood() const { return FirstWood() != nullptr; }
    void FixInPlace() const;
    void Scorch(const Collider& other) const;

    void SuspendInput(SceneObject& body);
    void RestoreInput();
    void ButtonPressed();

    const AudioClip* soundOnSetFire = nullptr;
    Ref<SceneObject> startParticlesObject;  ///< Shown while it is being lit.
    Ref<SceneObject> particlesObject;       ///< Shown while it burns.
    std::vector<std::string> dialogTexts;
    std::vector<const AudioClip*> audioClips;  ///< Of somebody standing in the flames.
    hm::CampfireSavedParameters campfireSavedParameters;
    const ItemDefinition* campfireItemDefinition = nullptr;
    const ItemDefinition* branchItemDefinition = nullptr;
    const ItemCategory* woodItemCategory = nullptr;
    Sprite thoughtsIcon;
    float startWoodTimerInSeconds = 50;  ///< How long one piece of wood burns.
    Ref<ChestMenu> m_ChestMenu;          ///< The scene's unless given.

    Ref<AudioSource> audioSource;
    Ref<CampfireSaver> campfireSaver;
    Ref<hm::Inventory> m_Inventory;
    size_t textID = 0;
    bool isOpen = false;
    Ref<SceneObject> user;       ///< The body that was last offered the choices.
    Ref<SceneObject> suspended;  ///< The body whose input the fire has taken.
};

}  // namespace hm
