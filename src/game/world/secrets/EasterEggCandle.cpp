/*
 * Lets a player who carries magic pollen light a candle once, and reports the find. Inventory
 * updates open or close it for use, Interact checks again, and Kindle marks it lit at once but
 * shows the flame only after a pause. The activated flag governs the rest: it bars a second use
 * and decides after a load whether the flame shows.
 */
#include "game/Save/ItemInfoSaver.h"
#include "game/Social/SocialAchievements.h"
#include "game/core/sound/OwnSound.h"
#include "game/player/inventory/FollowInventory.h"
#include "game/world/secrets/EasterEgg.h"
#include "platform/inventory/Inventory.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Activation.h"
#include "platform/scene/Type.h"

namespace hm {

/// A candle that magic pollen lights. The pollen is not used up.
class EasterEggCandle final : public ItemInfoSaver {
public:
    static void Describe(Type<EasterEggCandle>& type) {
        type.Base<ItemInfoSaver>()
            .Field("ItemDefinitionMagicPollen", &EasterEggCandle::ItemDefinitionMagicPollen)
            .Field("magicSound", &EasterEggCandle::magicSound)
            .Field("candleLight", &EasterEggCandle::candleLight)
            .Field("_particleSystem", &EasterEggCandle::_particleSystem);
    }

    // Closed for use until an inventory update finds the pollen.
    EasterEggCandle() { CanInteractBool = false; }

    void Interact(SceneObject& character) override {
        const auto* inventory = character.Get<Inventory>();
        if (!activated && inventory && inventory->Has(ItemDefinitionMagicPollen)) Start(Kindle());
    }

    void OnEnable() override {
        ItemInfoSaver::OnEnable();
        // Assigned both ways, so dropping the pollen closes an unlit candle again, and a lit one
        // stays closed whatever is carried. The subscription is tied to the enabled span, so
        // enabling the object again does not leave two of them.
        FollowInventory(WhileEnabled(), [this](const Inventory& inventory) {
            CanInteractBool = !activated && inventory.Has(ItemDefinitionMagicPollen);
        });
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        ItemInfoSaver::OnLoad(fileName, settings);
        // Has to follow the base class's load, since it relies on the loaded value of activated.
        SetActive(candleLight, activated);
    }

private:
    static constexpr float kKindlingSeconds = 1.5f;

    void ListSaved(const SavedValues& values) override {
        // The flame follows `activated`, also when the save fell before it had caught.
        bool activeCandle = activated;
        values.Keep("CanInteractBool", CanInteractBool);
        // Bound to a local copy, so nothing done to it here reaches the member; OnLoad sets the
        // flame from activated alone.
        values.Keep("activeCandle", activeCandle);
        values.Keep("activated", activated);
    }

    Routine Kindle() {
        SocialAchievements::OpenAchievement("magician");
        CanInteractBool = false;
        // Set before the wait, so a second Interact during the 1.5 seconds fails its test and
        // cannot start another Kindle.
        activated = true;
        PlayOnceOn(&Object(), magicSound);
        if (_particleSystem) _particleSystem->Play();
        co_await Seconds(kKindlingSeconds);
        SetActive(candleLight, true);
        if (_particleSystem) _particleSystem->Stop();
        ReportEasterEgg("Candle");
    }

    const ItemDefinition* ItemDefinitionMagicPollen = nullptr;
    const AudioClip* magicSound = nullptr;
    Ref<SceneObject> candleLight;
    Ref<ParticleSystem> _particleSystem;
    bool activated = false;
};

HM_COMPONENT(EasterEggCandle);

}  // namespace hm
