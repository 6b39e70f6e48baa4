/*
 * Checks damage, healing, death, respawn and explosions on bodies with health. Amounts are chosen
 * so that the result shows how they were shared out between shield and health, or weakened by
 * distance. Deaths are observed through the body's event bus, and lost controls by walking and
 * looking at where the feet are.
 */
#include "platform/character/health/Health.h"

#include "platform/character/CharacterEvents.h"
#include "platform/character/health/AttributeManager.h"
#include "platform/character/health/Explosion.h"
#include "platform/character/health/Respawner.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

using HealthTest = CharacterTest;

TEST_F(HealthTest, TheShieldGoesFirstAndHealingSpillsIntoIt) {
    LoadBody();
    Health& health = Get<Health>("Body");
    // Far more than the shield can hold, so it is filled to its limit of 50. Of the 70 damage it
    // takes 50 and health 20. Of the 30 healed, 20 fill health and 10 go to the shield.
    health.ShieldAttribute()->SetValue(1000);
    health.Damage(70);
    EXPECT_EQ(Vec2(health.HealthValue(), health.ShieldAttribute()->Value()), Vec2(80, 0));
    EXPECT_TRUE(health.Heal(30));
    EXPECT_EQ(Vec2(health.HealthValue(), health.ShieldAttribute()->Value()), Vec2(100, 10));

    health.Damage(-5);
    health.SetInvincible(true);
    health.Damage(5);
    health.SetInvincible(false);
    Object("Body").SetActive(false);
    health.Damage(5);
    // Negative damage, damage while invincible and damage while inactive must each change nothing,
    // so the 10 are still there.
    EXPECT_EQ(health.ShieldAttribute()->Value(), 10);
}

TEST_F(HealthTest, DeathComesOnceAndTakesTheControlsUntilTheRespawn) {
    LoadBody();
    int deaths = 0;
    Object("Body").Bus(kOnDeath).Subscribe(Object("Body"), [&](Vec3, Vec3, SceneObject*) { ++deaths; });
    Health& health = Get<Health>("Body");
    Press("C");
    // Takes the body away from its starting place, so that the respawn has a distance to undo.
    Walk(0, 2);
    health.Damage(500);
    health.Damage(500);
    health.ImmediateDeath();
    EXPECT_FALSE(health.Heal(10));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Body().IsInState("Crouch"));
    Walk(90, 1);
    EXPECT_NEAR(Feet().x, 0, 0.01f);

    Get<Respawner>("Body").Respawn();
    EXPECT_EQ(Feet(), Vec3(0));
    EXPECT_EQ(health.HealthValue(), 100);
    Walk(90, 1);
    EXPECT_GT(Feet().x, 2);
}

TEST_F(HealthTest, AnExplosionHurtsEachVictimOnceByDistanceAndNotThroughWalls) {
    AddData(R"(
        template Dummy:
          AttributeManager: {attributes: [{name: Health}]}
          Health: {}
          BoxCollider: {}
          SphereCollider: {}
    )");
    LoadBody(R"(
        - {name: Blast, position: [20, 0.5, 0], Explosion: {radius: 5, damage: 150}}
        - {name: Bomb, position: [20, 0.5, 0], BoxCollider: {}}
        - {name: Near, template: Dummy, position: [21.5, 0.5, 0]}
        - {name: Behind, template: Dummy, position: [24.5, 0.5, 0]}
        - {name: Covered, template: Dummy, position: [17, 0.5, 0]}
        - {template: Box, position: [18.5, 1, 0], with: {size: [0.1, 2, 4]}}
    )");
    SceneObject* attacker = nullptr;
    Object("Near").Bus(kOnDeath).Subscribe(Object("Near"),
                                           [&](Vec3, Vec3, SceneObject* by) { attacker = by; });
    // Damage falls evenly with the distance to the nearest surface. Near is 1 away and takes 150 *
    // 0.8 = 120, which kills it. Behind is 4 away and takes 150 * 0.2 = 30. Its two colliders must
    // count once, or 40 would be left, and neither Bomb nor Near gives it cover. Covered, 2.5
    // away, is spared by the wall alone.
    Get<Explosion>("Blast").Explode(&Object("Bomb"));
    EXPECT_EQ(attacker, &Object("Bomb"));
    EXPECT_NEAR(Get<Health>("Behind").HealthValue(), 70, 0.5f);
    EXPECT_EQ(Get<Health>("Covered").HealthValue(), 100);
}

}  // namespace
}  // namespace hm
