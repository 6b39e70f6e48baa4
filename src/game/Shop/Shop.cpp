/*
 * Takes the payment for the rows and moves the screen around them. Buy checks the balance, has
 * MoneyManager store the price and the goods together, and only then plays the sound, redraws the
 * balance and uploads; both kinds of refusal end in FailedPurchase. Tabs switch by clearing all
 * four before lighting one. The skin page is rebuilt from the item at each opening and changes
 * places with the tabs page by two movements, each with its own Tween so that it can be cut short.
 */
#include "game/Shop/Shop.h"

#include <array>

#include "game/Shop/MoneyManager.h"
#include "game/Skins/Item.h"
#include "game/Skins/ProductWeaponSkin.h"
#include "game/Skins/Skin.h"
#include "game/Social/AnalyticsStatus.h"
#include "game/Social/CloudSave.h"
#include "platform/audio/AudioSource.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/tween/PoseTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

constexpr float kFlashSeconds = 0.15f;
constexpr float kFlashScale = 1.1f;
constexpr float kPageSeconds = 0.5f;
constexpr float kPageOffset = 800;  ///< Where a page waits, above or below the view.

}  // namespace

HM_COMPONENT(Shop);

void Shop::Describe(Type<Shop>& type) {
    type.Field("textBalance", &Shop::textBalance)
        .Field("buySound", &Shop::buySound)
        .Field("failedBuySound", &Shop::failedBuySound)
        .Field("refillMoneySound", &Shop::refillMoneySound)
        .Field("m_ButtonPrimaryWeapons", &Shop::m_ButtonPrimaryWeapons)
        .Field("m_ButtonSecondaryWeapons", &Shop::m_ButtonSecondaryWeapons)
        .Field("m_ButtonTacticalWeapons", &Shop::m_ButtonTacticalWeapons)
        .Field("m_ButtonMisc", &Shop::m_ButtonMisc)
        .Field("m_ParentPrimaryWeapons", &Shop::m_ParentPrimaryWeapons)
        .Field("m_ParentSecondaryWeapons", &Shop::m_ParentSecondaryWeapons)
        .Field("m_ParentTacticalWeapons", &Shop::m_ParentTacticalWeapons)
        .Field("m_ParentMisc", &Shop::m_ParentMisc)
        .Field("m_SelectedColor", &Shop::m_SelectedColor)
        .Field("m_UnselectedColor", &Shop::m_UnselectedColor)
        .Field("m_WeaponAndMiscShop", &Shop::m_WeaponAndMiscShop)
        .Field("m_SkinShop", &Shop::m_SkinShop)
        .Field("m_ParentSkins", &Shop::m_ParentSkins)
        .Field("m_ItemSkinTemplate", &Shop::m_ItemSkinTemplate)
        .Field("m_ButtonBackShop", &Shop::m_ButtonBackShop)
        .Field("m_ButtonBackSkins", &Shop::m_ButtonBackSkins)
        .Operation("SetPrimaryWeapons", &Shop::SetPrimaryWeapons)
        .Operation("SetSecondaryWeapons", &Shop::SetSecondaryWeapons)
        .Operation("SetTacticalWeapons", &Shop::SetTacticalWeapons)
        .Operation("SetMisc", &Shop::SetMisc)
        .Operation("OpenSkinMenu", &Shop::OpenSkinMenu)
        .Operation("CloseSkinMenu", &Shop::CloseSkinMenu)
        .Operation("RefleshMoney", &Shop::RefleshMoney);
}

Shop* Shop::Instance() {
    return Single<Shop>();
}

Event<>& Shop::OnChangeTextAction() {
    // Built on first use and owned by no shop, so a row can subscribe whether or not a shop has
    // been created yet.
    static Event<> event;
    return event;
}

bool Shop::Buy(int productPrice, const Goods& goods) {
    // A balance equal to the price is enough: 100 coins buy a row priced 100 and leave 0, while 99
    // are refused.
    if (MoneyManager::GetMoney() < productPrice) {
        FailedPurchase();
        return false;
    }
    // The amount is a change, so a price of 250 is passed as -250. It is widened before the sign
    // is turned, which keeps the negation in 64 bits. On false the caller must not treat the row
    // as bought.
    if (!MoneyManager::ChangeWith(-std::int64_t{productPrice}, goods)) {
        log::Error("A purchase of {} coins could not be stored", productPrice);
        FailedPurchase();
        return false;
    }
    Play(buySound);
    RefleshMoney();
    // Must follow the stored change, for a copy made earlier would lack the purchase.
    CloudSave::SaveToCloud();
    return true;
}

void Shop::RewindFreeCoinsComplete(int coins, const Goods& alongside) {
    Play(refillMoneySound);
    if (!MoneyManager::ChangeWith(coins, alongside)) log::Error("{} free coins could not be stored", coins);
    RefleshMoney();
    CloudSave::SaveToCloud();
    AnalyticsStatus::Send(
        "earn_virtual_currency",
        {{"value", std::int64_t{coins}}, {"virtual_currency_name", "Coins"}, {"Origin", "Rewind"}});
}

void Shop::RefleshMoney() {
    if (textBalance)
        textBalance->SetText(
            fmt::format("{}: {}", Localisation::Translate("Coins"), MoneyManager::GetMoney()));
}

void Shop::FailedPurchase() {
    if (textBalance) {
        // A second refusal starts again from the text's own colour and size.
        tween::Rewind(*textBalance);
        tween::Rewind(textBalance->Object());
        // The first loop goes out to red and the second comes back, as with the scale below. An
        // odd number of loops would leave the text red and enlarged.
        tween::Tint(*textBalance, Color{1, 0, 0, 1}, kFlashSeconds).Loops(2, LoopMode::BackAndForth);
        tween::Scale(textBalance->Object(), Vec3(kFlashScale), kFlashSeconds)
            .Loops(2, LoopMode::BackAndForth);
    }
    // Outside the check, so a refusal is heard even where no balance text is set.
    Play(failedBuySound);
}

// Does more than its name says: it also hides the four panels, so a call with no SetTab after it
// leaves no tab open.
void Shop::SetUnselectedColor() {
    for (Button* button : {m_ButtonPrimaryWeapons.Get(), m_ButtonSecondaryWeapons.Get(),
                           m_ButtonTacticalWeapons.Get(), m_ButtonMisc.Get()}) {
        if (Image* image = button ? button->GetImage() : nullptr) image->color = m_UnselectedColor;
    }
    for (SceneObject* parent : {m_ParentPrimaryWeapons.Get(), m_ParentSecondaryWeapons.Get(),
                                m_ParentTacticalWeapons.Get(), m_ParentMisc.Get()}) {
        if (parent) parent->SetActive(false);
    }
}

void Shop::SetTab(size_t tab) {
    // Clearing comes first, or the panel opened before would stay visible under the new one.
    SetUnselectedColor();
    // Both arrays follow the numbers used by SetPrimaryWeapons to SetMisc, and `tab` must be 0 to
    // 3. For example, 2 lights the tactical button and shows the tactical panel.
    const std::array<Button*, 4> buttons{m_ButtonPrimaryWeapons, m_ButtonSecondaryWeapons,
                                         m_ButtonTacticalWeapons, m_ButtonMisc};
    const std::array<SceneObject*, 4> parents{m_ParentPrimaryWeapons, m_ParentSecondaryWeapons,
                                              m_ParentTacticalWeapons, m_ParentMisc};
    if (Image* image = buttons[tab] ? buttons[tab]->GetImage() : nullptr) image->color = m_SelectedColor;
    if (parents[tab]) parents[tab]->SetActive(true);
}

void Shop::OpenSkinMenu(const Item* item) {
    if (!item || !m_ParentSkins) return;
    // Removes the rows of the last opening; otherwise the skins of one weapon would be listed
    // together with those of the next.
    for (SceneObject* row : m_ParentSkins->Children()) Destroy(*row);
    for (const Skin* skin : item->Skins()) {
        if (!skin) continue;
        SceneObject* row = m_ItemSkinTemplate.Instantiate(m_ParentSkins);
        auto* product = row ? row->Get<ProductWeaponSkin>() : nullptr;
        if (!product) continue;
        row->SetName(skin->GetID());
        // The default skin is priced 0 in place of whatever price the template carries.
        if (skin->GetID() == item->DefaultSkinID()) product->SetPrice(0);
        product->SetItem(item);
        product->SetSkinAsset(skin);
        // Comes last because it takes no arguments and has to work from the item and skin the row
        // has just been given.
        product->SetSkin();
    }
    // The tabs page leaves for 800 while the skin page comes to 0, the place in view.
    // CloseSkinMenu sends the skin page to -800, so the two wait on opposite sides.
    MovePage(m_WeaponAndMiscShop, m_TabsPageMove, kPageOffset, false);
    MovePage(m_SkinShop, m_SkinsPageMove, 0, true);
    if (m_ButtonBackShop) m_ButtonBackShop->SetActive(false);
    if (m_ButtonBackSkins) m_ButtonBackSkins->SetActive(true);
}

void Shop::CloseSkinMenu() {
    MovePage(m_SkinShop, m_SkinsPageMove, -kPageOffset, false);
    MovePage(m_WeaponAndMiscShop, m_TabsPageMove, 0, true);
}

// A page must be passed with the same Tween each time, m_TabsPageMove or m_SkinsPageMove. With the
// other page's Tween, the kill below would stop the wrong movement and leave this page's own one
// running.
void Shop::MovePage(SceneObject* page, Tween& move, float height, bool shown) {
    if (!page) return;
    // Only the latest movement of a page may hide it: one still under way when the player turns back
    // would otherwise hide, at its end, the page that the later one brought in.
    move.Kill();
    // Activated before the movement starts so that the slide can be seen; a page that leaves stays
    // active until its callback.
    if (shown) page->SetActive(true);
    move = tween::AnchoredMoveY(Widget::Of(*page), height, kPageSeconds);
    if (!shown)
        move.OnComplete(*this, [page = Ref<SceneObject>(page)] {
            // The Ref is tested again because the page may be gone by the time the movement ends.
            if (page) page->SetActive(false);
        });
}

void Shop::OnCreate() {
    audioSource = Object().Get<AudioSource>();
}

void Shop::OnStart() {
    const std::array<Button*, 4> buttons{m_ButtonPrimaryWeapons, m_ButtonSecondaryWeapons,
                                         m_ButtonTacticalWeapons, m_ButtonMisc};
    for (size_t tab = 0; tab < buttons.size(); ++tab) {
        // The number is captured by value, so each button keeps its own; a reference would point
        // to a loop variable that no longer exists when the click comes.
        if (buttons[tab]) buttons[tab]->AddClickListener(*this, [this, tab] { SetTab(tab); });
    }
    // Also hides any other panel that the scene left active.
    SetPrimaryWeapons();
    RefleshMoney();
}

void Shop::Play(const AudioClip* clip) const {
    // An unset clip or an object without an AudioSource gives silence, so callers need no check.
    if (clip && audioSource) audioSource->PlayOnce(clip);
}

}  // namespace hm
