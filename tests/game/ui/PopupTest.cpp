/*
 * Opens a popup of buttons and closes it by Cancel and by Clear, checking which callbacks run and
 * that saving is blocked while it is open. The callbacks add a letter to `done`, so a wrong or
 * repeated call shows in the string.
 */
#include "game/ui/popup/CreateButtonsListener.h"

#include "platform/widgets/Button.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

class PopupTest : public ProfileTest {
protected:
    PopupTest() {
        LoadScene(R"(
            template Choice: {Button: {}, CreateButtonsHelper: {}}
            scene Test:
              - {name: Save button, Button: {}}
              - {name: Manager, SaveManager: {m_SaveButton: Save button}}
              - {name: Popup, CreateButtonsListener: {buttonsParent: List, buttonPrefab: Choice}}
              - {name: List}
        )");
        Step();
    }

    static CreateButtonsListener& Popup() { return *CreateButtonsListener::Instance(); }
    static bool CanSave() { return Get<Button>("Save button").IsInteractable(); }

    Lifetime owner;
    std::string done;
};

TEST_F(PopupTest, ItHoldsTheSaveButtonWhileOpenAndForgetsItsCancelWhenClosed) {
    ASSERT_TRUE(CanSave());
    Popup().CreateButton(
        owner, [this] { done += "a"; }, "A");
    Popup().CreateCancelButton(
        owner, [this] { done += "c"; }, "Cancel");
    EXPECT_FALSE(CanSave());
    EXPECT_EQ(Object("List").Children().size(), 2u);
    Popup().Cancel();
    // The first Cancel closed the popup and used up its callback, so this one must add no second
    // "c". The "a" of the other button must not appear either.
    Popup().Cancel();
    EXPECT_EQ(done, "c");
    EXPECT_TRUE(CanSave());

    Popup().CreateCancelButton(
        owner, [this] { done += "c"; }, "Cancel");
    // Clear closes without running the callback, and doing it twice must leave the save button
    // usable.
    Popup().Clear();
    Popup().Clear();
    EXPECT_TRUE(CanSave());
    // The cancel callback belonged to the cleared popup and must not run now.
    Popup().Cancel();
    EXPECT_EQ(done, "c");
    EXPECT_TRUE(CanSave());
}

}  // namespace
}  // namespace hm
