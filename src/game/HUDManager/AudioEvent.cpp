/*
 * Compares the name of each item added to the inventory with a fixed table of ingredients. The
 * first match of an entry sets its flag and plays the effect, and later matches of it do nothing.
 * ListSaved hands the same flags to the saver, so what counts as the first time carries over from
 * a loaded game.
 */
#include <array>

#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/Save/BaseSaver.h"
#include "platform/audio/AudioSource.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

/// Darkens the screen for a moment, with a sound, the first time that each of the ritual's ingredients is
/// found.
class AudioEvent final : public BaseSaver {
public:
    static void Describe(Type<AudioEvent>& type) {
        type.Base<BaseSaver>().Field("m_InventoryBridge", &AudioEvent::m_InventoryBridge);
    }

    void OnStart() override {
        if (!m_InventoryBridge) return;
        m_InventoryBridge->Object()
            .Bus(kInventoryOnAdd)
            .Subscribe(*this, [this](const ItemStack& added, auto&) { OnAddItemToInventory(added); });
    }

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override {
        // Clearing comes before the base class loads, so a flag that the load leaves alone reads
        // as not found instead of keeping its value from earlier play.
        for (Ingredient& ingredient : ingredients) ingredient.found = false;
        BaseSaver::OnLoad(fileName, settings);
    }

private:
    static constexpr float kDarkness = 0.9f;
    static constexpr float kFadeSeconds = 0.5f;

    struct Ingredient {
        std::string_view item;
        std::string_view keySuffix;
        bool found = false;
    };

    void ListSaved(const SavedValues& values) override {
        // The suffix is the key of the flag in the save, so renaming one cuts it off from existing
        // saves.
        for (Ingredient& ingredient : ingredients) values.Keep(ingredient.keySuffix, ingredient.found);
    }

    void OnAddItemToInventory(const ItemStack& added) {
        for (Ingredient& ingredient : ingredients) {
            // The name is tested first, so only the matching entry's flag is touched. The exchange
            // returns the old value: the first Crystal gives false and plays, the second gives
            // true and does not.
            if (added.item->Name() == ingredient.item && !std::exchange(ingredient.found, true)) PlayEffect();
        }
    }

    void PlayEffect() const {
        const HUDManager* hud = GlobalHUD::HUDManager();
        if (CanvasGroup* panelBlack = hud ? hud->PanelBlack() : nullptr) {
            tween::Rewind(*panelBlack);
            // Two loops make one trip there and back: 0.5 seconds to 0.9, then 0.5 seconds back.
            tween::Alpha(*panelBlack, kDarkness, kFadeSeconds).Loops(2, LoopMode::BackAndForth);
        }
        if (auto* audioSource = Object().Get<AudioSource>()) audioSource->Play();
    }

    Ref<InventoryBridge> m_InventoryBridge;
    std::array<Ingredient, 5> ingredients{{
        {"Black Flower", "m_BlackFlowerIsPlaying"},
        {"Crystal", "m_CrystalIsPlaying"},
        {"Philosopher's Stone", "m_PhilosophersStoneIsPlaying"},
        {"Rotten Apple", "m_RottenAppleIsPlaying"},
        {"Snowman Blood", "m_SnowmanBloodIsPlaying"},
    }};
};

}  // namespace

HM_COMPONENT(AudioEvent);

}  // namespace hm
