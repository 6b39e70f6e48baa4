/*
 * Reads and changes the balance stored under one key of the settings; both adding and removing go
 * through `ChangeWith`.
 */
#include "game/Shop/MoneyManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/store/Store.h"

namespace hm {
namespace {

constexpr std::string_view kKey = "Money";

}  // namespace

int MoneyManager::GetMoney() {
    return Provided<Store>()->Defaults().LoadOr(kKey, 0);
}

void MoneyManager::AddMoney(int amount) {
    ChangeWith(amount, nullptr);
}

void MoneyManager::RemoveMoney(int amount) {
    // Widened before the sign is turned, since the lowest `int` has no positive counterpart in 32
    // bits.
    ChangeWith(-std::int64_t{amount}, nullptr);
}

bool MoneyManager::ChangeWith(std::int64_t amount, const std::function<void(KeyedValues&)>& alongside) {
    using Limits = std::numeric_limits<int>;
    return Provided<Store>()->Defaults().Update([&](KeyedValues& settings) {
        const std::int64_t balance = settings.LoadOr(kKey, 0);
        // The sum is made in 64 bits and then clamped: 2147483647 plus 5 stays 2147483647.
        settings.Save(
            kKey, static_cast<int>(std::clamp<std::int64_t>(balance + amount, Limits::min(), Limits::max())));
        if (alongside) alongside(settings);
    });
}

}  // namespace hm
