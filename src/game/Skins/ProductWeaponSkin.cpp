/*
 * Runs one row of a weapon's skin page as a small state machine: waiting for purchase, purchased,
 * equipped. The Set method of a state binds the matching click action and saves the state under
 * StateKey, which belongs to this row. The chosen skin's ID lies under the weapon's SkinKey and is
 * shared by that weapon's rows. Equipping raises a shop event, and rows that hear it compare the
 * shared ID with their own in ChangeText.
 */
#include "game/Skins/ProductWeaponSkin.h"

#include "game/Skins/Item.h"
#include "game/Skins/Skin.h"
#include "game/Social/AnalyticsStatus.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(ProductWeaponSkin);

void ProductWeaponSkin::Describe(Type<ProductWeaponSkin>& type) {
    type.Field("price", &ProductWeaponSkin::price, NotNegative)
        .Field("skinImage", &ProductWeaponSkin::skinImage)
        .Field("skinNameText", &ProductWeaponSkin::skinNameText)
        .Field("buttonBuy", &ProductWeaponSkin::buttonBuy)
        .Field("productButtonText", &ProductWeaponSkin::productButtonText);
}

void ProductWeaponSkin::OnCreate() {
    if (productButtonText) productButtonText->SetText(fmt::format("<sprite=0>{}", price));
}

void ProductWeaponSkin::OnEnable() {
    Shop::OnChangeTextAction().Subscribe(WhileEnabled(), [this] { ChangeText(); });
    // Catches up with a choice made while the row was disabled and heard no events.
    ChangeText();
}

void ProductWeaponSkin::SetSkin() {
    if (!skin || !item) return;
    if (skinImage) skinImage->SetSprite(skin->GetIcon());
    if (skinNameText) skinNameText->SetText(skin->GetLocalizedName());
    if (productButtonText) productButtonText->SetText(fmt::format("<sprite=0>{}", price));
    if (price != 0) return;
    StoredFile& settings = Provided<Store>()->Defaults();
    // Only a skin with price 0 gets here. With no choice stored, the fallback is its own ID, so it
    // comes out equipped; a stored ID of another skin that the weapon knows leads to SetPurchased
    // instead.
    const std::string chosen = settings.LoadOr(item->SkinKey(), skin->GetID());
    if (chosen != skin->GetID() && item->FindSkin(chosen)) {
        SetPurchased();
    } else {
        SetEquipped();
    }
}

void ProductWeaponSkin::OnStart() {
    if (!skin || !item) return;
    Provided<Store>()->Defaults().Load(StateKey(), skinState);
    Apply(skinState);
}

void ProductWeaponSkin::Apply(SkinState state) {
    switch (state) {
        case SkinState::WaitingPurchase: return SetWaitingPurchase();
        case SkinState::Purchased: return SetPurchased();
        case SkinState::Equipped: return SetEquipped();
    }
    // Reached only by a value outside the enumerators, such as 3, which is treated as not bought.
    SetWaitingPurchase();
}

bool ProductWeaponSkin::IsBought() const {
    SkinState stored = SkinState::WaitingPurchase;
    Provided<Store>()->Defaults().Load(StateKey(), stored);
    return stored != SkinState::WaitingPurchase;
}

void ProductWeaponSkin::SetWaitingPurchase() {
    skinState = SkinState::WaitingPurchase;
    OnClick(&ProductWeaponSkin::BuySkin);
    StoreState();
}

void ProductWeaponSkin::SetPurchased() {
    if (productButtonText) productButtonText->SetText(Localisation::Translate("Take"));
    skinState = SkinState::Purchased;
    OnClick(&ProductWeaponSkin::Take);
    StoreState();
}

void ProductWeaponSkin::SetEquipped() {
    if (productButtonText) productButtonText->SetText(Localisation::Translate("Taken"));
    skinState = SkinState::Equipped;
    OnClick(&ProductWeaponSkin::Take);
    StoreState();
    // Raised last, because ChangeText passes over a row whose state is still WaitingPurchase.
    Shop::OnChangeTextActionInvoke();
}

void ProductWeaponSkin::BuySkin() {
    if (!skin || !item) return;
    const SkinState bought = SkinState::Purchased;
    // The purchased state is saved by the callback handed to TryBuy. A false result leaves the row
    // as it was and sends no event.
    if (!TryBuy(price, [&](KeyedValues& settings) { settings.Save(StateKey(), bought); })) return;
    SetPurchased();
    AnalyticsStatus::Send("spend_virtual_currency",
                          {{"item_name", fmt::format("Skin_{}_{}", item->WeaponName(), skin->GetID())},
                           {"value", std::int64_t{price}},
                           {"virtual_currency_name", "Coins"}});
}

void ProductWeaponSkin::Take() {
    if (!skin || !item) return;
    // The ID is saved before SetEquipped, whose event makes the rows read it; in the other order
    // they would compare themselves with the old choice.
    Provided<Store>()->Defaults().Save(item->SkinKey(), skin->GetID());
    SetEquipped();
}

void ProductWeaponSkin::ChangeText() {
    if (skinState == SkinState::WaitingPurchase || !skin || !item) return;
    StoredFile& settings = Provided<Store>()->Defaults();
    std::string chosen;
    if (!settings.Load(item->SkinKey(), chosen)) return;
    const bool mine = chosen == skin->GetID();
    if (productButtonText) productButtonText->SetText(Localisation::Translate(mine ? "Taken" : "Take"));
    // Only memory changes here. The stored state stays, so IsBought still answers true for a
    // bought row that is no longer the chosen one, and its button keeps the Take action.
    skinState = mine ? SkinState::Equipped : SkinState::WaitingPurchase;
}

void ProductWeaponSkin::OnClick(void (ProductWeaponSkin::*action)()) {
    if (!buttonBuy) return;
    // Without the removal, a row that has just been bought would run both BuySkin and Take on one
    // click.
    buttonBuy->RemoveClickListeners();
    buttonBuy->AddClickListener(*this, [this, action] { (this->*action)(); });
}

void ProductWeaponSkin::StoreState() const {
    if (skin && item) Provided<Store>()->Defaults().Save(StateKey(), skinState);
}

std::string ProductWeaponSkin::StateKey() const {
    return item->SkinKey() + skin->GetID() + "State";
}

}  // namespace hm
