#include "game/Shop/Shop.h"
#include "game/Skins/Item.h"
#include "game/Skins/ProductWeaponSkin.h"
#include "game/Skins/Skin.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"

namespace hm {

/// A Take/Taken label inside a skin row. It reads the row's weapon and skin when it relabels, since a row
/// copied from the template learns them only after it has been created. A skin not yet bought keeps its
/// price, for "Take" there would offer what a tap buys; a bought one is relabelled even when its row has
/// forgotten in memory that it was bought.
class ProductSkinTakeHelper final : public Component {
public:
    static void Describe(Type<ProductSkinTakeHelper>&) {}

    void OnCreate() override {
        productButtonText = Object().Get<Text>();
        productWeaponSkin = Object().GetInParents<ProductWeaponSkin>();
    }

    void OnEnable() override {
        Shop::OnChangeTextAction().Subscribe(WhileEnabled(), [this] { ChangeText(); });
        ChangeText();
    }

    void ChangeText() {
        const ProductWeaponSkin* row = productWeaponSkin;
        if (!row || !row->ItemDefinition() || !row->GetSkin() || !productButtonText) return;
        if (!row->IsBought()) return;
        std::string chosen;
        if (!Provided<Store>()->Defaults().Load(row->ItemDefinition()->SkinKey(), chosen)) return;
        productButtonText->SetText(
            Localisation::Translate(chosen == row->GetSkin()->GetID() ? "Taken" : "Take"));
    }

private:
    Ref<Text> productButtonText;
    Ref<ProductWeaponSkin> productWeaponSkin;
};

HM_COMPONENT(ProductSkinTakeHelper);

}  // namespace hm
