#include "platform/input/Input.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

using Phase = FingerEvent::Phase;

class InputTest : public testing::Test {
protected:
    InputTest() {
        input.BindButton(e, "Action");
        input.BindButton(Key::MouseLeft, "Fire");
        input.BindAxis(e, "Vertical", 1, false);
        input.BindMouse("Mouse X", "Mouse Y", 0.5f);
    }
    void Frame() { input.BeginFrame(0.02f); }
    void Tap(Key key) {
        input.FeedKey(key, true);
        input.FeedKey(key, false);
        Frame();
    }

    Input input;
    const Key e = *KeyNamed("E");
    VirtualButton& action = input.Button("Action");
};

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Tap(e);
    EXPECT_TRUE(action.JustPressed() && action.JustReleased() && !action.Pressed());
    Frame();
    EXPECT_FALSE(action.JustPressed() || action.JustReleased());
}

TEST_F(InputTest, AButtonStaysDownUntilItsLastHolderLetsGo) {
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
    Frame();
    EXPECT_EQ(input.Axis("Mouse X"), 4);
    EXPECT_TRUE(input.Button("Fire").Pressed());
    EXPECT_TRUE(input.FingerEvents().empty());

    input.SuspendMouseLook();
    input.FeedKey(Key::MouseLeft, false);
    input.FeedMouseMotion({30, 40}, {8, 0});
    input.FeedKey(Key::MouseLeft, true);
    Frame();
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_FALSE(input.Button("Fire").Pressed());
    ASSERT_EQ(input.FingerEvents().size(), 1u);
    EXPECT_EQ(input.FingerEvents()[0].position, Vec2(30, 40));

    input.ResumeMouseLook();
    Frame();
    ASSERT_EQ(input.FingerEvents().size(), 1u);
    EXPECT_EQ(input.FingerEvents()[0].phase, Phase::Cancel);
}

TEST_F(InputTest, LosingTheFocusLiftsEverything) {
    input.FeedKey(e, true);
    input.FeedFinger({Phase::Down, 3, {1, 1}});
    Frame();
    EXPECT_EQ(input.Axis("Vertical"), 1);
    input.FeedFocusLost();
    Frame();
    EXPECT_EQ(input.Axis("Vertical"), 0);
    EXPECT_FALSE(action.Pressed());
    ASSERT_EQ(input.FingerEvents().size(), 1u);
    EXPECT_EQ(input.FingerEvents()[0].phase, Phase::Cancel);
}

}  // namespace
}  // namespace hm
