#pragma once

namespace hm {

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
};

}  // namespace hm
