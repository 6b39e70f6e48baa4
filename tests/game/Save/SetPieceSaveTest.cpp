/*
 * Starts scripted story moments one after another in a single running game and presses F5 during
 * each, demanding a visible answer to every press. The table pairs a lambda that sets a moment
 * going with a duration. The loop runs the lambda, then calls PressF5 until the duration is used
 * up. PressF5 judges a press by the counter that onSaveEnd raises or by the notification on
 * screen. The game is entered once, so what one moment leaves behind is still there for the next.
 */
#include <functional>

#include "game/Docs/Doc.h"
#include "game/Save/SaveManager.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/ui/popup/CreateButtonsListener.h"
#include "game/world/doors/CrowbarSetPiece.h"
#include "game/world/doors/Door.h"
#include "game/world/ritual/Crow.h"
#include "game/world/ritual/Pentagram.h"
#include "game/world/ritual/RottenFruit.h"
#include "game/world/secrets/EasterEggSecretRoom.h"
#include "platform/character/interaction/Interactable.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/inventory/items/ItemDefinition.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Pool.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"
#include "support/GameTest.h"

namespace hm {
namespace {

/// Each press takes two frames of 0.05 s.
constexpr float kPressEvery = 0.1f;

/// A step of the story that holds the save button while it runs, and how long to keep pressing after it
/// began.
struct SetPiece {
    const char* name;
    // Writing "class" in the parameter declares the fixture here, because SetPiece is defined
    // before it.
    std::function<void(class SetPieceSaveTest&)> begin;
    float seconds;
};

/// F5 is pressed again and again through each set piece: every press either saves or says on the screen that
/// it did not, and once the piece is over the button saves again.
class SetPieceSaveTest : public GameTest {
public:
    using GameTest::RunFor;
    // Public, as are the helpers below: the table's lambdas work on a SetPieceSaveTest&, through
    // which protected members would be closed to them.
    void Read(std::string_view note) {
        Get<Doc>(note).Interact(Object("Human"));
        RunFor(1);
        Get<Doc>(note).CloseStart();
        RunFor(1);
    }
    static void Hold(std::string_view item) { Get<InventoryBridge>("Human").PickUp(Item(item)); }
    // Searches by name among the active pickups and takes the first match, so an inactive one of
    // the same name is passed over.
    static void TakeAny(std::string_view pickupName) {
        for (ItemPickup* pickup : FindAll<ItemPickup>()) {
            if (pickup->Object().IsActive() && pickup->Object().Name() == pickupName) {
                pickup->GiveTo(Object("Human"));
                return;
            }
        }
        // ADD_FAILURE marks the test as failed but lets it go on, so the presses that follow are
        // still made.
        ADD_FAILURE() << "no " << pickupName << " lies about";
    }
    static void GoTo(Vec3 place) {
        Get<CharacterLocomotion>("Human").SetPositionAndRotation(place, Quat(1, 0, 0, 0));
    }
    /// Taps a choice of the open pop-up as a finger would.
    void Choose(size_t choice) {
        const auto& choices = Object("Choice list").Children();
        // A failed ASSERT returns from Choose alone; the caller carries on without the tap.
        ASSERT_GT(choices.size(), choice);
        const Vec2 at = choices[choice]->Get<Widget>()->ScreenRect().Center();
        Use<Input>().FeedFinger({FingerEvent::Phase::Down, 1, at});
        RunFor(0.1f);
        // The same finger, 1, goes down and up at one point. No frame is run after the release, so
        // it is handled in whichever frames the caller runs next.
        Use<Input>().FeedFinger({FingerEvent::Phase::Up, 1, at});
    }

protected:
    enum class Press { Saved, Refused, Ignored };

    void SetUp() override {
        GameTest::SetUp();
        Enter();
        // Subscribed after Enter(), so a save that ended on the way in is not counted.
        SaveManager::Instance()->onSaveEnd.Subscribe(*SaveManager::Instance(), [this] { ++saves; });
    }

    static Text& Notice() { return Get<Text>("Notification/Words"); }

    Press PressF5() {
        // Wiped first, so that a refusal left over from an earlier press cannot pass for an answer
        // to this one.
        Notice().SetText("");
        const int before = saves;
        Use<Input>().FeedKey(*KeyNamed("F5"), true);
        RunFor(0.05f);
        Use<Input>().FeedKey(*KeyNamed("F5"), false);
        // Busy after one frame means a save is running. It gets at most 400 steps of 0.05 s, 20 s
        // in all; if the counter has not risen by then, the press counts as Ignored.
        if (SaveManager::Instance()->IsBusy()) {
            for (int frame = 0; frame < 400 && SaveManager::Instance()->IsBusy(); ++frame) RunFor(0.05f);
            return saves > before ? Press::Saved : Press::Ignored;
        }
        RunFor(0.05f);
        // The right words are not enough: the canvas group above them must have an alpha over 0,
        // or the player would see nothing.
        const auto* group = Notice().Object().GetInParents<CanvasGroup>();
        const bool told =
            Notice().Value() == Localisation::Translate("SaveRefused") && group && group->alpha > 0;
        return told ? Press::Refused : Press::Ignored;
    }

    int saves = 0;
};

TEST_F(SetPieceSaveTest, EveryPressDuringASetPieceSavesOrSaysWhyNot) {
    const std::vector<SetPiece> pieces{
        {"the ritual book's objectives", [](SetPieceSaveTest& test) { test.Read("Ritual book"); }, 5},
        {"the crystal prised with the crowbar, then taken with the crowbar",
         [](SetPieceSaveTest& test) {
             Hold("Crowbar");
             test.RunFor(1);
             Get<CrowbarSetPiece>("Crystal tomb").MoveCrowbar();
             test.RunFor(2.6f);
             Get<ItemPickup>("Freed crystal").GiveTo(Object("Human"));
             // Looked for only after the 2.6 s run, since TakeAny fails the test when no active
             // pickup has that name.
             TakeAny("Crowbar pickup");
         },
         4},
        {"the back door forced with the crowbar",
         [](SetPieceSaveTest& test) {
             Hold("Crowbar");
             test.RunFor(1);
             Get<CrowbarSetPiece>("Ritual house back door/Forcing").MoveCrowbar();
         },
         5},
        {"the key turned in the lock",
         [](SetPieceSaveTest& test) {
             Hold("House Key");
             test.RunFor(1);
             Get<Door>("House 1 door/Leaf").Interact(Object("Human"));
         },
         5},
        {"the apple rotting in the crypt",
         [](SetPieceSaveTest&) {
             Pool::Take(Item("Apple")->DropPrefab(), Vec3(-54, 1, 74), Quat(1, 0, 0, 0));
         },
         23},
        {"the fruit grown and rotted",
         [](SetPieceSaveTest& test) {
             Hold("Magic Pollen");
             test.RunFor(0.2f);
             Get<RottenFruit>("Old tree fruit").Interact(Object("Human"));
             test.RunFor(4);
             // The second Interact comes 4 s after the first, and the presses start only after it.
             Get<RottenFruit>("Old tree fruit").Interact(Object("Human"));
         },
         4},
        {"a chapel button pressed in and out, then the four in turn",
         [](SetPieceSaveTest& test) {
             Get<ItemInfo>("Green button").Interact(Object("Human"));
             test.RunFor(0.3f);
             for (const char* button : {"Orange button", "Red button", "Blue button", "Green button"}) {
                 Get<ItemInfo>(button).Interact(Object("Human"));
                 test.RunFor(0.15f);
             }
         },
         4},
        {"the crow's flight to the gate", [](SetPieceSaveTest&) { Get<Crow>("Crow").FlyingTreeStart(); }, 6},
        {"the guard's table tipped",
         [](SetPieceSaveTest&) { Get<ItemInfo>("Guard table").Interact(Object("Human")); }, 5},
        {"the secret world and back",
         [](SetPieceSaveTest& test) {
             Get<EasterEggSecretRoom>("Secret room").Interact(Object("Human"));
             test.RunFor(0.5f);
             test.Choose(0);
             test.RunFor(4.5f);
             // Presses begin once the return is under way; the way in, with its pop-up and 4.5 s
             // wait, runs without them.
             Get<EasterEggSecretRoom>("Secret room").Return();
         },
         5},
        {"the ritual",
         [](SetPieceSaveTest& test) {
             for (const char* ingredient :
                  {"Black Flower", "Crystal", "Philosopher's Stone", "Rotten Apple", "Snowman Blood"})
                 Hold(ingredient);
             test.Read("Ritual book");
             // One interaction for each of the five ingredients held above; the sixth, below,
             // comes after the door is unlocked.
             for (int each = 0; each < 5; ++each) Get<Pentagram>("Pentagram").Interact(Object("Human"));
             Get<Door>("Ritual house back door/Leaf").SetIsLocked(false);
             Get<Pentagram>("Pentagram").Interact(Object("Human"));
             // No frame is run between the last Interact and this tap, so the choice list has to
             // be open as soon as Interact returns.
             test.Choose(0);
         },
         14},
    };
    for (const SetPiece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        // Time that passes inside begin is not pressed through; the first F5 follows its return.
        piece.begin(*this);
        int refused = 0;
        // Counts presses rather than game time: 5 s gives about 50 presses. A refused press runs
        // two frames in PressF5 and one more below, so the game moves 0.15 s while passed grows by
        // 0.1.
        for (float passed = 0; passed < piece.seconds; passed += kPressEvery) {
            const Press press = PressF5();
            // The first unanswered press ends the whole test, and the later pieces are not
            // started.
            ASSERT_NE(press, Press::Ignored) << "a press after " << passed << " s did nothing to be seen";
            refused += press == Press::Refused;
            RunFor(kPressEvery - 0.05f);
        }
        RunFor(1);
        // Refusals are allowed while the piece runs, but a second after the presses stop the
        // button has to save. The count of refusals is only shown if this fails.
        EXPECT_EQ(PressF5(), Press::Saved) << refused << " presses were refused";
    }
}

}  // namespace
}  // namespace hm
