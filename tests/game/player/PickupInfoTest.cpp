/*
 * Drops a pickup onto a floor, then switches it off and checks that its event runs and the object
 * is destroyed.
 */
#include "support/EngineTest.h"

namespace hm {
namespace {

using PickupInfoTest = EngineTest;

TEST_F(PickupInfoTest, ThePickupLandsOnItsOwnShapeAndIsGoneOnceDisabled) {
    LoadScene(R"(
        scene Test:
          - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
          - {name: Sign, active: false}
          - name: Pickup
            position: [0, 1, 0]
            RigidBody: {}
            BoxCollider: {size: 0.2}
            PickupInfo: {interactCollider: Reach, destroyOnDisable: true, eventOnDisable: [[Sign, SetActive, true]]}
            children: [{name: Reach, SphereCollider: {}}]
    )");
    RunFor(2);
    const Ref<SceneObject> pickup = Object("Pickup");
    // The floor's top is at y 0 and the box is 0.2 high, so its middle rests at 0.1; the Reach
    // sphere must not hold it up.
    EXPECT_NEAR(pickup->Position().y, 0.1f, 0.02f);
    pickup->SetActive(false);
    Step();
    EXPECT_TRUE(Object("Sign").IsActive());
    // The Ref turns false once its object is destroyed.
    EXPECT_FALSE(pickup);
}

}  // namespace
}  // namespace hm
