/*
 * Keeps one text in step with the weapon row around it. Creation finds the text, the row and the
 * weapon's name; enabling and each raise of the shop's event then ask the row which word to show.
 */
#include "game/Shop/ProductWeapon.h"
#include "game/Skins/Item.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"

namespace hm {

/// A Take/Taken label inside a weapon row, relabelled whenever any row of the shop is taken.
class ProductTakeHelper final : public Component {
public:
    static void Describe(Type<ProductTakeHelper>&) {}

    void OnCreate() override {
        productButtonText = Object().Get<Text>();
        product = Object().GetInParents<ProductWeapon>();
        // A row without an item is never owned, so TakeTerm then gives null whatever name it is
        // passed.
        if (product && product->Item()) productID = product->Item()->WeaponName();
    }

    void OnEnable() override {
        Shop::OnChangeTextAction().Subscribe(WhileEnabled(), [this] { ChangeText(); });
        ChangeText();
    }

    void ChangeText() {
        if (!product || !productButtonText) return;
        // On null the text stays as it is instead of being blanked.
        if (const char* term = product->TakeTerm(productID))
            productButtonText->SetText(Localisation::Translate(term));
    }

private:
    Ref<Text> productButtonText;
    Ref<ProductWeapon> product;
    std::string productID;
};

HM_COMPONENT(ProductTakeHelper);

}  // namespace hm
