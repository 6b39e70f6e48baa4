/*
 * Plays through whole uses of held items: a key is fed to the input, time runs, and the tests read
 * rounds, health and view angles from the scene. Hold must come first in a test, since it declares
 * the data, loads the scene and puts the item in the body's hand. The static helpers then look
 * objects up by name on every call, so they keep no state of their own.
 */
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/input/Input.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/weapons/ShootableWeapon.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

/// Writes down the flags of each use of a gadget.
class GadgetEar final : public Component {
public:
    // The name given here is the one that data calls: the gadget's onUse list refers to it as
    // GadgetEar.Hear.
    static void Describe(Type<GadgetEar>& type) { type.Operation("Hear", &GadgetEar::Hear); }
    void Hear(HeldItem&, bool used, bool begins) { heard.emplace_back(used, begins); }

    std::vector<std::pair<bool, bool>> heard;
};
HM_COMPONENT(GadgetEar);

class WeaponsTest : public EngineTest {
protected:
    /// `held` are the components of the item that the body then holds, with ten rounds to begin with.
    void Hold(const std::string& held, const std::string& objects = "") {
        // The text of `held` lands inside the braces of the Thing template, so it must be
        // comma-separated `Name: {...}` entries. Each Target has a capsule and a sphere that
        // overlap, so one shot or blow can meet two colliders of the same body.
        AddData(R"(
            bindings Test: {buttons: {Fire: [F], Reload: [R], Aim: [A]}}
            attribute HeldPrefab: Template
            attribute AmmoData: Item
            category Things: {}
            category Held: {}
            item Round: {category: Things}
            item Thing: {category: Held, attributes: {HeldPrefab: Thing, AmmoData: Round}}
            template Target:
              CapsuleCollider: {center: [0, 1, 0], radius: 0.4, height: 2}
              SphereCollider: {center: [0, 1.7, 0], radius: 0.42}
              AttributeManager: {attributes: [{name: Health}]}
              Health: {}
            template Thing: {HeldItem: {}, )" +
                held + R"(}
            scene Test:
              - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
              - name: Camera
                tag: MainCamera
                Camera: {fieldOfView: 60}
                CameraController: {character: Body, shakeAmplitude: 0}
                children:
                  - name: Reach
                    BoxCollider: {center: [0, 0, 1], size: [2, 1, 2], trigger: true}
                    MeleeHitCollider: {m_Hitboxes: [{collider: .}]}
              - {name: Body, CapsuleCollider: {center: [0, 0.92, 0], radius: 0.3, height: 1.84},
                 CharacterLocomotion: {}, PlayerInput: {}, UseAbility: {}, ReloadAbility: {}, AimAbility: {},
                 AttributeManager: {attributes: [{name: Health}]}, Health: {},
                 Inventory: {items: [[Round, 10]]}, InventoryBridge: {equippableCategory: Held}}
        )");
        // `objects` goes straight below the scene's name, so its lines must be list entries
        // indented by two spaces.
        LoadScene(objects.empty() ? "" : "scene Test:\n" + objects);
        Hand().PickUp(FindAsset<ItemDefinition>("Thing"));
        RunFor(0.3f);
    }

    void Press(std::string_view key, float seconds = 0.05f) {
        Use<Input>().FeedKey(*KeyNamed(key), true);
        RunFor(seconds);
        // The step after letting go gives the release a frame of its own, before a following Press
        // puts the same key down again.
        Use<Input>().FeedKey(*KeyNamed(key), false);
        Step();
    }

    static InventoryBridge& Hand() { return Get<InventoryBridge>("Body"); }
    static int Carried() { return Hand().Inventory().Amount(FindAsset<ItemDefinition>("Round")); }
    static int Loaded() { return Get<UsableItem>("Held Thing").Loaded(); }
    static float HealthOf(std::string_view name) { return Get<Health>(name).HealthValue(); }
};

TEST_F(WeaponsTest, EachPressFiresOneRoundUntilNoneIsLeft) {
    Hold("ShootableWeapon: {magazine: 4, damage: 7, spread: 0, kick: 0, useSeconds: 0.1, reloadSeconds: 0.3}",
         "  - {name: Near, template: Target, position: [0, 0, 5]}\n"
         "  - {name: Far, template: Target, position: [0, 0, 9]}");
    std::vector<bool> uses;
    Object("Body").Bus(kOnItemStartUse).Subscribe(Object("Body"), [&](UsableItem&, bool on) {
        uses.push_back(on);
    });
    // Of the ten rounds, four are in the magazine and six stay in the bag.
    EXPECT_EQ(std::pair(Loaded(), Carried()), std::pair(4, 6));

    Press("F", 1);
    EXPECT_THAT(uses, testing::ElementsAre(true, false));
    // Nine rounds are left for 14 presses, which leaves presses to spare for those that fall on a
    // reload or on an empty bag. The 20 entries are ten shots, each with a start and an end.
    for (int press = 0; press < 14; ++press) Press("F", 0.6f);
    EXPECT_EQ(std::pair(Loaded(), Carried()), std::pair(0, 0));
    EXPECT_EQ(uses.size(), 20u);
    // Ten hits of 7 take 70 from 100, so no shot counted twice for the two colliders. Far stands
    // in the same line and is shielded by Near.
    EXPECT_EQ(HealthOf("Near"), 30);
    EXPECT_EQ(HealthOf("Far"), 100);
}

TEST_F(WeaponsTest, AReloadThatIsCutShortLosesNoRound) {
    Hold("ShootableWeapon: {magazine: 4, useSeconds: 0.1, reloadSeconds: 0.5, loadsSingly: true}");
    for (int shot = 0; shot < 3; ++shot) Press("F", 0.2f);
    // Three shots leave 1 loaded and 6 carried. Rounds go in one at a time, 0.5 s each, so 0.7 s
    // is enough for one but not for two: 2 and 5.
    Press("R", 0.7f);
    EXPECT_EQ(std::pair(Loaded(), Carried()), std::pair(2, 5));
    // Firing breaks off the reload: one round is spent and, in the second that follows, none is
    // added.
    Press("F", 1);
    EXPECT_EQ(std::pair(Loaded(), Carried()), std::pair(1, 5));

    // This reload has run for far less than 0.5 s when the item is put away, so no round may have
    // left the bag, even 2 s later.
    Press("R");
    Hand().PutAway();
    RunFor(2);
    EXPECT_EQ(std::pair(Loaded(), Carried()), std::pair(1, 5));
}

TEST_F(WeaponsTest, WithoutAMagazineItShootsFromTheBag) {
    Hold("ShootableWeapon: {magazine: 0, useSeconds: 0.1, repeats: true}");
    // Ten shots 0.1 s apart take about a second, so holding the key for 3 s empties the bag.
    Press("F", 3);
    EXPECT_EQ(std::pair(Loaded(), Carried()), std::pair(UsableItem::kNoMagazine, 0));
}

TEST_F(WeaponsTest, TheViewComesBackFromTheSightsAndFromTheKick) {
    Hold("ShootableWeapon: {zoom: 2, kick: [0, 5]}");
    Press("A", 0.3f);
    // A zoom of 2 halves the 60 degrees. The key is already up by now, as Press lets go before it
    // returns.
    EXPECT_FLOAT_EQ(Get<Camera>("Camera").fieldOfView, 30);
    Press("F");
    EXPECT_LT(Get<CharacterLocomotion>("Body").LookAngles().x, -2);
    RunFor(2);
    EXPECT_NEAR(Get<CharacterLocomotion>("Body").LookAngles().x, 0, 0.01f);
    // No frame runs between this and the check, so the deactivation itself has to give the field
    // of view back.
    Object("Body").SetActive(false);
    EXPECT_FLOAT_EQ(Get<Camera>("Camera").fieldOfView, 60);
}

TEST_F(WeaponsTest, ABlowHurtsEachInReachOnceAndNoneBehindAWall) {
    // The Reach box spans 1 to either side of the camera and 2 ahead. Open and Covered stand
    // within that, but the wall runs from x -2.1 to -0.1 in front of Covered. Far, at 3 with a
    // radius of 0.42, begins at 2.58.
    Hold(
        "MeleeWeapon: {damage: 1, damageProcessor: {MultiplierDamageProcessor: {m_MinAmount: 10, "
        "m_MaxAmount: 20,"
        " multiplier: 1.5}}}, MyThirdPersonMeleeWeaponProperties: {weaponObject: .}",
        "  - {name: Open, template: Target, position: [0.8, 0, 1.2]}\n"
        "  - {name: Covered, template: Target, position: [-0.9, 0, 1.7]}\n"
        "  - {name: Wall, position: [-1.1, 1, 0.9], BoxCollider: {size: [2, 3, 0.1]}}\n"
        "  - {name: Far, template: Target, position: [0, 0, 3]}");
    Press("F", 0.4f);
    // An amount from 10 to 20 times 1.5 takes 15 to 30 off 100. A second hit through the other
    // collider would take at least 30 in all.
    EXPECT_THAT(HealthOf("Open"), testing::AllOf(testing::Ge(70), testing::Le(85)));
    for (const char* spared : {"Covered", "Far", "Body"}) EXPECT_EQ(HealthOf(spared), 100) << spared;
}

TEST_F(WeaponsTest, AGadgetSetsBothFlagsOnceForEachUse) {
    Hold("GadgetEar: {}, Gadget: {onUse: [[., GadgetEar.Hear]]}");
    Press("F", 2);
    // The key stays down for 2 s, yet there is just one pair: the first call has `begins` set, the
    // second does not.
    EXPECT_THAT(Get<GadgetEar>("Held Thing").heard,
                testing::ElementsAre(std::pair(true, true), std::pair(true, false)));
}

}  // namespace
}  // namespace hm
