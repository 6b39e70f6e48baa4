#include "game/Shop/MoneyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr std::string_view kKey = "Money";

void ChangeBalance(std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    const auto balance =
        std::clamp<std::int64_t>(MoneyManager::GetMoney() + change, Limits::min(), Limits::max());
    Provided<Store>()->Defaults().Save(kKey, static_cast<int>(balance));
}

}  // namespace

int MoneyManager::GetMoney() {
    return Provided<Store>()->Defaults().LoadOr(kKey, 0);
}

void MoneyManager::AddMoney(int amount) {
    ChangeBalance(amount);
}

void MoneyManager::RemoveMoney(int amount) {
    ChangeBalance(-std::int64_t{amount});
}

}  // namespace hm
