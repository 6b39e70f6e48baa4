/*
 * Checks where the camera stands when walls, tweens, shakes and a change of character act on it.
 * Each test loads a body with its camera, disturbs one of them and compares the camera's place, or
 * the characters its followers heard of, after the next frames.
 */
#include "platform/character/camera/CameraController.h"

#include "platform/tween/PoseTweens.h"
#include "support/CharacterTest.h"

namespace hm {
namespace {

using CameraControllerTest = CharacterTest;

TEST_F(CameraControllerTest, TheThirdPersonViewStaysInsideASmallRoom) {
    LoadBody(R"(
        - name: Room
          MeshCollider:
            model:
              parts:
                - {box: [0.02, 3, 3], on: [1, 0, 0], mirror: x}
                - {box: [3, 3, 0.02], on: [0, 0, 1], mirror: z}
                - {box: [3, 0.02, 3], at: [0, 2.1, 0]}
    )");
    Get<CameraController>("Camera").SetPerspective(CameraController::Perspective::ThirdPerson);
    SetKey("W", true);
    // The walls stand 1 from the middle, closer than the 3.4 the camera keeps in the open. Walking
    // and turning press the body against them at many angles, and each frame is checked, so a
    // single glimpse through a wall fails.
    for (int frame = 0; frame < 900; ++frame) {
        Body().TurnLook({2, frame % 200 < 100 ? 2 : -2});
        Step();
        const Vec3 lens = Object("Camera").Position();
        ASSERT_LT(std::max(std::abs(lens.x), std::abs(lens.z)), 0.85f) << frame;
        ASSERT_NEAR(lens.y, 1.05f, 0.9f) << frame;
    }
    SetKey("W", false);
    Body().SetPositionAndRotation({20, 0, 0}, kNoRotation);
    RunFor(2);
    EXPECT_NEAR(Object("Camera").Position().z - Feet().z, -3.4f, 0.02f);
}

TEST_F(CameraControllerTest, ItYieldsToATweenAndKeepsAShake) {
    LoadBody();
    SceneObject& camera = Object("Camera");
    const Vec3 eye = camera.Position();
    camera.SetLocalPosition(camera.LocalPosition() + kRight * 0.1f);
    Step();
    EXPECT_NEAR(camera.Position().x, 0.1f, 1e-4f);
    // Taking the same offset away must lead back to 0, which shows that the controller neither
    // dropped the nudge nor added it up frame by frame.
    camera.SetLocalPosition(camera.LocalPosition() - kRight * 0.1f);
    Step();
    EXPECT_NEAR(camera.Position().x, 0, 1e-4f);

    tween::Move(camera, {4, 1, 0}, 1).Ease(Easing::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(camera.Position().x, 2, 0.1f);
    RunFor(0.6f);
    // The tween ended at one second, and a tenth of a second later the controller has the camera
    // back at the eye.
    EXPECT_LT(distance(camera.Position(), eye), 1e-3f);
}

TEST_F(CameraControllerTest, FollowersHearOfTheBodyHoweverLateTheyCome) {
    LoadBody("- {name: Other}");
    std::vector<SceneObject*> heard;
    // Declared after the list, so it is destroyed first and the callback cannot outlive what it
    // writes to.
    const Lifetime follower;
    FollowCharacter(follower, [&](SceneObject* character) { heard.push_back(character); });
    Get<CameraController>("Camera").SetCharacter(&Object("Other"));
    Step();
    EXPECT_THAT(heard, testing::ElementsAre(&Object("Body"), &Object("Other")));
}

}  // namespace
}  // namespace hm
