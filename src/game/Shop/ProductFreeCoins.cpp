/*
 * Pays out a ladder of coin rewards one step at a time and shows the step that the next payout
 * will use. The current step is loaded at start, brought into range, and then used minus one as
 * the index into the list. A payout hands the following step to the shop together with the coins,
 * after which the step in memory moves and the row is redrawn.
 */
#include "game/Shop/ProductFreeCoins.h"

#include <algorithm>

#include "game/Shop/Shop.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/store/Store.h"
#include "platform/widgets/Text.h"

namespace hm {

HM_COMPONENT(ProductFreeCoins);

void FreeCoinsLevel::Describe(Fields<FreeCoinsLevel>& fields) {
    fields.Field("productDescription", &FreeCoinsLevel::productDescription, IsTerm)
        .Field("productCurrentCoins", &FreeCoinsLevel::productCurrentCoins, NotNegative);
}

void ProductFreeCoins::Describe(Type<ProductFreeCoins>& type) {
    type.Field("productLevels", &ProductFreeCoins::productLevels)
        .Field("productNameID", &ProductFreeCoins::productNameID)
        .Field("productCoinsText", &ProductFreeCoins::productCoinsText)
        .Field("productDescriptionText", &ProductFreeCoins::productDescriptionText)
        .Operation("RewindComplete", &ProductFreeCoins::RewindComplete)
        .Operation("RefleshInfo", &ProductFreeCoins::RefleshInfo);
}

void ProductFreeCoins::OnCreate() {
    shop = FindFirst<Shop>();
    // Counted before OnStart, which clamps against it. An empty ladder gives 0, which makes
    // RefleshInfo and RewindComplete return early.
    maxLevels = static_cast<int>(productLevels.size());
}

void ProductFreeCoins::OnStart() {
    Provided<Store>()->Defaults().Load(LevelKey(), currentProductLevel);
    // A step stored by another version of the ladder is brought into this one.
    currentProductLevel = std::clamp(currentProductLevel, 1, std::max(maxLevels, 1));
    RefleshInfo();
}

void ProductFreeCoins::OnEnable() {
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] { OnLocalize(); });
}

void ProductFreeCoins::RefleshInfo() {
    // The clamp leaves the step at 1 for an empty ladder, so without this check the line below
    // would read element 0 of an empty list.
    if (maxLevels == 0) return;
    const FreeCoinsLevel& step = productLevels[currentProductLevel - 1];
    if (productCoinsText) productCoinsText->SetText(std::to_string(step.productCurrentCoins));
    if (productDescriptionText)
        productDescriptionText->SetText(
            Localisation::Format(step.productDescription, step.productCurrentCoins));
}

void ProductFreeCoins::RewindComplete() {
    if (maxLevels == 0) return;
    const int coins = productLevels[currentProductLevel - 1].productCurrentCoins;
    // With three steps, 1 goes to 2, 2 to 3 and 3 back to 1.
    const int next = currentProductLevel == maxLevels ? 1 : currentProductLevel + 1;
    // The step is stored with the coins, so that a copy never holds one without the other.
    const Goods step = [&](KeyedValues& settings) { settings.Save(LevelKey(), next); };
    if (shop) {
        shop->RewindFreeCoinsComplete(coins, step);
    } else {
        Provided<Store>()->Defaults().Update(step);
    }
    currentProductLevel = next;
    RefleshInfo();
}

}  // namespace hm
