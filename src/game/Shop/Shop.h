#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

namespace hm {

class AudioClip;
class AudioSource;
class Button;
class Item;
class KeyedValues;
class Text;

/// What a purchase stores beside the balance, in the same step.
using Goods = std::function<void(KeyedValues& settings)>;

/// The shop's frame: the balance, the four tabs, the one purchase step of every row, the skin page and the
/// payment of free coins.
class Shop final : public Component {
public:
    static void Describe(Type<Shop>& type);

    /// Null in a scene without one.
    static Shop* Instance();
    /// Every Take/Taken label refreshes on it.
    static Event<>& OnChangeTextAction();
    static void OnChangeTextActionInvoke() { OnChangeTextAction().Raise(); }

    /// Takes the price and stores the goods in one step, then uploads the cloud copy. A balance short of the
    /// price, or settings that cannot be stored, take nothing and give false.
    bool Buy(int productPrice, const Goods& goods);
    /// Pays the coins, storing `alongside` with them, then uploads the cloud copy.
    void RewindFreeCoinsComplete(int coins, const Goods& alongside = nullptr);

    void RefleshMoney();
    void FailedPurchase();

    void SetPrimaryWeapons() { SetTab(0); }
    void SetSecondaryWeapons() { SetTab(1); }
    void SetTacticalWeapons() { SetTab(2); }
    void SetMisc() { SetTab(3); }
    void SetUnselectedColor();

    void OpenSkinMenu(const Item* item);
    void CloseSkinMenu();

    void OnCreate() override;
    void OnStart() override;

private:
    void SetTab(size_t tab);
    /// Moves a page to `height`; a page that goes is hidden once there, one that comes is shown at once.
    void MovePage(SceneObject* page, Tween& move, float height, bool shown);
    void Play(const AudioClip* clip) const;

    Ref<Text> textBalance;
    const AudioClip* buySound = nullptr;
    const AudioClip* failedBuySound = nullptr;
    const AudioClip* refillMoneySound = nullptr;
    Ref<Button> m_ButtonPrimaryWeapons;
    Ref<Button> m_ButtonSecondaryWeapons;
    Ref<Button> m_ButtonTacticalWeapons;
    Ref<Button> m_ButtonMisc;
    Ref<SceneObject> m_ParentPrimaryWeapons;
    Ref<SceneObject> m_ParentSecondaryWeapons;
    Ref<SceneObject> m_ParentTacticalWeapons;
    Ref<SceneObject> m_ParentMisc;
    Color m_SelectedColor;
    Color m_UnselectedColor;
    Ref<SceneObject> m_WeaponAndMiscShop;
    Ref<SceneObject> m_SkinShop;
    Ref<SceneObject> m_ParentSkins;
    Template m_ItemSkinTemplate;
    Ref<SceneObject> m_ButtonBackShop;
    Ref<SceneObject> m_ButtonBackSkins;

    Ref<AudioSource> audioSource;
    Tween m_TabsPageMove;
    Tween m_SkinsPageMove;
};

}  // namespace hm
