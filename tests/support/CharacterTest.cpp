/*
 * Builds the scene for tests of a player's body and moves it by keys, as a player would. LoadBody
 * comes first, since Walk and Press need the body and the bindings it adds.
 */
#include "support/CharacterTest.h"

namespace hm {

void CharacterTest::LoadBody(const std::string& objects, const std::string& components) {
    AddData(R"(
        bindings Test:
          buttons: {Action: [E], Crouch: [C], Sprint: [Left Shift]}
          axes: {Vertical: {positive: [W]}}
        template Box:
          params: {size: 1}
          BoxCollider: {size: $size}
        scene Test:
          - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
          - {name: Camera, tag: MainCamera, CameraController: {character: Body, shakeAmplitude: 0}}
          - {name: Body, RigidBody: {kinematic: true, stopsBodies: false},
             CapsuleCollider: {center: [0, 0.92, 0], radius: 0.3, height: 1.84},
             CharacterLocomotion: {}, PlayerInput: {}, )" +
            components + R"( Sprint: {}, Crouch: {}, Health: {}, Respawner: {},
             AttributeManager: {attributes: [{name: Health}, {name: Shield, max: 50, start: 0}]}}
    )");
    // Further objects arrive as a second entry for the scene Test; without them the call still
    // checks the data and loads the scene.
    LoadScene(objects.empty() ? "" : "scene Test:\n" + objects);
    Step(3);
}

void CharacterTest::Press(std::string_view name) {
    SetKey(name, true);
    Step();
    SetKey(name, false);
    Step();
}

void CharacterTest::Walk(float yaw, float seconds) {
    // W walks ahead, so turning the body sets the course. It keeps that yaw afterwards.
    Body().SetRotation(FromEuler({0, yaw, 0}));
    SetKey("W", true);
    RunFor(seconds);
    SetKey("W", false);
}

}  // namespace hm
