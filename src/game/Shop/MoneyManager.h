#pragma once

#include <cstdint>
#include <functional>

namespace hm {

class KeyedValues;

/// The coin balance. It lives in the settings, so it outlasts a new game; each change is stored at once. It
/// stops at the ends of an integer's range.
class MoneyManager {
public:
    static int GetMoney();
    static void AddMoney(int amount);
    /// Does not test the balance.
    static void RemoveMoney(int amount);
    /// Adds, like `AddMoney`.
    static void SetMoney(int amount) { AddMoney(amount); }
    /// Adds `amount` and stores what `alongside` writes into the settings in the same step: both are kept, or
    /// neither is, and then it returns false.
    static bool ChangeWith(std::int64_t amount, const std::function<void(KeyedValues&)>& alongside);
};

}  // namespace hm
