/*
 * Checks that the game survives stored files whose values make no sense. The test plays through
 * the menu, the shop and a run to fill the settings and the save, reads both files back, spoils
 * their values in one way and writes them again. It then launches the game anew and repeats the
 * same visit on the spoiled files. The keys stay as they were, so the game finds its entries but
 * with wrong numbers, wrong types or wrong shapes in them. Each entry of the table of spoilings
 * becomes a test of its own.
 */
#include <cmath>

#include "game/Save/SaveManager.h"
#include "game/Shop/MoneyManager.h"
#include "game/Shop/Product.h"
#include "game/Shop/ProductSingle.h"
#include "game/Shop/ProductWeapon.h"
#include "game/Shop/Shop.h"
#include "game/Skins/ProductWeaponSkin.h"
#include "game/ui/Pause.h"
#include "game/ui/layout/UIManager.h"
#include "platform/scene/Scenes.h"
#include "platform/store/Store.h"
#include "support/GameTest.h"

namespace hm {
namespace {

using Change = StoredValue (*)(const StoredValue&);

/// Applies `change` to every plain value inside `value`, in lists and records too.
StoredValue Everywhere(const StoredValue& value, Change change) {
    // Lists keep their length and order, and records their field names; only the innermost values
    // reach the change. A list [1, {a: 2}] under Zero becomes [0, {a: 0}].
    if (const auto* list = value.As<StoredList>()) {
        StoredList changed;
        for (const StoredValue& part : *list) changed.push_back(Everywhere(part, change));
        return StoredValue(std::move(changed));
    }
    if (const auto* record = value.As<StoredRecord>()) {
        StoredRecord changed;
        for (const StoredField& field : *record)
            changed.push_back({field.name, Everywhere(field.value, change)});
        return StoredValue(std::move(changed));
    }
    return change(value);
}

// Touches only numbers and keeps their type, so a real stays real and a whole stays whole. A
// factor of 0 makes them all equal to the offset, which is how JustBelowZero turns each number
// into -1.
StoredValue Scaled(const StoredValue& value, double factor, double offset) {
    if (const auto* real = value.As<double>()) return StoredValue(*real * factor + offset);
    // The result is clamped because converting a double beyond the 64-bit range is undefined: 1e13
    // under Huge would be about 1e22 and becomes 9e18, just inside the limit of about 9.22e18. The
    // cast drops the fraction, so under Fractional 3 becomes 3.37 and then 3 again, while -3
    // becomes -2.63 and then -2.
    if (const auto* whole = value.As<std::int64_t>())
        return StoredValue(
            static_cast<std::int64_t>(std::clamp(double(*whole) * factor + offset, -9e18, 9e18)));
    return value;
}

/// Each way of spoiling a well-formed file, done to every value in it at once.
struct Spoiling {
    // Also the last part of the test's name, so it must be unique and made only of characters that
    // GoogleTest allows there, with no spaces.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Change change;
    bool wholes = false;  ///< Applied to each stored value as a whole, not to the plain values inside it.
};

const Spoiling kSpoilings[] = {
    {"Huge", [](const StoredValue& value) { return Scaled(value, 1e9, 1e12); }},
    {"HugelyNegative", [](const StoredValue& value) { return Scaled(value, -1e9, -1e12); }},
    {"Zero", [](const StoredValue& value) { return Scaled(value, 0, 0); }},
    {"JustBelowZero", [](const StoredValue& value) { return Scaled(value, 0, -1); }},
    {"Fractional", [](const StoredValue& value) { return Scaled(value, 1, 0.37); }},
    {"TextForNumbers",
     [](const StoredValue& value) {
         return value.As<double>() || value.As<std::int64_t>() || value.As<bool>()
                    ? StoredValue(std::string("x"))
                    : value;
     }},
    {"NumbersForText",
     [](const StoredValue& value) {
         // Flags are changed along with text, so a stored true also comes back as 7.
         return value.As<std::string>() || value.As<bool>() ? StoredValue(std::int64_t{7}) : value;
     }},
    {"UnknownNames",
     [](const StoredValue& value) {
         return value.As<std::string>() ? StoredValue(std::string("No such thing")) : value;
     }},
    {"EmptyText",
     [](const StoredValue& value) { return value.As<std::string>() ? StoredValue(std::string()) : value; }},
    // Lists and records emptied, or swapped for one another.
    {"EmptyLists",
     [](const StoredValue& value) { return value.As<StoredList>() ? StoredValue(StoredList()) : value; },
     true},
    {"RecordsForLists",
     [](const StoredValue& value) {
         // The swap drops the contents too. As it is applied to whole values, it changes the
         // outermost container and does not descend into it.
         if (value.As<StoredList>()) return StoredValue(StoredRecord());
         if (value.As<StoredRecord>()) return StoredValue(StoredList());
         return value;
     },
     true},
    {"ListsForPlainValues",
     [](const StoredValue& value) {
         // A plain 5 becomes the list [5], while values that are lists or records already are left
         // alone.
         return value.As<StoredList>() || value.As<StoredRecord>() ? value : StoredValue(StoredList{value});
     },
     true},
};

KeyedValues Spoiled(const KeyedValues& file, const Spoiling& spoiling) {
    KeyedValues spoiled;
    // Wholes must bypass Everywhere, which passes on only plain values and would never show a list
    // or a record to the change.
    for (const auto& [key, value] : file.All())
        spoiled.Put(key, spoiling.wholes ? spoiling.change(value) : Everywhere(value, spoiling.change));
    return spoiled;
}

/// The settings and the run saved after a visit to every screen, spoiled, and the game started on them.
class StoredNonsenseTest : public GameTest, public testing::WithParamInterface<Spoiling> {
protected:
    /// Opens what reads the stored settings: the menu's windows, then the run, its pause menu, the layout
    /// editor and the full map; and saves.
    void VisitEverything() {
        // A failed ASSERT returns from this method only; the calling test goes on, and its own
        // checks follow.
        ASSERT_TRUE(Scenes::LoadNow("Menu"));
        RunFor(1);
        for (const char* window : {"Settings window", "Shop window", "New game window"}) {
            Object(window).SetActive(true);
            RunFor(0.3f);
        }
        Shop& shop = Get<Shop>("Shop");
        // Filled while each tab is open, because Active finds only the rows that are shown at that
        // moment.
        std::vector<const hm::Item*> weapons;
        for (void (Shop::*tab)() : {&Shop::SetPrimaryWeapons, &Shop::SetSecondaryWeapons,
                                    &Shop::SetTacticalWeapons, &Shop::SetMisc}) {
            (shop.*tab)();
            RunFor(0.2f);
            BuyEverything();
            // The second round tries again on goods that the first may already have bought.
            BuyEverything();
            for (const ProductWeapon* weapon : Active<ProductWeapon>()) weapons.push_back(weapon->Item());
        }
        for (const hm::Item* weapon : weapons) {
            shop.OpenSkinMenu(weapon);
            RunFor(0.2f);
            for (ProductWeaponSkin* skin : Active<ProductWeaponSkin>()) {
                // Buying comes before taking, so that a skin paid for just now can be taken in the
                // same pass.
                skin->BuySkin();
                skin->Take();
            }
            RunFor(0.1f);
            shop.CloseSkinMenu();
        }
        Enter();
        RunFor(2);
        Get<Pause>("Pause").PauseEnable();
        Object("Settings window").SetActive(true);
        RunFor(0.3f);
        Get<UIManager>("Pause").OpenCustomizeUI();
        RunFor(0.3f);
        Get<UIManager>("Pause").SaveUI();
        Get<UIManager>("Pause").CloseCustomizeUI();
        Get<Pause>("Pause").PauseDisable();
        Object("Map screen").SetActive(true);
        RunFor(0.5f);
        Object("Map screen").SetActive(false);
        SaveManager::Instance()->Save();
        // Gives the save time to finish before the caller reads the file or asks whether the
        // manager is busy.
        RunFor(3);
    }

    static Store& Files() { return *Provided<Store>(); }

    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> found = Object("Shop window").GetAllInChildren<T>();
        // The search also brings rows whose objects are switched off, such as those of other tabs,
        // and these are dropped here.
        std::erase_if(found, [](const T* row) { return !row->Object().IsActive(); });
        return found;
    }
    /// Also what is not for sale or cannot be paid for.
    void BuyEverything() {
        for (Product* upgrade : Active<Product>()) upgrade->TryBuyProduct();
        for (ProductSingle* good : Active<ProductSingle>()) good->TryBuyProduct();
        for (ProductWeapon* weapon : Active<ProductWeapon>()) {
            weapon->TryBuyWeapon();
            weapon->TryTakeProduct();
        }
        RunFor(0.1f);
    }
};

/// Settings that the visit leaves at their defaults, at values a player could have chosen.
KeyedValues WithEverySetting(KeyedValues settings) {
    // The parameter is a copy, so the caller's settings stay as they were read.
    settings.Save("Volume", 0.8f);
    settings.Save("MiniMapZoomValue", 3.5f);
    settings.Save("SizeUI", 2.0f);
    settings.Save("OpacityUI", 60.0f);
    settings.Save("SavedUI", true);
    settings.Save("LanguageCode", std::string("ru"));
    settings.Save("Shadows", true);
    settings.Save("VolumetricLight", true);
    settings.Save("Difficulty", std::string("Hard"));
    settings.Save("SnowmenEnableDisable", true);
    return settings;
}

TEST_P(StoredNonsenseTest, NeitherTheMenuNorTheRunFallsOverAndTheRunStillSaves) {
    // Must come before the visit, whose purchases are paid from this money.
    MoneyManager::AddMoney(100000);
    VisitEverything();
    ASSERT_TRUE(SaveManager::SaveExists());
    const KeyedValues settings = Files().Read(Store::kDefaultFileName).values;
    // These keys show that the visit really left money, a button layout and a weapon skin in the
    // file; without them the spoiling would have little to act on and the test would prove little.
    ASSERT_TRUE(settings.Has("Money") && settings.Has("Fire buttonCurrentPosition") &&
                settings.Has("SkinXM1014"));
    const KeyedValues run = Files().Read(SaveManager::SaveDataFileName).values;
    ASSERT_GT(run.All().size(), 100u);
    // The extra settings go in before the spoiling, so they are spoiled along with the rest.
    ASSERT_TRUE(Files().Write(Store::kDefaultFileName, Spoiled(WithEverySetting(settings), GetParam())));
    ASSERT_TRUE(Files().Write(SaveManager::SaveDataFileName, Spoiled(run, GetParam())));

    // Starts the game again on the files just written; everything before this only prepared them.
    Launch();
    VisitEverything();
    EXPECT_EQ(Scenes::Current(), "Game");
    EXPECT_TRUE(SaveManager::SaveExists());
    EXPECT_FALSE(SaveManager::Instance()->IsBusy());
}

INSTANTIATE_TEST_SUITE_P(Profile, StoredNonsenseTest, testing::ValuesIn(kSpoilings),
                         [](const testing::TestParamInfo<Spoiling>& info) { return info.param.name; });

}  // namespace
}  // namespace hm
