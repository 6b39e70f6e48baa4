/*
 * Runs the interact ability of a character against objects that count their uses, and checks when
 * a use lands, which prompts are raised and what ends the ability. Load puts a lever template and
 * a body into the scene and then records prompts from the body's bus. The tests press keys or turn
 * the body, advance frames and compare Uses and `prompts`. Frames must pass between a press and
 * its check, because a use comes after a delay or waits for an animation event.
 */
#include "game/player/MyInteract.h"

#include "platform/character/CharacterEvents.h"
#include "platform/core/Time.h"
#include "platform/scene/Type.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

using testing::ElementsAre;

/// Its prompt is its object's name.
struct UseCounter final : Component, InteractableTarget, InteractableMessage {
    // Lets scene text set `usable`, as the Stuck object does to refuse a use.
    static void Describe(Type<UseCounter>& type) { type.Field("usable", &UseCounter::usable); }

    bool CanInteract(SceneObject&) override { return usable; }
    void Interact(SceneObject&) override { ++uses; }
    std::string AbilityMessage() override { return Object().Name(); }

    bool usable = true;
    int uses = 0;
};
HM_COMPONENT(UseCounter);

class MyInteractTest : public CharacterTest {
protected:
    // `fields` goes inside the MyInteract braces and `more` after them, so `more` has to bring its
    // own closing comma, as the CharacterIK text below does.
    void Load(const std::string& objects, const std::string& fields = "", const std::string& more = "") {
        AddData(
            "template Lever: {position: [0, 1.7, 1.5], BoxCollider: {size: 0.3}, Interactable: {}, "
            "UseCounter: {}}");
        LoadBody(objects, "MyInteract: {message: 'Use {0}', " + fields + "}," + more);
        // Subscribed after LoadBody, so a prompt raised while the scene loads is not recorded.
        // This is why the expected lists begin with "-", the end of the prompt for what the body
        // faced at the start.
        Object("Body")
            .Bus(kOnAbilityMessageCanStart)
            .Subscribe(listener, [this](Ability& ability, bool canStart) {
                prompts.push_back(canStart ? ability.AbilityMessageText() : "-");
            });
    }
    // Turns the body about the vertical and gives detection three frames to follow; the height of
    // the object plays no part.
    void LookAt(std::string_view name) {
        Body().SetRotation(LookRotation(Flat(Object(name).Position() - Feet())));
        Step(3);
    }
    static MyInteract& Interact() { return Get<MyInteract>("Body"); }
    static int Uses(std::string_view name = "Lever") { return Get<UseCounter>(name).uses; }

    Lifetime listener;
    std::vector<std::string> prompts;
};

TEST_F(MyInteractTest, APressUsesTheObjectAfterTheDelayAndEndsACrouch) {
    // One frame is one physics step here, so the step counts below pin the delays to a single
    // step.
    frameSeconds = Time::kPhysicsStep;
    // Centred at y 1.7 and 3 high, the lever spans 0.2 to 3.2 and stands before a crouched body as
    // well as an upright one.
    Load("- {name: Lever, template: Lever, BoxCollider: {size: [1, 3, 0.1]}}");
    Press("C");
    Press("E");
    EXPECT_FALSE(Body().IsInState("Crouch"));
    Step(7);
    EXPECT_EQ(Uses(), 0);
    Step();
    EXPECT_EQ(Uses(), 1);
    // The delay has already caused the use, so a late animation event must not cause a second; the
    // count is still 1 at the end.
    Object("Body").Bus(kOnAnimatorInteract).Raise();
    Press("C");
    EXPECT_FALSE(Body().IsInState("Crouch")) << "later abilities wait";
    Step(7);
    EXPECT_TRUE(Interact().IsActive());
    Step();
    EXPECT_FALSE(Interact().IsActive());
    EXPECT_EQ(Uses(), 1);
    EXPECT_THAT(prompts, ElementsAre("-", "Use Lever"));
}

TEST_F(MyInteractTest, ThePromptFollowsWhatIsInSight) {
    Load(R"(
        - name: Door
          template: Lever
          children:
            - {name: Panel, position: [0.5, 0, 0], BoxCollider: {size: 0.2}}
            - {name: Note, template: Lever, position: [1, 0, 0]}
        - {name: Stuck, template: Lever, position: [-1.5, 1.7, 0], UseCounter#2: {usable: false}}
        - {name: Other kind, template: Lever, position: [1.5, 1.7, 0], Interactable: {id: 5}}
        - {name: Far, template: Lever, position: [-3, 1.7, 3]}
        - {name: Ring, template: Lever, layer: 9, position: [0, 1.6, -1.5], BoxCollider: {size: 0.02}}
        - {name: Walled, template: Lever, layer: 9, position: [-1, 1.7, -1], BoxCollider: {size: 0.02}}
        - {template: Box, position: [-0.97, 1.7, -0.97], rotation: [0, 45, 0], with: {size: [0.5, 0.5, 0.02]}}
    )",
         "m_InteractableID: 0, aimLayers: 9");
    // The first look at Panel adds nothing, since Door is already offered. Note then gives "-" and
    // "Use Note", Stuck gives "-", and the next three stay silent until Panel brings Door back.
    for (const char* name : {"Panel", "Note", "Stuck", "Other kind", "Far", "Walled", "Panel", "Ring"})
        LookAt(name);
    Interact().SetEnabled(false);
    EXPECT_THAT(prompts, ElementsAre("-", "Use Note", "-", "Use Door", "-", "Use Ring", "-"));
}

TEST_F(MyInteractTest, NothingIsUsedAfterAStopOrOnceItIsDestroyed) {
    Load("- {name: Lever, template: Lever}");
    Press("E");
    RunFor(0.1f);
    // Stopping must drop the pending use. The checks come about 0.2 seconds after the first press
    // but 0.1 after the second.
    Body().TryStopAbility(Interact());
    Press("E");
    RunFor(0.1f);
    EXPECT_EQ(Uses(), 0) << "the first press's call must not act in the second";
    // The second press is still waiting for its use, and the ability has to end although its
    // object is gone.
    Destroy(Object("Lever"));
    RunFor(0.5f);
    EXPECT_FALSE(Interact().IsActive());
}

TEST_F(MyInteractTest, AHoldLastsUntilTheButtonIsLetGo) {
    // Both events wait for the animation, so time alone neither uses the lever nor completes the
    // ability. The completing event is never raised, which leaves letting go of the key as what
    // ends it.
    Load("- {name: Lever, template: Lever}",
         "state: InteractContinuous, control: Hold, m_InteractEvent: {waitForAnimationEvent: true}, "
         "m_InteractCompleteEvent: {waitForAnimationEvent: true}");
    SetKey("E", true);
    RunFor(1);
    EXPECT_EQ(Uses(), 0);
    Object("Body").Bus(kOnAnimatorInteract).Raise();
    RunFor(1);
    EXPECT_EQ(Uses(), 1);
    EXPECT_TRUE(Body().IsInState("InteractContinuous"));
    SetKey("E", false);
    Step();
    EXPECT_FALSE(Interact().IsActive());
}

TEST_F(MyInteractTest, LeavingTheTriggerDoesNotCutAUse) {
    // The trigger reaches from z -0.5 to 3.5, so the body starts inside it and is far outside at x
    // 20.
    Load("- {name: Lever, template: Lever, BoxCollider: {size: 4, trigger: true}}", "detection: Trigger");
    Press("E");
    Body().SetPosition({20, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(Uses(), 1);
    EXPECT_FALSE(Interact().Interactable());
    EXPECT_FALSE(Interact().DetectedObject());
}

TEST_F(MyInteractTest, TheCharacterWalksToTheLocationAndReachesOut) {
    // The location lies at the lever's place plus its own offset: z 1.5 - 0.8 = 0.7, on the
    // ground. The hand's duration of 5 seconds outlasts the test, so its return shows that the
    // stop let go of it.
    Load(R"(
        - name: Lever
          template: Lever
          Interactable: {ikTargets: [{goal: RightHand, target: ., duration: 5, interpolationDuration: 0.1}]}
          children: [{position: [0, -1.7, -0.8], MoveTowardsLocation: {}}]
    )",
         "",
         "CharacterIK: {limbs: [{goal: RightHand, object: Hand}]}, children: [{name: Hand, position: [0.3, "
         "1, 0]}],");
    Press("E");
    // Bounded, so that a walk that never arrives fails the test instead of hanging it.
    for (int frame = 0; frame < 120 && Uses() == 0; ++frame) Step();
    EXPECT_EQ(Uses(), 1);
    EXPECT_NEAR(Feet().z, 0.7f, 0.2f);
    EXPECT_LT(distance(Object("Hand").Position(), Object("Lever").Position()), 0.01f);
    RunFor(0.5f);
    EXPECT_LT(distance(Object("Hand").LocalPosition(), Vec3(0.3f, 1, 0)), 0.01f)
        << "the stop releases the hand";
}

}  // namespace
}  // namespace hm
