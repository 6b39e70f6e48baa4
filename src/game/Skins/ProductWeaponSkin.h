#pragma once

#include "game/Shop/ProductBase.h"

namespace hm {

class Image;
class Skin;

enum class SkinState { WaitingPurchase = 0, Purchased = 1, Equipped = 2 };

/// A row of a weapon's skin page: a skin is bought, then taken into use. Its state is stored under "Skin",
/// the weapon name, the skin's ID and "State".
class ProductWeaponSkin final : public ProductBase {
public:
    static void Describe(Type<ProductWeaponSkin>& type);

    int Price() const { return price; }
    void SetPrice(int value) { price = value; }
    const Skin* GetSkin() const { return skin; }
    void SetSkinAsset(const Skin* value) { skin = value; }
    const Item* ItemDefinition() const { return item; }
    void SetItem(const Item* value) { item = value; }
    /// Whether the stored state says the skin has been bought, whatever the row now holds in memory.
    bool IsBought() const;

    /// Called once the row's price, weapon and skin are set.
    void SetSkin();
    void BuySkin();
    void Take();
    void SetWaitingPurchase();
    void SetPurchased();
    void SetEquipped();
    void ChangeText();

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void Apply(SkinState state);
    void OnClick(void (ProductWeaponSkin::*action)());
    void StoreState() const;
    std::string StateKey() const;

    int price = 0;
    const Skin* skin = nullptr;
    const Item* item = nullptr;
    Ref<Image> skinImage;
    Ref<Text> skinNameText;
    Ref<Button> buttonBuy;
    Ref<Text> productButtonText;
    SkinState skinState = SkinState::WaitingPurchase;
};

}  // namespace hm
