#include "game/Save/BaseSaver.h"
#include "game/Save/SaveManager.h"
#include "game/player/weapons/LoadoutAmmo.h"
#include "game/world/spawners/Generator.h"
#include "platform/inventory/items/ItemCategory.h"
#include "platform/scene/Type.h"

namespace hm {

/// Adds the ammunition of the run's weapons to the random templates of the spawner beside it. It saves
/// nothing, and is a saver only to hear when the weapons have been loaded.
class GeneratorAmmoHelper final : public BaseSaver {
public:
    /// So that the spawner's start set can hold ammunition.
    static constexpr bool kGoesFirst = true;

    static void Describe(Type<GeneratorAmmoHelper>& type) {
        type.Base<BaseSaver>().Field("ammoCategory", &GeneratorAmmoHelper::ammoCategory);
    }

    void OnLoad(const std::string&, const SaveSettings&) override { AddAmmo(); }

    void OnCreate() override {
        generator = Object().Get<Generator>();
        if (!generator) log::Error("{}: отсутствует компонент Generator", Object().Name());
    }

    void OnStart() override {
        if (!SaveManager::SaveExists()) AddAmmo();
    }

private:
    SaveList List() const override { return SaveList::Doors; }

    void AddAmmo() const {
        if (!generator) return;
        for (const Template& pickup : LoadoutAmmo(ammoCategory))
            generator->SpawnRandomObjectsPrefabs().push_back(pickup);
    }

    const ItemCategory* ammoCategory = nullptr;
    Ref<Generator> generator;
};

HM_COMPONENT(GeneratorAmmoHelper);

}  // namespace hm
