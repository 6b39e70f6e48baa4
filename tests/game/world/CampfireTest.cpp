/*
 * Burns campfires in a small camp and checks their wood, saves, heat and hold on a player's
 * controls. One template serves both the Preset fire, which burns from the start, and kits set
 * down from the pool. Sticks and Burns read a fire by its name, and LossAt measures its harm by
 * moving Body. The tests let fuel run down in real steps, so the order and length of their waits
 * matter.
 */
#include "game/world/campfire/Campfire.h"

#include "game/ui/popup/CreateButtonsListener.h"
#include "platform/character/CharacterEvents.h"

#include "platform/character/health/Health.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Pool.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

// The scene's list must stay at the end, because a test appends further objects to it with the
// same indentation. Body waits at x -5, away from the flames and the heat.
const std::string kCamp = R"(
language en: English
terms Camp: {Kit: {en: Kit}, Stick: {en: Stick}, Very Hot: {en: Hot}}
category Wood: {}
category Gear: {}
item Stick: {category: Wood}
item Kit: {category: Gear}
template Fire:
  name: Set down
  RigidBody: {gravity: false}
  SphereCollider: {radius: 0.3, trigger: true}
  AudioSource: {}
  Inventory: {items: [Kit]}
  ItemPickup: {}
  Campfire:
    {canvasProgressBar: Bar, autoOpen: true, startParticlesObject: Kindling, particlesObject: Flames,
     campfireItemDefinition: Kit, branchItemDefinition: Stick, woodItemCategory: Wood, startWoodTimerInSeconds: 2}
  CampfireSaver: {}
  PrefabSaver: {prefabID: fire, onlyID: true}
  children:
    - {name: Bar, Image: {}, ProgressorHelper: {progressBar: .}}
    - {name: Kindling, active: false}
    - {name: Flames, active: false}
scene Test:
  - {name: Saves, SaveManager: {m_AllPrefabs: [Fire]}}
  - name: Preset
    template: Fire
    Campfire: {campfireSavedParameters: {isFire: true, firstTime: false}}
    Inventory: {items: [[Stick, 3]]}
    CampfireSaver: {startObjectInScene: true}
    PrefabSaver: {uniqueKey: preset}
    overrides: {Flames: {active: true}}
    children:
      - name: Heat
        position: [0, 0, 3]
        SphereCollider: {radius: 1.5, trigger: true}
        RigidBody: {kinematic: true}
        CampfireCheckSnowman: {}
        OnTriggerEvent:
          onTriggerEnterEvent: [[., CampfireCheckSnowman.SnowmanOnTriggerEnter]]
          onTriggerStayEvent: [[., CampfireCheckSnowman.SnowmanOnTriggerStay]]
          onTriggerExitEvent: [[., CampfireCheckSnowman.SnowmanOnTriggerExit]]
  - {name: Floor, position: [0, -0.6, 0], BoxCollider: {size: [20, 1, 20]}}
  - name: Body
    position: [-5, 0, 0]
    RigidBody: {kinematic: true}
    SphereCollider: {radius: 0.3}
    PlayerInput: {enabled: false}
    AttributeManager: {attributes: [{name: Health}]}
    Health: {}
    ParticleSystem: {playOnEnable: false, rate: 1}
)";

class CampfireTest : public ProfileTest {
protected:
    static int Sticks(std::string_view fire) {
        return Get<Inventory>(fire).Amount(FindAsset<ItemDefinition>("Stick"));
    }
    // The Flames child is active just while the fire burns, so it stands for the burning state.
    static bool Burns(std::string_view fire) { return Object(fire).FindChild("Flames")->IsActive(); }

    /// The health that a second at that place costs.
    float LossAt(Vec3 place) {
        // The first 0.1 seconds let the triggers notice the new place, and Revive then refills the
        // health to 100. The loss over the next 0.2 seconds times 5 is the loss per second: 1
        // point lost gives 5.
        Object("Body").SetPosition(place);
        RunFor(0.1f);
        Get<Health>("Body").Revive();
        RunFor(0.2f);
        return (100 - Get<Health>("Body").HealthValue()) * 5;
    }
};

TEST_F(CampfireTest, BurnsItsWoodPieceByPieceAndStaysOutAfterALoad) {
    LoadScene(kCamp);
    // Three sticks at 2 seconds each last 6 seconds, so the fire still burns at 5.8 and is out at
    // 6.2.
    RunFor(5.8f);
    EXPECT_TRUE(Burns("Preset"));
    EXPECT_EQ(Object("Preset").Layer(), 6);
    RunFor(0.4f);
    EXPECT_FALSE(Burns("Preset"));
    SaveAndContinue(kCamp);
    EXPECT_FALSE(Burns("Preset"));
    EXPECT_EQ(Sticks("Preset"), 0);
    EXPECT_EQ(Object("Preset").Layer(), 0);
    EXPECT_EQ(Object("Preset").Get<ItemPickup>(), nullptr);
}

TEST_F(CampfireTest, AKitIsLitOnceAndComesBackWithItsWoodAndItsIdentifier) {
    LoadScene(kCamp);
    Pool::Take(Template::Find("Fire"), {5, 0, 0}, kNoRotation);
    // The template names its objects "Set down", so this one is renamed to keep that name for the
    // first kit.
    Pool::Take(Template::Find("Fire"), {8, 0, 0}, kNoRotation)->SetName("Taken again");
    Step(2);
    // Goes back to the pool before the save, so it must not be among the fires that a load brings
    // back.
    Pool::Return(Object("Taken again"));
    Get<Campfire>("Set down").TrySetFire();
    RunFor(0.5f);
    // Comes while the first start is still under way, 0.5 seconds in.
    Get<Campfire>("Set down").StartOpen();
    RunFor(1.1f);
    EXPECT_EQ(Sticks("Set down"), 9) << "a second start must not light it twice";
    const std::string id = Get<Campfire>("Set down").CampfireSavedParameters().campfireID;
    EXPECT_EQ(id.size(), 36u);

    SaveAndContinue(kCamp);
    // Saves again from a restored scene, which shows that a fire brought back by a load can itself
    // be saved.
    SaveAndContinue(kCamp);
    // Preset and the one kit: the returned fire is gone and the two loads have made no copies.
    EXPECT_EQ(FindAll<Campfire>().size(), 2u);
    EXPECT_TRUE(Burns("Set down"));
    // Sticks are the one stack left; the Kit that the template starts with must not be filled in
    // again by the load.
    EXPECT_EQ(Get<Inventory>("Set down").Stacks().size(), 1u);
    EXPECT_EQ(Sticks("Set down"), 9);
    EXPECT_EQ(Get<Campfire>("Set down").CampfireSavedParameters().campfireID, id);
    EXPECT_TRUE(Get<RigidBody>("Set down").IsKinematic());
}

TEST_F(CampfireTest, FlamesAndSteamHurtOnlyWhileItBurns) {
    LoadScene(kCamp);
    EXPECT_NEAR(LossAt({0, 0, 0}), 5, 0.6);
    // The place is 1 m from the middle of Heat, which lies at z 3. The loss is 50 there and 200 at
    // the middle, so it grows with nearness but has a bound.
    EXPECT_NEAR(LossAt({1, 0, 3}), 50, 6);
    EXPECT_TRUE(Get<ParticleSystem>("Body").IsPlaying());
    EXPECT_NEAR(LossAt({0, 0, 3}), 200, 21) << "finite at the very centre";
    EXPECT_EQ(LossAt({-5, 0, 0}), 0);
    EXPECT_FALSE(Get<ParticleSystem>("Body").IsPlaying());
    // About 1.2 seconds were spent measuring, so another 6 burn the last of the three sticks. The
    // same two places then cost nothing.
    RunFor(6);
    EXPECT_EQ(LossAt({0, 0, 0}) + LossAt({1, 0, 3}), 0);
}

TEST_F(CampfireTest, OnlyTheBodyThatUsesTheFireLosesItsControlsAndOnlyUntilItChooses) {
    // Human carries the Player tag but never uses the fire, so it must not appear among the
    // controls.
    LoadScene(kCamp + "  - {name: Choices, CreateButtonsListener: {}}\n  - {name: Human, tag: Player}\n");
    std::vector<std::string> controls;
    Lifetime listening;
    for (const char* name : {"Body", "Human"}) {
        Object(name).Bus(kOnEnableGameplayInput).Subscribe(listening, [&controls, name](bool on) {
            controls.push_back(fmt::format("{} {}", name, on));
        });
    }
    Step();
    Campfire& fire = Get<Campfire>("Preset");
    // Using the fire takes the controls of the body passed in. Cancel gives them back the first
    // time and TextDialog the second, so both ways of choosing are covered.
    fire.Interact(Object("Body"));
    CreateButtonsListener::Instance()->Cancel();
    fire.Interact(Object("Body"));
    fire.TextDialog();
    EXPECT_THAT(controls, testing::ElementsAre("Body false", "Body true", "Body false", "Body true"));
    // The fire can be used again after a choice.
    EXPECT_TRUE(fire.CanInteractBool);
}

}  // namespace
}  // namespace hm
