#pragma once

#include "game/Shop/ProductBase.h"

namespace hm {

class Image;

enum class WeaponType { Primary = 0, Secondary = 1, Tactical = 2 };

/// A weapon row of a slot's tab: bought once, then taken into the slot, which makes it what a new game
/// grants. Owned while the weapon name is a key of the settings.
class ProductWeapon final : public ProductBase {
public:
    static void Describe(Type<ProductWeapon>& type);

    const hm::Item* Item() const { return item; }
    WeaponType GetWeaponType() const { return weaponType; }
    bool Owned() const;
    /// The settings key of its slot.
    std::string_view SlotKey() const;

    void TryBuyWeapon();
    void TryTakeProduct();
    void RefleshInfo();
    void RefleshIcon();
    void ChangeText();
    /// The term of the label of an owned weapon of its slot: "Taken" when the slot holds `weaponName`, else
    /// "Take". Null while the weapon is not owned or the slot holds nothing.
    const char* TakeTerm(std::string_view weaponName) const;
    void OnLocalize() { RefleshInfo(); }
    void OnLoadDataComplete() { RefleshInfo(); }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    const hm::Item* item = nullptr;
    WeaponType weaponType = WeaponType::Primary;
    int productPrice = 0;
    Ref<Text> productPriceText;
    Ref<Text> productNameText;
    Ref<Text> productDescriptionText;
    Ref<Image> productIcon;
    Ref<Button> buttonSkins;
};

}  // namespace hm
