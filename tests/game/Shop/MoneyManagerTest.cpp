/*
 * Checks coin sums against the stored balance: SetMoney adds, so 5 twice makes 10, and AddMoney
 * stops at the largest int where a plain sum would overflow.
 */
#include "game/Shop/MoneyManager.h"

#include <limits>

#include "support/ProfileTest.h"

namespace hm {
namespace {

using MoneyManagerTest = ProfileTest;

TEST_F(MoneyManagerTest, SettingAddsAndTheBalanceStopsAtTheLargestInteger) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    EXPECT_EQ(MoneyManager::GetMoney(), 0);
    MoneyManager::SetMoney(5);
    MoneyManager::SetMoney(5);
    EXPECT_EQ(Files().Defaults().LoadOr("Money", 0), 10);

    // Three below the limit, so adding 10 would overshoot by 7.
    Files().Defaults().Save("Money", kLargest - 3);
    MoneyManager::AddMoney(10);
    EXPECT_EQ(MoneyManager::GetMoney(), kLargest);
    MoneyManager::RemoveMoney(kLargest);
    EXPECT_EQ(MoneyManager::GetMoney(), 0);
}

}  // namespace
}  // namespace hm
