/*
 * Shows the next level of an upgrade and sells it. `OnCreate` counts the levels, `OnEnable` reads
 * how many are owned, and `OnStart` grants a free first level. The display and the purchase then
 * use the number owned as the index of the next level.
 */
#include "game/Shop/Product.h"

#include <algorithm>

#include "game/Social/AnalyticsStatus.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(Product);

void ProductLevels::Describe(Fields<ProductLevels>& fields) {
    fields.Field("productDescription", &ProductLevels::productDescription, IsTerm)
        .Field("productPrice", &ProductLevels::productPrice, NotNegative)
        .Field("productCustomValue", &ProductLevels::productCustomValue);
}

void Product::Describe(Type<Product>& type) {
    type.Field("productLevels", &Product::productLevels)
        .Field("productNameID", &Product::productNameID, IsTerm)
        .Field("productNameText", &Product::productNameText)
        .Field("productDescriptionText", &Product::productDescriptionText)
        .Field("productPriceText", &Product::productPriceText)
        .Operation("TryBuyProduct", &Product::Buy)
        .Operation("RefleshInfo", &Product::RefleshInfo);
}

void Product::OnCreate() {
    // Must be set before `OnEnable` runs, which clamps the owned level to it; a count still at
    // zero would clamp the level to zero.
    maxLevels = static_cast<int>(productLevels.size());
}

void Product::OnEnable() {
    StoredFile& settings = Provided<Store>()->Defaults();
    settings.Load(LevelKey(), currentProductLevel);
    // A level stored by another version of the table is brought into this one.
    currentProductLevel = std::clamp(currentProductLevel, 0, maxLevels);
    RefleshInfo();
}

void Product::OnStart() {
    if (maxLevels == 0 || productLevels[0].productPrice != 0 || currentProductLevel != 0) return;
    currentProductLevel = 1;
    // The value is stored but not the level, so the grant repeats at a later start as long as no
    // purchase has stored a level.
    Provided<Store>()->Defaults().Save(productNameID, float(productLevels[0].productCustomValue));
    RefleshInfo();
}

void Product::RefleshInfo() {
    if (maxLevels == 0) return;
    const bool allOwned = currentProductLevel >= maxLevels;
    // With three levels and one owned, this is index 1, named as level 2; with all three owned it
    // stays at index 2, the last.
    const ProductLevels& shown = productLevels[allOwned ? maxLevels - 1 : currentProductLevel];
    if (productDescriptionText)
        productDescriptionText->SetText(Localisation::Translate(shown.productDescription));
    std::string name = Localisation::Translate(productNameID);
    if (maxLevels >= 2) {
        name += allOwned ? fmt::format(" ({})", Localisation::Translate("levelmax"))
                         : fmt::format(" ({} {})", Localisation::Translate("level"), currentProductLevel + 1);
    }
    if (productNameText) productNameText->SetText(name);
    if (productPriceText)
        productPriceText->SetText(allOwned ? Localisation::Translate("Purchased")
                                           : fmt::format("<sprite=0>{}", shown.productPrice));
}

bool Product::TryBuyProduct() {
    // Also covers an empty table, where both are zero, so the index below is in range.
    if (currentProductLevel >= maxLevels) return false;
    const ProductLevels& bought = productLevels[currentProductLevel];
    const int level = currentProductLevel + 1;
    // The callback writes the value and the new level, while the field changes after `TryBuy` has
    // returned true, so a refused purchase leaves the display as it was.
    const bool paid = TryBuy(bought.productPrice, [&](KeyedValues& settings) {
        settings.Save(productNameID, float(bought.productCustomValue));
        settings.Save(LevelKey(), level);
    });
    if (!paid) return false;
    currentProductLevel = level;
    // `level` counts from one, so buying index 0 is sent with the suffix "_Level_1".
    AnalyticsStatus::Send("spend_virtual_currency",
                          {{"item_name", fmt::format("{}_Level_{}", productNameID, level)},
                           {"value", std::int64_t{bought.productPrice}},
                           {"virtual_currency_name", "Coins"}});
    RefleshInfo();
    return true;
}

}  // namespace hm
