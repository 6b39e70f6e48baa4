/*
 * Checks that the shop's purchases are all or nothing: coins, level and upgrade value change
 * together, stay put when the disk is full, and reach a second device through the shared cloud
 * folder. Each test loads the goods from one scene text, calls the products directly and reads the
 * result from the settings. Restarting between steps shows what was stored and not merely
 * remembered.
 */
#include "game/Shop/Shop.h"

#include "backends/json/JsonStore.h"
#include "backends/posix/PosixDisk.h"
#include "backends/services/LocalServices.h"
#include "game/Shop/MoneyManager.h"
#include "game/Shop/Product.h"
#include "game/Shop/ProductFreeCoins.h"
#include "game/Shop/ProductSingle.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Text.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

constexpr const char* kGoods = R"(
language en: English
terms Shop test:
  Sneakers: {en: Sneakers}
  Sneakers Level: {en: Faster}
  FreeCoins Step: {en: "Take {0}"}
  Quick timer: {en: Quick timer}
  Quick timer Text: {en: Gifts come twice as often}
template Goods:
  children:
    - {name: Shop, Shop: {}}
    - name: Sneakers
      Product:
        productNameID: Sneakers
        productPriceText: Price
        productLevels:
          - {productDescription: Sneakers Level, productPrice: 100, productCustomValue: 10}
          - {productDescription: Sneakers Level, productPrice: 200, productCustomValue: 20}
      children: [{name: Price, Text: {}}]
    - name: Free coins
      ProductFreeCoins:
        productNameID: FreeCoins
        productCoinsText: Coins
        productLevels:
          - {productDescription: FreeCoins Step, productCurrentCoins: 25}
          - {productDescription: FreeCoins Step, productCurrentCoins: 50}
          - {productDescription: FreeCoins Step, productCurrentCoins: 100}
      children: [{name: Coins, Text: {}}]
    - name: Quick timer
      ProductSingle: {productNameID: Quick timer, productDescription: Quick timer Text, productPrice: 30}
)";

/// The real disk, but every write fails while it is full.
class FillableDisk final : public PosixDisk {
public:
    // Keeps a reference, so a test can fill or empty the disk by changing its own flag after the
    // store has taken the disk over.
    explicit FillableDisk(const bool& full) : full(full) {}

    std::error_code Write(const Path& file, std::span<const std::uint8_t> content) override {
        // Fails before the real write begins, so the file keeps its earlier content.
        return full ? std::make_error_code(std::errc::no_space_on_device) : PosixDisk::Write(file, content);
    }

private:
    const bool& full;
};

class ShopTest : public ProfileTest {
protected:
    void OpenShop() {
        LoadScene(std::string(kGoods) + "scene Test: [{template: Goods}]");
        Step(2);
    }

    static Product& Sneakers() { return Get<Product>("Sneakers"); }
    static int Level() { return Files().Defaults().LoadOr("CurrentProductLevelSneakers", 0); }
};

TEST_F(ShopTest, APurchaseReachesAnotherDeviceWhole) {
    // Starts the game as the named device and waits for it to reach the menu. Both devices use the
    // same cloud folder, which is the only thing the test hands from one to the other.
    const auto reachMenu = [&](const std::string& device) {
        RestartOn(device);
        ProvideLocalServices(folder / "cloud", false);
        LoadScene(std::string(kGoods) +
                  "scene Test: [{name: Social, Social: {}}]\nscene Menu: [{template: Goods}]");
        RunFor(2.5f);
        ASSERT_EQ(Scenes::Current(), "Menu");
    };
    reachMenu("phone");
    MoneyManager::AddMoney(150);
    ASSERT_TRUE(Sneakers().TryBuyProduct());
    // The device goes at once: only the upload of the purchase itself can carry it.
    reachMenu("tablet");
    // 150 - 100 = 50, together with level 1 and its value of 10: a partial upload would get one of
    // the three wrong.
    EXPECT_EQ(MoneyManager::GetMoney(), 50);
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(Files().Defaults().LoadOr("Sneakers", 0.0f), 10);
}

TEST_F(ShopTest, ABalanceOfThePriceBuysAndOneCoinShortDoesNot) {
    OpenShop();
    // Each level costs its own price: 100, then 200.
    for (const auto& [added, bought, balance, level] :
         {std::tuple{99, false, 99, 0}, {1, true, 0, 1}, {199, false, 199, 1}, {1, true, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << "with " << added << " added");
        MoneyManager::AddMoney(added);
        EXPECT_EQ(Sneakers().TryBuyProduct(), bought);
        EXPECT_EQ(MoneyManager::GetMoney(), balance);
        EXPECT_EQ(Level(), level);
    }
}

TEST_F(ShopTest, AGoodThatIsBoughtOnceIsNotSoldAgain) {
    OpenShop();
    MoneyManager::AddMoney(100);
    auto& single = Get<ProductSingle>("Quick timer");
    for (int tries = 0; tries < 2; ++tries) single.TryBuyProduct();
    // 100 - 30 = 70; a second sale would leave 40.
    EXPECT_EQ(MoneyManager::GetMoney(), 70);
    EXPECT_TRUE(Files().Defaults().Has("Quick timer"));
}

TEST_F(ShopTest, APurchaseThatCannotBeStoredTakesNoCoins) {
    bool full = false;
    Restart();
    // Has to replace the store before the shop opens, so that the products work on the disk that
    // can be filled.
    Provide(std::make_unique<Store>(folder / "profile", std::make_unique<FillableDisk>(full),
                                    std::make_unique<JsonStoreFormat>()));
    OpenShop();
    MoneyManager::AddMoney(150);
    // Filled only after the 150 coins were stored, so the purchase is the first write to fail.
    full = true;
    EXPECT_FALSE(Sneakers().TryBuyProduct());
    EXPECT_EQ(MoneyManager::GetMoney(), 150);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(Files().Defaults().Has("Sneakers"));
    // The label must still offer the first level, as an early step to the next one would show 200.
    EXPECT_EQ(Get<Text>("Sneakers/Price").Value(), "<sprite=0>100");

    full = false;
    // The same product has to sell once there is room, so the failure may leave nothing behind
    // that blocks it.
    EXPECT_TRUE(Sneakers().TryBuyProduct());
    RestartOn();
    EXPECT_EQ(MoneyManager::GetMoney(), 50);
    EXPECT_EQ(Level(), 1);
}

TEST_F(ShopTest, AStoredLevelOrStepOutsideItsTableIsBroughtIntoIt) {
    struct Case {
        int level, step;
        bool buys;
        int paid;
    };
    // Level 9 lies past the two-level table, so nothing is left to buy; -3 counts as 0 and buys
    // the first for 100. Step 7 becomes the last and pays 100, while 0 and -5 become the first and
    // pay 25.
    for (const Case& c : {Case{9, 7, false, 100}, Case{-3, 0, true, 25}, Case{-3, -5, true, 25}}) {
        SCOPED_TRACE(c.level);
        RestartOn();
        Files().Defaults().Save("CurrentProductLevelSneakers", c.level);
        Files().Defaults().Save("CurrentProductLevelFreeCoins", c.step);
        // Enough for any level, so a refusal cannot come from a lack of coins.
        Files().Defaults().Save("Money", 1000);
        OpenShop();
        EXPECT_EQ(Sneakers().TryBuyProduct(), c.buys);
        EXPECT_EQ(MoneyManager::GetMoney(), c.buys ? 900 : 1000);

        Get<ProductFreeCoins>("Free coins").RewindComplete();
        EXPECT_EQ(MoneyManager::GetMoney(), (c.buys ? 900 : 1000) + c.paid);
        // The stored step moves on after the gift: from the first to 2, and from the last back
        // round to 1.
        EXPECT_EQ(Files().Defaults().LoadOr("CurrentProductLevelFreeCoins", 0), c.paid == 100 ? 1 : 2);
    }
}

}  // namespace
}  // namespace hm
