/*
 * Feeds raw key, mouse and finger events into Input and checks the virtual buttons, axes and
 * finger events that come out. Fed events are read back after a Step, while Hold and Release act
 * on a button directly. The fixture binds E to both the Action button and the Vertical axis, so
 * one key drives either.
 */
#include "platform/input/Input.h"

#include "support/EngineTest.h"

namespace hm {
namespace {

class InputTest : public EngineTest {
protected:
    InputTest() {
        AddData(R"(
            bindings Test:
              buttons: {Action: [E], Fire: [Mouse Left]}
              axes: {Vertical: {positive: [E]}}
              mouse: {x: Mouse X, y: Mouse Y, perCount: 0.5})");
    }
    // Both halves of the tap are fed before the single Step, so they fall within one frame.
    void Tap(Key key) {
        input.FeedKey(key, true);
        input.FeedKey(key, false);
        Step();
    }

    Input& input = Use<Input>();
    const Key e = *KeyNamed("E");
    VirtualButton& action = input.Button("Action");
};

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Tap(e);
    EXPECT_TRUE(action.JustPressed() && action.JustReleased() && !action.Pressed());
    Step();
    EXPECT_FALSE(action.JustPressed() || action.JustReleased());
}

TEST_F(InputTest, AButtonStaysDownUntilItsLastHolderLetsGo) {
    // The button now has two holders, so the key's release inside Tap must not lift it.
    action.Hold();
    Tap(e);
    EXPECT_TRUE(action.Pressed());
    action.Release();
    EXPECT_FALSE(action.Pressed());
}

TEST_F(InputTest, KeysObeyToggleModeAndBlocking) {
    action.SetToggleMode(true);
    Tap(e);
    EXPECT_TRUE(action.Pressed());
    Tap(e);
    EXPECT_FALSE(action.Pressed());
    action.Block();
    Tap(e);
    EXPECT_FALSE(action.JustPressed());
}

TEST_F(InputTest, TheMouseLooksWhenCapturedAndIsAFingerUnderAPanel) {
    input.SetMouseLookWanted(true);
    input.FeedMouseMotion({5, 5}, {8, 0});
    input.FeedKey(Key::MouseLeft, true);
    Step();
    // A motion of 8 counts times the bound perCount of 0.5 gives 4.
    EXPECT_EQ(input.Axis("Mouse X"), 4);
    EXPECT_TRUE(input.Button("Fire").Pressed());
    EXPECT_TRUE(input.FingerEvents().empty());

    input.SuspendMouseLook();
    // The release, the motion and the new press all arrive in one frame, and the finger goes down
    // where the motion ended.
    input.FeedKey(Key::MouseLeft, false);
    input.FeedMouseMotion({30, 40}, {8, 0});
    input.FeedKey(Key::MouseLeft, true);
    Step();
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_FALSE(input.Button("Fire").Pressed());
    ASSERT_EQ(input.FingerEvents().size(), 1u);
    EXPECT_EQ(input.FingerEvents()[0].position, Vec2(30, 40));

    input.ResumeMouseLook();
    // The mouse button is still down here, so the finger it stood for is cancelled.
    Step();
    ASSERT_EQ(input.FingerEvents().size(), 1u);
    EXPECT_EQ(input.FingerEvents()[0].phase, FingerEvent::Phase::Cancel);
}

TEST_F(InputTest, LosingTheFocusLiftsEverything) {
    input.FeedKey(e, true);
    input.FeedFinger({FingerEvent::Phase::Down, 3, {1, 1}});
    Step();
    EXPECT_EQ(input.Axis("Vertical"), 1);
    // No release is fed for the key or the finger: losing the focus alone has to end both.
    input.FeedFocusLost();
    Step();
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_FALSE(action.Pressed());
    ASSERT_EQ(input.FingerEvents().size(), 1u);
    EXPECT_EQ(input.FingerEvents()[0].phase, FingerEvent::Phase::Cancel);
}

}  // namespace
}  // namespace hm
