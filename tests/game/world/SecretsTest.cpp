/*
 * Plays through the town's secret room and the supper candle, and checks what a visit, a death and
 * a save leave behind. The tests enter the game, act on objects found by name, let game time run
 * and read the state back through the fixture's small lookups. Visit() holds the steps that two of
 * the tests share, and needs Enter() to have been called before it. State is checked before the
 * decisive step as well as after it, so that a final check cannot pass merely because nothing
 * happened.
 */
#include "game/core/GameOver.h"
#include "game/core/ItemInfo.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/world/secrets/EasterEggSecretRoom.h"
#include "platform/character/health/Health.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/input/Input.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/render/Atmosphere.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Widget.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// The shipped secrets, as the town places them.
class SecretsTest : public GameTest {
protected:
    static EasterEggSecretRoom& Room() { return Get<EasterEggSecretRoom>("Secret room"); }
    // Looked up by name at each call, so the same helper serves before and after a
    // SaveAndContinue().
    static ItemInfo& Offer() { return Get<ItemInfo>("Secret room/Darkness"); }
    static bool CanSave() { return Get<Button>("Save button").IsInteractable(); }
    static int Statuettes() { return Get<Inventory>("Human").Amount(Item("Statuette")); }

    /// Offers the visit and chooses "Enter", then waits until the human stands in the secret world.
    void Visit() {
        RunFor(1);
        Room().Interact(Object("Human"));
        RunFor(0.5f);
        // "Enter" is taken to be the first child of the list. Its place is read after the half
        // second above, when the list is on the screen.
        const Vec2 enter = Object("Choice list").Children().front()->Get<Widget>()->ScreenRect().Center();
        Use<Input>().FeedFinger({FingerEvent::Phase::Down, 1, enter});
        RunFor(0.1f);
        // The same finger number and the same point as the press, so that the two events make one
        // tap on the button.
        Use<Input>().FeedFinger({FingerEvent::Phase::Up, 1, enter});
        RunFor(4.5f);
    }
};

TEST_F(SecretsTest, TheRoomIsOfferedToTheHumanAloneAndOnlyUntilItsVisit) {
    Enter();
    ASSERT_TRUE(Offer().CanInteractBool);
    Get<SwitchCharacter>("Pentagram").SwitchToSnowman();
    RunFor(0.5f);
    EXPECT_FALSE(Offer().CanInteractBool);
    Get<SwitchCharacter>("Pentagram").SwitchToHuman();
    RunFor(0.5f);
    EXPECT_TRUE(Offer().CanInteractBool);

    Visit();
    ASSERT_TRUE(Object("Secret world").IsActive());
    // Put straight into the inventory, so a count of 1 at the end shows that no exit took it away.
    Get<InventoryBridge>("Human").PickUp(Item("Statuette"));
    // Each visit returns once: a second exit, of either kind, neither takes the statuette nor starts again.
    Room().ReturnWithAchievement();
    Room().Return();
    RunFor(0.5f);
    Room().Return();
    RunFor(4.5f);
    EXPECT_EQ(Statuettes(), 1);
    EXPECT_TRUE(CanSave());
    EXPECT_FALSE(Object("Secret world").IsActive());
    EXPECT_LT(Object("Human").Position().z, 100);

    // Changing bodies brought the offer back before the visit. Doing it again shows that a
    // finished visit outweighs the change, and the load below that this is saved too.
    Get<SwitchCharacter>("Pentagram").SwitchToSnowman();
    Get<SwitchCharacter>("Pentagram").SwitchToHuman();
    RunFor(0.5f);
    EXPECT_FALSE(Offer().CanInteractBool);
    SaveAndContinue();
    EXPECT_FALSE(Offer().CanInteractBool);
}

TEST_F(SecretsTest, ADeathInTheSecretWorldGivesTheTownBackAsItWas) {
    Enter();
    const Color fog = Atmosphere::Current().fogColor;
    Visit();
    ASSERT_TRUE(Object("Secret world").IsActive());
    ASSERT_FALSE(CanSave());
    // Fog and saving must both have changed by now, or finding them as they were after the death
    // would prove nothing.
    ASSERT_NE(Atmosphere::Current().fogColor, fog);
    Get<ItemPickup>("Secret world/Statuette").GiveTo(Object("Human"));
    ASSERT_EQ(Statuettes(), 1);

    Get<Health>("Human").ImmediateDeath();
    RunFor(3);
    Get<GameOver>("Game over").GameOverMenuActionContinue();
    Get<GameOver>("Game over").GameOverCancel();
    RunFor(2);
    EXPECT_FALSE(Object("Secret world").IsActive());
    EXPECT_FALSE(Object("Secret world/Stars").IsActive());
    EXPECT_TRUE(Object("Snowfall").IsActive());
    EXPECT_EQ(Atmosphere::Current().fogColor, fog);
    EXPECT_TRUE(CanSave());
    EXPECT_LT(Object("Human").Position().z, 100);
    // The visit did not count, so the room is still there to be found, and the statuette with it.
    EXPECT_TRUE(Offer().CanInteractBool);
    EXPECT_EQ(Statuettes(), 0);
    // The secret world around it is inactive by now, so the statuette's own flag is checked, not
    // whether it is active in the scene.
    EXPECT_TRUE(Object("Secret world/Statuette").IsActiveSelf());
    SaveAndContinue();
    EXPECT_TRUE(Object("Secret world/Statuette").IsActiveSelf());
    EXPECT_EQ(Statuettes(), 0);
}

TEST_F(SecretsTest, ACandleSavedWhileCatchingIsLitAfterTheLoad) {
    Enter();
    ItemInfo& candle = Get<ItemInfo>("Supper candle");
    EXPECT_FALSE(candle.CanInteractBool);
    Get<InventoryBridge>("Human").PickUp(Item("Magic Pollen"));
    RunFor(0.1f);
    ASSERT_TRUE(candle.CanInteractBool);
    candle.Interact(Object("Human"));
    RunFor(0.5f);
    // Half a second after the touch the wick is still dark, so the save below falls between the
    // lighting and the flame.
    ASSERT_FALSE(Object("Supper candle/Wick flame").IsActive());

    SaveAndContinue();
    EXPECT_TRUE(Object("Supper candle/Wick flame").IsActive());
    // The candle is looked up again, because the reference above was taken before the load.
    EXPECT_FALSE(Get<ItemInfo>("Supper candle").CanInteractBool);
    EXPECT_EQ(Get<Inventory>("Human").Amount(Item("Magic Pollen")), 1);
}

}  // namespace
}  // namespace hm
