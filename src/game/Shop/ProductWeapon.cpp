/*
 * Runs a weapon row from purchase to equipping on two settings keys: the weapon's name marks it as
 * owned, and the slot's key holds the name of the weapon taken. The same button buys a weapon not
 * yet owned and takes one that is. A take is followed by the shop's event, on which the other rows
 * read the slot again and change their labels.
 */
#include "game/Shop/ProductWeapon.h"

#include "game/Skins/Item.h"
#include "game/Skins/Skin.h"
#include "game/Social/AnalyticsStatus.h"
#include "game/player/weapons/Loadout.h"
#include "platform/content/EnumNames.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(ProductWeapon);

void ProductWeapon::Describe(Type<ProductWeapon>& type) {
    type.Field("item", &ProductWeapon::item)
        .Field("weaponType", &ProductWeapon::weaponType)
        .Field("productPrice", &ProductWeapon::productPrice, NotNegative)
        .Field("productPriceText", &ProductWeapon::productPriceText)
        .Field("productNameText", &ProductWeapon::productNameText)
        .Field("productDescriptionText", &ProductWeapon::productDescriptionText)
        .Field("productIcon", &ProductWeapon::productIcon)
        .Field("buttonSkins", &ProductWeapon::buttonSkins)
        .Operation("TryBuyWeapon", &ProductWeapon::TryBuyWeapon)
        .Operation("TryTakeProduct", &ProductWeapon::TryTakeProduct)
        .Operation("RefleshInfo", &ProductWeapon::RefleshInfo)
        .Operation("OnLoadDataComplete", &ProductWeapon::OnLoadDataComplete);
}

// False for a row without an item, which is why ChangeText can use the item after this check
// alone.
bool ProductWeapon::Owned() const {
    return item && Provided<Store>()->Defaults().Has(item->WeaponName());
}

std::string_view ProductWeapon::SlotKey() const {
    // The enum value is the index, so WeaponType and kLoadoutSlots must keep the same order:
    // Secondary is 1 and reads the second entry.
    return kLoadoutSlots[static_cast<size_t>(weaponType)].key;
}

void ProductWeapon::OnCreate() {
    StoredFile& settings = Provided<Store>()->Defaults();
    const LoadoutSlot& slot = kLoadoutSlots[static_cast<size_t>(weaponType)];
    // Written only while the key is absent, so an earlier choice survives. Of several rows sharing
    // a slot, the first fills it and the others find it filled.
    if (!settings.Has(slot.key)) settings.Save(slot.key, std::string(slot.defaultWeapon));
}

void ProductWeapon::OnStart() {
    if (productPrice != 0 || !item) return;
    // A free weapon becomes owned here but is not taken; the slot keeps what it holds.
    Provided<Store>()->Defaults().Save(item->WeaponName(), true);
    RefleshInfo();
}

void ProductWeapon::OnEnable() {
    Shop::OnChangeTextAction().Subscribe(WhileEnabled(), [this] { ChangeText(); });
    RefleshInfo();
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] { OnLocalize(); });
}

void ProductWeapon::RefleshInfo() {
    if (!item) return;
    // The price goes in first because ChangeText, called below, writes over the same text once the
    // weapon is owned. In the reverse order an owned weapon would show its price.
    if (productPriceText) productPriceText->SetText(fmt::format("<sprite=0>{}", productPrice));
    if (productNameText) productNameText->SetText(Localisation::Translate(item->WeaponName()));
    if (productDescriptionText)
        productDescriptionText->SetText(Localisation::Translate(item->ShopDescriprion()));
    RefleshIcon();
    ChangeText();
    if (buttonSkins) buttonSkins->SetInteractable(Owned());
}

void ProductWeapon::RefleshIcon() {
    if (!item || !productIcon) return;
    // The default skin stands for a choice that was never made or names no skin.
    if (const Skin* chosen = item->FindSkin(item->ChosenSkinID())) productIcon->SetSprite(chosen->GetIcon());
}

void ProductWeapon::ChangeText() {
    if (!Owned()) return;
    RefleshIcon();
    if (const char* term = TakeTerm(item->WeaponName()); term && productPriceText)
        productPriceText->SetText(Localisation::Translate(term));
}

const char* ProductWeapon::TakeTerm(std::string_view weaponName) const {
    std::string taken;
    if (!Owned() || !Provided<Store>()->Defaults().Load(SlotKey(), taken)) return nullptr;
    return taken == weaponName ? "Taken" : "Take";
}

void ProductWeapon::TryBuyWeapon() {
    if (!item) return;
    if (Owned()) {
        // The slot must be saved before the event is raised, since the subscribers read it again
        // and would otherwise show the earlier choice.
        TryTakeProduct();
        Shop::OnChangeTextActionInvoke();
        return;
    }
    // Buying stores ownership alone and leaves the slot as it was. The row therefore reads "Take"
    // after the refresh, and a second tap equips the weapon, unless the slot already names it.
    if (!TryBuy(productPrice, [this](KeyedValues& settings) { settings.Save(item->WeaponName(), true); }))
        return;
    RefleshInfo();
    AnalyticsStatus::Send("spend_virtual_currency", {{"item_name", item->WeaponName()},
                                                     {"value", std::int64_t{productPrice}},
                                                     {"virtual_currency_name", "Coins"}});
}

void ProductWeapon::TryTakeProduct() {
    if (!item) return;
    // Changes this row's own text only; the event that reaches the other rows is raised by
    // TryBuyWeapon.
    if (productPriceText) productPriceText->SetText(Localisation::Translate("Taken"));
    Provided<Store>()->Defaults().Save(SlotKey(), item->WeaponName());
}

}  // namespace hm
