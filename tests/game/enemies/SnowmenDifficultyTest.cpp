#include "game/player/bodies/SwitchCharacter.h"
#include "game/player/health/MyCharacterHealth.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/scene/Template.h"
#include "platform/store/Store.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// What one snowman of the game does to a player who stands before it, on one difficulty.
struct Encounter {
    bool noticedAt16 = false;  ///< Beyond Easy's sight and within Hard's.
    float runningSpeed = 0;    ///< Metres a second, while it comes at the player.
    float firstBlow = 0;       ///< Health lost.
};

class SnowmenDifficulty : public GameTest {
protected:
    /// The sentry by the church, left alone with the player after the first minute's grace.
    Encounter Meet(const std::string& difficulty) {
        Provided<Store>()->Defaults().Save("Difficulty", difficulty);
        Enter();
        Object("Hunting grounds/First minute").SetActive(false);
        for (SceneObject* other : FindAllWithTag("Enemy")) {
            if (other->Name() != "Sentry") other->SetActive(false);
        }
        SceneObject& sentry = Object("Sentry");
        MyCharacterHealth& health = Get<MyCharacterHealth>("Human");
        const auto standAt = [&](float metres) {
            Get<CharacterLocomotion>("Human").SetPosition(sentry.Position() + sentry.Forward() * metres);
            RunFor(0.8f);
        };

        Encounter met;
        standAt(16);
        met.noticedAt16 = Roused(sentry);
        standAt(9.5f);
        EXPECT_TRUE(Roused(sentry)) << difficulty;
        const Vec3 from = sentry.Position();
        RunFor(1);
        met.runningSpeed = distance(sentry.Position(), from);
        for (int tick = 0; tick < 200 && health.HealthValue() == 100; ++tick) RunFor(0.05f);
        met.firstBlow = 100 - health.HealthValue();
        return met;
    }

    static bool Roused(SceneObject& snowman) {
        return snowman.Get<BehaviourTree>()->Variables().Get<bool>("Roused");
    }
};

TEST_F(SnowmenDifficulty, OnHardTheySeeFartherMoveFasterAndHitHarderThanOnEasy) {
    const Encounter easy = Meet("Easy");
    Launch();
    const Encounter hard = Meet("Hard");
    EXPECT_FALSE(easy.noticedAt16);
    EXPECT_TRUE(hard.noticedAt16);
    EXPECT_GT(easy.runningSpeed, 0.5f);
    EXPECT_GT(hard.runningSpeed, easy.runningSpeed * 1.2f);
    EXPECT_GT(easy.firstBlow, 0);
    EXPECT_GT(hard.firstBlow, easy.firstBlow * 2);
}

// A quick shot makes it flinch even with its arms up, and the blow it was about to deal never falls.
TEST_F(SnowmenDifficulty, ASnowmanHitAsItSwingsLandsNoBlowUntilLeftAlone) {
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Medium"));
    Enter();
    Object("Hunting grounds/First minute").SetActive(false);
    for (SceneObject* other : FindAllWithTag("Enemy")) {
        if (other->Name() != "Sentry") other->SetActive(false);
    }
    SceneObject& sentry = Object("Sentry");
    const MyCharacterHealth& health = Get<MyCharacterHealth>("Human");
    Get<CharacterLocomotion>("Human").SetPosition(sentry.Position() + sentry.Forward() * 1.2f);
    for (int shot = 0; shot < 30; ++shot) {
        sentry.Get<Health>()->Damage(1);
        RunFor(0.25f);
    }
    EXPECT_EQ(health.HealthValue(), 100);
    RunFor(3);
    EXPECT_LT(health.HealthValue(), 100);
}

TEST_F(SnowmenDifficulty, OnGhostNoneAttacks) {
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Ghost"));
    Enter();
    Object("Hunting grounds/First minute").SetActive(false);
    SceneObject& sentry = Object("Sentry");
    Get<CharacterLocomotion>("Human").SetPosition(sentry.Position() + sentry.Forward() * 1.5f);
    RunFor(20);
    EXPECT_EQ(Get<MyCharacterHealth>("Human").HealthValue(), 100);
    for (SceneObject* snowman : FindAllWithTag("Enemy")) {
        EXPECT_FALSE(Roused(*snowman)) << snowman->Name();
        EXPECT_FALSE(Object(snowman->Name() + "/Claws").IsActive()) << snowman->Name();
    }
}

// It still comes to see who struck it, but stops short of the player that it cannot see, rather than walk
// into the player's own spot.
TEST_F(SnowmenDifficulty, OnGhostAStruckSnowmanComesToLookButKeepsOutOfThePlayersWay) {
    Provided<Store>()->Defaults().Save("Difficulty", std::string("Ghost"));
    Enter();
    Object("Hunting grounds/First minute").SetActive(false);
    SceneObject& sentry = Object("Sentry");
    SceneObject& human = Object("Human");
    Get<CharacterLocomotion>("Human").SetPosition(sentry.Position() + sentry.Forward() * 7.0f);
    RunFor(1);
    sentry.Get<Health>()->Damage(10);
    float nearest = 100;
    for (int tick = 0; tick < 300; ++tick) {
        RunFor(0.05f);
        Vec3 apart = sentry.Position() - human.Position();
        apart.y = 0;
        nearest = std::min(nearest, length(apart));
    }
    EXPECT_LT(nearest, 4.5f);
    // Not so far that an axe cannot reach it, nor so near that its body stands in the player's.
    EXPECT_GT(nearest, 1.0f);
    EXPECT_EQ(Get<MyCharacterHealth>("Human").HealthValue(), 100);
}

using Creatures = GameTest;

TEST_F(Creatures, TheSnowmenHuntTheHumanWhateverBodyThePlayerTakes) {
    Enter();
    Get<SwitchCharacter>("Pentagram").SwitchToSnowman();
    RunFor(1);
    EXPECT_EQ(TreeGlobals().Get<Ref<SceneObject>>("Player").Get(), &Object("Human"));
}

TEST_F(Creatures, ASnowmanShotDeadRisesFarAwayWithoutKnowingWhereThePlayerIs) {
    Enter();
    Object("Hunting grounds/First minute").SetActive(false);
    SceneObject& snowman = Object("Snowman 1");
    Get<CharacterLocomotion>("Human").SetPosition(snowman.Position() + snowman.Forward() * 30.0f);
    RunFor(0.5f);
    BehaviourTree& tree = *snowman.Get<BehaviourTree>();
    tree.Variables().Set("Roused", true);
    Health& health = *snowman.Get<Health>();
    health.Damage(60);
    health.Damage(60);
    RunFor(0.5f);
    EXPECT_EQ(snowman.Tag(), "DeathEnemy");
    for (int tick = 0; tick < 200 && snowman.Tag() != "Enemy"; ++tick) RunFor(0.05f);
    ASSERT_EQ(snowman.Tag(), "Enemy");
    RunFor(1);
    EXPECT_FALSE(tree.Variables().Get<bool>("Roused"));
}

TEST_F(Creatures, ABoxCreatureLeftAloneDiesInTime) {
    Enter();
    SceneObject* box = Template::Find("Box creature").Instantiate(Vec3(60, 0, -80), kNoRotation);
    const Ref<SceneObject> alive(box);
    RunFor(19);
    EXPECT_TRUE(alive);
    RunFor(4);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace hm
