/*
 * Runs snowmen in small scenes written as text and checks whom a blow hurts, how the dead return,
 * what a door does before them and which ground they sink into. The tests share one base text with
 * a snowman template, a player and a separate claw, and most of them append objects to its scene
 * list. Each test loads its text, lets time run so that the objects start, acts through components
 * or raised events, then lets more time pass where the result takes time.
 */
#include "game/enemies/snowman/SnowmanMakeDamage.h"
#include "game/world/doors/Door.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/character/health/Health.h"
#include "platform/physics/Colliders.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

// The text ends inside the scene's list, so a test can add entries straight after it as long as
// they keep the same indentation. The tree does nothing but wait, so a snowman's change of place
// in these tests does not come from its tree.
const std::string kSnowman = R"(
    tree Stand: {root: Wait}
    template Snowman:
      AttributeManager: {attributes: [{name: Health}]}
      Health: {}
      Respawner: {}
      Animator: {}
      BehaviourTree: {tree: Stand}
      SnowmanAI: {snowmanCollider: Hit box, layerMaskCheckDoor: 8}
      children: [{name: Hit box}]
    scene Test:
      - {name: Player, tag: Player, AttributeManager: {attributes: [{name: Health}]}, Health: {},
         children: [{name: Part, layer: 31, BoxCollider: {}}]}
      - {name: Claws, SnowmanMakeDamage: {}}
      # Nothing lies below it.
      - {name: Snowman, template: Snowman, position: [0, 5, 0]}
)";

class Snowmen : public ProfileTest {
protected:
    // All three signs have to agree, so a false result says only that at least one of them is
    // missing.
    static bool Awake(std::string_view snowman) {
        return Object(snowman).Tag() != "DeathEnemy" && Get<BehaviourTree>(snowman).IsEnabled() &&
               Object(std::string(snowman) + "/Hit box").IsActive();
    }
};

TEST_F(Snowmen, ABlowHurtsOnlyAnArmedClawAndABodyThatIsSwitchedOn) {
    LoadScene(kSnowman);
    Step();
    const SnowmanMakeDamage& claws = Get<SnowmanMakeDamage>("Claws");
    Health& player = Get<Health>("Player");
    Collider& part = Get<BoxCollider>("Player/Part");
    // No contact has been raised yet, so this blow must leave the player at 100. The same call
    // after the contact takes 15.
    claws.Damage();
    EXPECT_EQ(player.HealthValue(), 100);
    Object("Claws").Bus(kOnCollisionEnter).Raise(part);
    claws.Damage();
    EXPECT_EQ(player.HealthValue(), 85);
    // The whole player is switched off first and then only its health, each restored before the
    // next step, so either one alone has to stop the blow. The contact stays in force throughout.
    Object("Player").SetActive(false);
    claws.Damage();
    Object("Player").SetActive(true);
    player.SetEnabled(false);
    claws.Damage();
    player.SetEnabled(true);
    EXPECT_EQ(player.HealthValue(), 85);
    // The contact came in as a collision but is ended here by a trigger's exit, which must disarm
    // the claw just as well.
    Object("Claws").Bus(kOnTriggerExit).Raise(part);
    claws.Damage();
    EXPECT_EQ(player.HealthValue(), 85);
}

TEST_F(Snowmen, KilledWithNoGroundBelowOneComesBackAtASpawnPointCalmAndWithoutOneStaysDead) {
    LoadScene(kSnowman + R"(
      - {name: Point, position: [40, 0, 0]}
      - {name: Spawns, SpawnSnowman: {spawnTransforms: [Point], minSpawnDistance: 0}}
      - {name: Stray, template: Snowman, position: [0, 5, 9]}
    )");
    Step();
    // The stray falls after the spawn points are gone.
    Get<BehaviourTree>("Snowman").Variables().Set("Roused", true);
    Get<Health>("Snowman").Damage(1000);
    RunFor(0.5f);
    EXPECT_FALSE(Awake("Snowman"));
    RunFor(4);
    EXPECT_TRUE(Awake("Snowman"));
    // There is a single spawn point and no minimum distance, so the place can be checked exactly.
    EXPECT_EQ(Object("Snowman").Position(), Vec3(40, 0, 0));
    EXPECT_EQ(Get<Health>("Snowman").HealthValue(), 100);
    EXPECT_FALSE(Get<BehaviourTree>("Snowman").Variables().Get<bool>("Roused"));

    Destroy(Object("Spawns"));
    Step();
    Get<Health>("Stray").Damage(1000);
    // The first snowman was back within 4.5 s of its death, so ten seconds rule out a return that
    // is merely late.
    RunFor(10);
    EXPECT_FALSE(Awake("Stray"));
    EXPECT_EQ(Object("Stray").Position(), Vec3(0, 5, 9));
}

TEST_F(Snowmen, OpenADoorInTheirWayEvenALockedOne) {
    // The gate is on layer 8, which the template names for its door check, and its centre is 0.8 m
    // from the guard.
    LoadScene(kSnowman + R"(
      - {name: Manager, SaveManager: {}}
      - {name: Gate, layer: 8, position: [20, 1, 0.8], BoxCollider: {size: [2, 2, 0.1]}, Door: {uniqueKey: gate, isLocked: true}}
      - {name: Guard, template: Snowman, position: [20, 0, 0]}
    )");
    RunFor(0.1f);
    EXPECT_TRUE(Get<Door>("Gate").DoorIsOpen());
    // Opening leaves the lock as it was, so the door is open and locked at once.
    EXPECT_TRUE(Get<Door>("Gate").IsLocked());
}

// The snow reaches 20 m each way, so it also lies beneath the crate. What counts for that snowman
// is therefore the crate's top at 0.5 m, while the rag's layer is the one named as loose and is
// looked past.
TEST_F(Snowmen, SinkOnlyIntoSnowEvenWithALooseThingUnderfoot) {
    // Snow on layer 1, a crate's top on layer 0, and a rag on layer 9 lying on the snow.
    LoadScene(kSnowman + R"(
      - {name: Point, position: [40, 0, 0]}
      - {name: Spawns, SpawnSnowman: {spawnTransforms: [Point], minSpawnDistance: 0}}
      - {name: Snow, layer: 1, position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
      - {name: Crate, position: [10, 0.25, 0], BoxCollider: {size: [2, 0.5, 2]}}
      - {name: Rag, layer: 9, position: [-10, 0.05, 0], BoxCollider: {size: [0.5, 0.1, 0.5]}}
      - {name: On snow, template: Snowman, position: [0, 0, 5],
         SnowmanAI: {snowGroundLayerMask: 1, looseLayerMask: 9}}
      - {name: On crate, template: Snowman, position: [10, 0.5, 0],
         SnowmanAI: {snowGroundLayerMask: 1, looseLayerMask: 9}}
      - {name: On rag, template: Snowman, position: [-10, 0, 0],
         SnowmanAI: {snowGroundLayerMask: 1, looseLayerMask: 9}}
    )");
    Step();
    for (const char* snowman : {"On snow", "On crate", "On rag"}) Get<Health>(snowman).Damage(1000);
    // Lying still for 4 s, then a sink of 1 m over 4 s; off snow, it leaves at once after the 4 s.
    RunFor(6);
    // Two seconds into the sink the body should be about half a metre down, so a bound of 0.1 m
    // leaves room for the exact start.
    EXPECT_LT(Object("On snow").Position().y, -0.1f);
    EXPECT_LT(Object("On rag").Position().y, -0.1f);
    EXPECT_EQ(Object("On crate").Position(), Vec3(40, 0, 0));
    // This makes 9 s since death, past the 8 s that lying still and sinking take together.
    RunFor(3);
    for (const char* snowman : {"On snow", "On rag"}) {
        EXPECT_TRUE(Awake(snowman)) << snowman;
        EXPECT_EQ(Object(snowman).Position(), Vec3(40, 0, 0)) << snowman;
    }
}

}  // namespace
}  // namespace hm
