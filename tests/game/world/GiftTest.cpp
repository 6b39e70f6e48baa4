/*
 * Drops gifts from the pool near the human and follows them through opening, falling and saving.
 * Opening is started directly on the gift, and LetGo raises the event that ends the hold, so no
 * input is simulated. The waits are chosen against the opening time and the falling speed.
 */
#include "game/core/Statistics.h"
#include "game/world/gifts/Gift.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/Ability.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Pool.h"
#include "platform/scene/World.h"
#include "support/GameTest.h"

namespace hm {
namespace {

class GiftTest : public GameTest {
protected:
    // The offset counts from where the human stands at the time of the call, so {0, 8, 3} starts
    // the gift 8 m above the human's position.
    static SceneObject& Drop(Vec3 offset) {
        return *Pool::Take(Template::Find("Gift"), Object("Human").Position() + offset, kNoRotation);
    }
    /// What the human's held interaction raises when the button is let go.
    static void LetGo() {
        for (Ability* ability : Object("Human").GetAll<Ability>()) {
            if (ability->State() == "InteractContinuous")
                Object("Human").Bus(kOnCharacterAbilityActive).Raise(*ability, false);
        }
    }
    static int Opened() { return Statistics::Instance()->OpenGifts(); }
};

TEST_F(GiftTest, LettingGoEmptiesTheBarAlsoWhenAnotherGiftHasBeenDestroyed) {
    Enter();
    SceneObject& gift = Drop({0, 0, 2});
    SceneObject& gone = Drop({2, 0, 2});
    RunFor(0.1f);
    Gift& opening = *gift.Get<Gift>();
    opening.StartOpen();
    RunFor(0.6f);
    // The second gift is never opened; its going must not cost the first one its response to
    // LetGo.
    Destroy(gone);
    RunFor(0.1f);
    ASSERT_TRUE(gift.FindChild("Hold bar")->IsActive());
    LetGo();
    EXPECT_FALSE(gift.FindChild("Hold bar")->IsActive());
    // The same 1.5 seconds open the gift further down, so a hold that was still running would
    // finish here.
    RunFor(1.5f);
    EXPECT_TRUE(gift.IsActive());

    // The count belongs to the shared statistics, so the test looks at the difference and not at a
    // fixed number.
    const int before = Opened();
    opening.StartOpen();
    RunFor(1.5f);
    EXPECT_FALSE(gift.IsActive());
    EXPECT_EQ(Opened(), before + 1);
}

TEST_F(GiftTest, AGiftSinksSlowlyLandsOnTheSnowAndFallsSilent) {
    Enter();
    SceneObject& gift = Drop({0, 8, 3});
    RunFor(0.1f);
    const float high = gift.Position().y;
    RunFor(1);
    // Its set speed of 1.6 m/s, and what gravity adds to it within each physics step.
    EXPECT_NEAR(high - gift.Position().y, 1.7f, 0.15f);
    const auto& body = *gift.Get<RigidBody>();
    // At about 1.7 m/s the 8 m take under 5 seconds; the bound of 100 steps ends the wait after 10
    // if the gift never lands.
    for (int step = 0; step < 100 && !body.IsKinematic(); ++step) RunFor(0.1f);
    ASSERT_TRUE(body.IsKinematic());
    EXPECT_NEAR(gift.Position().y, Object("Human").Position().y, 0.3f);
    EXPECT_TRUE(gift.FindChild("Canopy")->IsActive());
    RunFor(0.6f);
    EXPECT_FALSE(gift.FindChild("Canopy")->IsActive());
}

TEST_F(GiftTest, AGiftThatHasLandedStaysWhereItLayOverASave) {
    Enter();
    const Vec3 drop = Drop({0, 2, 3}).Position();
    RunFor(3);
    // Looks the gift up anew by x and z on each call, so no reference has to outlive a load.
    // Height is left out because the gift falls, and inactive gifts are passed over.
    const auto landed = [drop]() -> SceneObject& {
        for (SceneObject* gift : FindAllWithTag("Gift")) {
            const Vec3 at = gift->Position();
            if (gift->IsActive() && std::abs(at.x - drop.x) < 0.01f && std::abs(at.z - drop.z) < 0.01f)
                return *gift;
        }
        throw std::runtime_error("the gift is gone");
    };
    ASSERT_TRUE(landed().Get<RigidBody>()->IsKinematic());
    const float rest = landed().Position().y;
    EXPECT_NEAR(rest, Object("Human").Position().y, 0.3f);

    // Both loads are measured against the first rest height, so small shifts add up: 1.5 mm a load
    // would pass once and fail at 3 mm.
    for (int load = 0; load < 2; ++load) {
        SaveToMenuAndContinue();
        RunFor(1);
        EXPECT_TRUE(landed().Get<RigidBody>()->IsKinematic());
        EXPECT_NEAR(landed().Position().y, rest, 0.002f) << "after load " << load + 1;
    }
}

}  // namespace
}  // namespace hm
