#include "game/Skins/Item.h"
#include "game/Skins/Skin.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {

/// Marks the variant of a weapon model that shows one skin.
class SkinIdentifier final : public Component {
public:
    static void Describe(Type<SkinIdentifier>& type) { type.Field("skin", &SkinIdentifier::skin); }

    const Skin* GetSkin() const { return skin; }

private:
    const Skin* skin = nullptr;
};

HM_COMPONENT(SkinIdentifier);

/// Keeps only the variant of the chosen skin on a weapon model.
class SkinManager final : public Component {
public:
    static void Describe(Type<SkinManager>& type) { type.Field("item", &SkinManager::item); }

    void OnCreate() override {
        skinIdentifiers = Object().GetAllInChildren<SkinIdentifier>();
        if (!item) return log::Error("{}: Нужно добавить Item", Object().Name());
        // A choice that names no skin of the weapon falls back to the default.
        const std::string chosen = item->ChosenSkinID();
        for (SkinIdentifier* identifier : skinIdentifiers) {
            if (identifier->GetSkin() && identifier->GetSkin()->GetID() == chosen) {
                identifier->Object().SetActive(true);
            } else {
                destroySkins.push_back(&identifier->Object());
            }
        }
        // A held weapon's model is first active as it is raised: the other looks leave at once, so that no
        // frame draws two of them before they are gone.
        for (const Ref<SceneObject>& variant : destroySkins) {
            if (!variant) continue;
            variant->SetActive(false);
            Destroy(*variant);
        }
    }

private:
    const Item* item = nullptr;
    std::vector<SkinIdentifier*> skinIdentifiers;
    std::vector<Ref<SceneObject>> destroySkins;
};

HM_COMPONENT(SkinManager);

}  // namespace hm
