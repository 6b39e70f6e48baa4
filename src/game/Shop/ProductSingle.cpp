/*
 * Sells a good that can be owned only once, with the presence of one settings key as the whole
 * record of ownership. A row priced 0 grants itself at start, while any other goes through the
 * inherited TryBuy, which writes the key as part of the payment. RefleshInfo looks the key up on
 * each call, so the row needs no flag of its own.
 */
#include "game/Shop/ProductSingle.h"

#include "game/Social/AnalyticsStatus.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(ProductSingle);

void ProductSingle::Describe(Type<ProductSingle>& type) {
    type.Field("productNameID", &ProductSingle::productNameID, IsTerm)
        .Field("productDescription", &ProductSingle::productDescription, IsTerm)
        .Field("productPrice", &ProductSingle::productPrice, NotNegative)
        .Field("productNameText", &ProductSingle::productNameText)
        .Field("productDescriptionText", &ProductSingle::productDescriptionText)
        .Field("productPriceText", &ProductSingle::productPriceText)
        .Operation("TryBuyProduct", &ProductSingle::TryBuyProduct)
        .Operation("RefleshInfo", &ProductSingle::RefleshInfo);
}

void ProductSingle::OnStart() {
    if (productPrice != 0) return;
    Provided<Store>()->Defaults().Save(productNameID, true);
    // A label drawn before the key was written would still show a price of 0.
    RefleshInfo();
}

void ProductSingle::OnEnable() {
    RefleshInfo();
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] { OnLocalize(); });
}

bool ProductSingle::Owned() const {
    return Provided<Store>()->Defaults().Has(productNameID);
}

void ProductSingle::RefleshInfo() {
    if (productPriceText)
        productPriceText->SetText(Owned() ? Localisation::Translate("Purchased")
                                          : fmt::format("<sprite=0>{}", productPrice));
    if (productNameText) productNameText->SetText(Localisation::Translate(productNameID));
    if (productDescriptionText) productDescriptionText->SetText(Localisation::Translate(productDescription));
}

void ProductSingle::TryBuyProduct() {
    // Buy looks only at the balance, so this check is what keeps a second tap from paying again.
    if (Owned()) return;
    if (TryBuy(productPrice, [this](KeyedValues& settings) { settings.Save(productNameID, true); })) {
        // Sent only once the purchase has been stored, so a refusal reports no spending.
        AnalyticsStatus::Send("spend_virtual_currency", {{"item_name", productNameID},
                                                         {"value", std::int64_t{productPrice}},
                                                         {"virtual_currency_name", "Coins"}});
    }
    RefleshInfo();
}

}  // namespace hm
