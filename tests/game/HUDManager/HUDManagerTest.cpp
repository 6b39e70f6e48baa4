/*
 * Drives the HUD's cancel button and its interaction prompt in a scene with two characters. Cancel
 * requests go straight to the manager, while prompts reach it as events raised on a body's own
 * bus. Waits of half a second let the animations finish, and a shorter one catches them midway.
 */
#include "game/HUDManager/HUDManager.h"

#include "game/player/MyInteract.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/camera/CameraController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/touch/TouchButton.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

class HUDManagerTest : public CharacterTest {
protected:
    HUDManagerTest() {
        LoadBody(R"(
          - name: HUD
            HUDManager: {buttonCancel: Cancel, buttonInventory: Bag, buttonInteract: Hand, textCenter: Prompt}
            children:
              - {name: Cancel, Button: {}, TweenAnimation: {property: Scale, from: 0, to: 1, duration: 0.25}}
              - {name: Bag, TouchButton: {button: Bag}}
              - {name: Hand}
              - {name: Prompt, Widget: {}, CanvasGroup: {}, Text: {}}
          - {name: Snowman, position: [5, 0, 0], RigidBody: {kinematic: true}, CapsuleCollider: {center: [0, 0.92, 0], radius: 0.3, height: 1.84}, CharacterLocomotion: {}, MyInteract: {message: Push}}
        )",
                 "MyInteract: {message: Use},");
    }

    static HUDManager& HUD() { return Get<HUDManager>("HUD"); }
    static float PromptAlpha() { return Get<CanvasGroup>("Prompt").alpha; }
    // Raises the event on the bus of the named body with that body's own MyInteract, so the
    // prompt's text can be traced to its source.
    static void Offer(std::string_view body, bool canStart) {
        Object(body).Bus(kOnAbilityMessageCanStart).Raise(Get<MyInteract>(body), canStart);
    }

    // Handed over with each cancel callback; as a field it lives through the whole test body.
    Lifetime view;
};

TEST_F(HUDManagerTest, ANewViewKeepsTheCancelButtonThatTheLastOneWasHiding) {
    HUD().ButtonCancelEnable(view, [] {});
    RunFor(0.5f);
    HUD().ButtonCancelDisable();
    // The scale animation takes 0.25 seconds, so after 0.1 the button is still being hidden. If
    // that hiding were not called off, it would switch the button off during the next half second.
    RunFor(0.1f);
    HUD().ButtonCancelEnable(view, [] {});
    RunFor(0.5f);
    EXPECT_TRUE(Object("Cancel").IsActive());
    // The bag gives up its press binding while Cancel is in use and has it again once Cancel is
    // gone.
    EXPECT_FALSE(Get<TouchButton>("Bag").HasPressBinding());

    HUD().ButtonCancelDisable();
    RunFor(0.5f);
    EXPECT_FALSE(Object("Cancel").IsActive());
    EXPECT_TRUE(Get<TouchButton>("Bag").HasPressBinding());
}

TEST_F(HUDManagerTest, APromptLeavesWithTheBodyThatOfferedIt) {
    Offer("Body", true);
    RunFor(0.5f);
    ASSERT_EQ(PromptAlpha(), 1);
    ASSERT_TRUE(Object("Hand").IsActive());

    // Body never withdraws its offer, so the change of character alone has to clear the prompt and
    // the hand.
    Get<CameraController>("Camera").SetCharacter(&Object("Snowman"));
    RunFor(0.5f);
    EXPECT_EQ(PromptAlpha(), 0);
    EXPECT_FALSE(Object("Hand").IsActive());
    // An offer from a body that the camera has left is ignored.
    Offer("Body", true);
    RunFor(0.5f);
    EXPECT_EQ(PromptAlpha(), 0);

    Offer("Snowman", true);
    RunFor(0.5f);
    // Push is Snowman's message; Body's would have read Use.
    EXPECT_EQ(Get<Text>("Prompt").Value(), "Push");
    EXPECT_EQ(PromptAlpha(), 1);
}

}  // namespace
}  // namespace hm
