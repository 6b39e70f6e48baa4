/*
 * Opens a document with one character, hands the camera to another while it is being read, and
 * closes it again, comparing the controls of both bodies before and after.
 */
#include "game/Docs/Doc.h"

#include "game/player/MyInteract.h"
#include "platform/character/camera/CameraController.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

using DocTest = CharacterTest;

TEST_F(DocTest, TheReaderGetsBackItsOwnControlsWhateverTheCameraDidMeanwhile) {
    LoadBody(R"(
      - {name: HUD, HUDManager: {buttonCancel: Cancel}, children: [{name: Cancel, Button: {}}]}
      - {name: Reading, DocManager: {endPosition: Spot}}
      - {name: Spot, position: [0, 1.6, 0.5]}
      - {name: Note, position: [2, 1, 2], Doc: {uniqueKey: note}}
      - {name: Snowman, position: [5, 0, 0], RigidBody: {kinematic: true}, CapsuleCollider: {center: [0, 0.92, 0], radius: 0.3, height: 1.84}, CharacterLocomotion: {}, MyInteract: {}}
    )",
             "tag: Player, MyInteract: {},");
    const auto controls = [](std::string_view body) {
        return std::pair(Get<CharacterLocomotion>(body).IsControllable(), Get<MyInteract>(body).IsEnabled());
    };
    Get<Doc>("Note").Interact(Object("Body"));
    RunFor(0.5f);
    EXPECT_EQ(controls("Body"), std::pair(false, false));

    // The camera now follows Snowman. A close that gave controls back to the camera's present
    // character, rather than to the one that opened the document, would leave Body at (false,
    // false).
    Get<CameraController>("Camera").SetCharacter(&Object("Snowman"));
    Step();
    Get<Doc>("Note").CloseStart();
    RunFor(0.5f);
    EXPECT_EQ(controls("Body"), std::pair(true, true));
    // Snowman did not open the document, so it must come out with both controls on.
    EXPECT_EQ(controls("Snowman"), std::pair(true, true));
    EXPECT_TRUE(Get<Doc>("Note").CanInteractBool);
}

}  // namespace
}  // namespace hm
