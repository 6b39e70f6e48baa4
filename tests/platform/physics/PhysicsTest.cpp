/*
 * Exercises casts, trigger and collision events, resting bodies and collider geometry in small
 * scenes. Listen subscribes to an object's enter and exit events and writes each one down as the
 * event's name and the other object's name. Heard hands over that list and empties it, so a check
 * sees only what came since the last. Expected distances follow from the shapes in the scene data,
 * where a box without a size is 1 wide and a round collider without a radius has 0.5.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Time.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    void Listen(std::string_view name) {
        for (const auto* event : {&kOnTriggerEnter, &kOnTriggerExit, &kOnCollisionEnter}) {
            Object(name).Bus(*event).Subscribe(listener, [this, event](Collider& other) {
                heard.push_back(fmt::format("{} {}", event->name, other.Object().Name()));
            });
        }
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Lifetime listener;
    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, CastsFindTheNearestThingThatTheQuerySees) {
    LoadScene(R"(
        layerRule Unseen: {layers: 2, seen: false}
        model Slab: {box: [2, 2, 1]}
        scene Test:
          - {name: Around, SphereCollider: {radius: 1}}
          - {name: Volume, layer: 5, position: [0, 0, 3], BoxCollider: {trigger: true}}
          - {name: Unseen, layer: 2, position: [0, 0, 5], BoxCollider: {}}
          - {name: Post, position: [0, 0, 7], CapsuleCollider: {}}
          - {name: Slab, layer: 3, position: [0, 0, 10], scale: [1, 1, 2], MeshCollider: {model: Slab}}
    )");
    const struct {
        PhysicsQuery query;
        float radius;
        const char* hit;
        float distance;
    } cases[] = {
        {{}, 0, "Post", 6.5f},
        {{}, 0.25f, "Post", 6.25f},
        {{.triggers = LayerMask::All()}, 0, "Volume", 2.5f},
        {{.layers = LayerMask::All()}, 0, "Unseen", 4.5f},
        {{.except = &Object("Post")}, 0, "Slab", 9},
        {{.layers = LayerMask::Of(3)}, 0.5f, "Slab", 8.5f},
    };
    for (const auto& each : cases) {
        const auto hit =
            Use<Physics>().SphereCast({0, 0, 0}, each.radius, kForward, Physics::kFar, each.query);
        ASSERT_TRUE(hit) << each.hit;
        EXPECT_EQ(hit->collider->Object().Name(), each.hit);
        EXPECT_NEAR(hit->distance, each.distance, 0.01f) << each.hit;
        EXPECT_NEAR(hit->normal.z, -1, 0.02f) << each.hit;
    }
    // Post's surface is at 6.5, just beyond this reach.
    EXPECT_FALSE(Use<Physics>().Raycast({0, 0, 0}, kForward, 6.4f));
    Object("Post").SetPosition({0, 0, 2});
    EXPECT_TRUE(Use<Physics>().Raycast({0, 0, 0}, kForward, 1.6f)) << "a move is seen without a step";
}

TEST_F(PhysicsTest, ACastForAFewCollidersFollowsTheirMovesAndLayers) {
    LoadScene(R"(
        scene Test:
          - {name: Leaf, layer: 8, position: [0, 0, 3], BoxCollider: {}}
          - {name: Wall, position: [0, 0, 6], BoxCollider: {}}
    )");
    const PhysicsQuery doors{.layers = LayerMask::Of(8)};
    Physics& physics = Use<Physics>();
    const auto hitName = [&](Vec3 from, float radius, float reach) -> std::string {
        const auto hit = physics.SphereCast(from, radius, kForward, reach, doors);
        return hit ? fmt::format("{} {:.2f}", hit->collider->Object().Name(), hit->distance) : "nothing";
    };
    EXPECT_EQ(hitName({0, 0, 0}, 0, 10), "Leaf 2.50");
    EXPECT_EQ(hitName({0, 0, 0}, 0, 2), "nothing");
    // The box's edge is at x = 0.5, 0.4 to the side of the sphere's centre. With a radius of 0.5
    // the sphere reaches 0.3 forward at that offset, so it touches at 2.5 - 0.3 = 2.2.
    EXPECT_EQ(hitName({0.9f, 0, 0}, 0.5f, 10), "Leaf 2.20") << "a sphere that grazes its edge";
    Object("Leaf").SetPosition({4, 0, 3});
    EXPECT_EQ(hitName({0, 0, 0}, 0, 10), "nothing");
    EXPECT_EQ(hitName({4, 0, 0}, 0, 10), "Leaf 2.50");
    // The query names only layer 8, so Wall was invisible to it until now, and Leaf vanishes from
    // it below in the same way.
    Object("Wall").SetLayer(8);
    EXPECT_EQ(hitName({0, 0, 0}, 0, 10), "Wall 5.50") << "a collider that has come onto the layer";
    Object("Leaf").SetLayer(0);
    EXPECT_EQ(hitName({4, 0, 0}, 0, 10), "nothing");
}

TEST_F(PhysicsTest, EveryTriggerEnterGetsOneExit) {
    LoadScene(R"(
        scene Other: []
        scene Test:
          - {name: Volume, rotation: [0, 45, 0], BoxCollider: {size: 2, trigger: true}}
          - {name: Scenery, BoxCollider: {}}
          - {name: Visitor, position: [1.3, 0, 1.3], RigidBody: {kinematic: true}, SphereCollider: {radius: 0.2}}
    )");
    Listen("Volume");
    int stays = 0;
    Object("Visitor").Bus(kOnTriggerStay).Subscribe(listener, [&](Collider&) { ++stays; });
    // One frame is one physics step here, which lets the test count stays exactly.
    frameSeconds = Time::kPhysicsStep;
    Step(2);
    // Turned by 45 degrees, the volume's bounds reach 1.41 along x and z, but its face is only 1
    // away along the diagonal. The visitor stands 1.84 out on that diagonal with a radius of 0.2.
    // Scenery overlaps the volume yet is not reported, as neither of them has a body.
    EXPECT_THAT(Heard(), ElementsAre()) << "within the volume's bounds, but outside the volume";

    SceneObject& visitor = Object("Visitor");
    const std::function<void()> ways[] = {
        [&] {
            visitor.SetPosition({50, 0, 0});
        },
        [&] { visitor.SetActive(false); },
        [&] { Get<Collider>("Volume").SetEnabled(false); },
        [&] { Destroy(visitor); },
    };
    for (const auto& leave : ways) {
        // Puts the visitor back inside and undoes whatever the previous way of leaving switched
        // off.
        visitor.SetPosition({0, 0, 0});
        visitor.SetActive(true);
        Get<Collider>("Volume").SetEnabled(true);
        stays = 0;
        Step(6);
        // The first of the six steps brings the enter, and the other five each bring a stay.
        EXPECT_EQ(stays, 5);
        leave();
        Step(2);
        EXPECT_THAT(Heard(), ElementsAre("OnTriggerEnter Visitor", "OnTriggerExit Visitor"));
    }

    // Given a body, Scenery now enters the volume it has been overlapping all along.
    Object("Scenery").Add<RigidBody>().SetKinematic(true);
    Step();
    Scenes::LoadNow("Other");
    EXPECT_THAT(Heard(), ElementsAre("OnTriggerEnter Scenery")) << "no exit when the scene ends";
}

TEST_F(PhysicsTest, AListenerMayRemoveEitherSideOfItsContact) {
    LoadScene(R"(
        scene Test:
          - {name: Coin, SphereCollider: {trigger: true}}
          - {name: Visitor, RigidBody: {kinematic: true}, children: [{name: Foot, SphereCollider: {}}]}
    )");
    Listen("Visitor");
    // The coin switches itself off while the contact is being announced. Which side hears first is
    // left open, so the visitor may hear nothing or a full pair, but never an enter without its
    // exit.
    Object("Coin").Bus(kOnTriggerEnter).Subscribe(listener, [](Collider&) {
        Object("Coin").SetActive(false);
    });
    Step(5);
    EXPECT_THAT(Heard(),
                testing::AnyOf(ElementsAre(), ElementsAre("OnTriggerEnter Coin", "OnTriggerExit Coin")));
}

TEST_F(PhysicsTest, SmallFastThingsLandOnThinGroundAndComeToRest) {
    LoadScene(R"(
        model Ground: {heightField: {size: [20, 20], cell: 2, bumps: 0}}
        model Lump: {sphere: [0.2, 0.1, 0.2]}
        scene Test:
          - {name: Ground, MeshCollider: {model: Ground}}
          - {name: Key, position: [0.3, 40, 0.2], rotation: [20, 30, 40], RigidBody: {}, BoxCollider: {size: [0.04, 0.01, 0.12]}}
          - {name: Ball, position: [3, 40, 1], RigidBody: {}, SphereCollider: {radius: 0.05}}
          - {name: Lump, position: [-3, 2, 1], RigidBody: {}, MeshCollider: {model: Lump}}
    )");
    Listen("Ground");
    // At this speed the ball crosses its own width of 0.1 in a six-hundredth of a second, so
    // comparing positions step by step could miss the ground.
    Get<RigidBody>("Ball").SetVelocity({0, -60, 0});
    RunFor(12);
    for (const char* name : {"Key", "Ball", "Lump"}) {
        EXPECT_NEAR(Object(name).Position().y, 0.04f, 0.045f) << name;
        // Exactly zero, not merely slow: the bodies must have come to rest.
        EXPECT_EQ(Get<RigidBody>(name).Velocity(), Vec3(0)) << name;
        EXPECT_THAT(heard, testing::Contains(fmt::format("OnCollisionEnter {}", name)));
    }
    Object("Ground").SetActive(false);
    RunFor(1);
    EXPECT_LT(Object("Key").Position().y, -3) << "a resting body notices that its support is gone";
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersThatDoNotMeetPassThrough) {
    LoadScene(R"(
        layerRule Ghostly: {layers: 4, meet: []}
        scene Test:
          - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
          - {name: Ghost, layer: 4, position: [4, 1, 0], RigidBody: {}, SphereCollider: {}}
          - name: Item
            position: [0, 1, 0]
            RigidBody: {upright: true}
            children:
              - {name: Core, BoxCollider: {size: 0.2}}
              - {name: Halo, SphereCollider: {radius: 0.6}}
    )");
    RunFor(1);
    // The floor's top is at 0 and Halo, the larger collider, carries the body at its radius of
    // 0.6.
    EXPECT_NEAR(Object("Item").Position().y, 0.6f, 0.02f);
    // Only the pair of Halo and Floor is ignored. Core still meets the floor and catches the body
    // at half its size, 0.1.
    Get<Collider>("Halo").Ignore(Get<Collider>("Floor"));
    RunFor(1);
    EXPECT_NEAR(Object("Item").Position().y, 0.1f, 0.02f);
    EXPECT_LT(Object("Ghost").Position().y, -5);
}

TEST_F(PhysicsTest, ABodyFallsSmoothlyBetweenStepsAndCanBeTakenInHand) {
    LoadScene("scene Test: [{name: Gift, RigidBody: {gravity: false, drag: 0}, BoxCollider: {}}]");
    frameSeconds = 1.0f / 144;
    SceneObject& gift = Object("Gift");
    RigidBody& body = Get<RigidBody>("Gift");
    body.SetVelocity({0, -2, 0});
    // Lets the motion get under way before single frames are measured.
    Step(10);
    for (int i = 0; i < 50; ++i) {
        const float before = gift.Position().y;
        Step();
        // Every frame must show its own share of the fall, 2 / 144 or about 0.014, with no frame
        // standing still or jumping.
        ASSERT_NEAR(before - gift.Position().y, 2 * frameSeconds, 1e-4f);
    }
    gift.SetPosition({5, 10, 0});
    RunFor(0.5f);
    // Moving the body by hand keeps its velocity: half a second at 2 takes it from 10 down to 9.
    EXPECT_NEAR(distance(gift.Position(), Vec3(5, 9, 0)), 0, 0.06f);
    body.SetKinematic(true);
    const Vec3 held = gift.Position();
    RunFor(0.5f);
    EXPECT_EQ(gift.Position(), held);
}

TEST_F(PhysicsTest, CollidersYieldOutwardFacingTriangles) {
    LoadScene(R"(
        model Block: {box: [1, 2, 3]}
        scene Test:
          - {name: Box, position: [5, 1, 0], rotation: [10, 30, 0], BoxCollider: {size: [1, 2, 3]}}
          - {name: Capsule, CapsuleCollider: {axis: x}}
          - {name: Mirrored, scale: [-2, 1, 1], MeshCollider: {model: Block}}
    )");
    for (const char* name : {"Box", "Capsule", "Mirrored"}) {
        TriangleList list;
        Get<Collider>(name).AppendTriangles(list);
        float volume = 0;
        for (size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return list.positions[list.indices[i + k]]; };
            // Sums the signed volumes of the tetrahedra between the origin and each triangle. For
            // a closed surface the total is its volume wherever it stands, and it is positive only
            // if the triangles face outward.
            volume += dot(corner(0), cross(corner(1), corner(2))) / 6;
        }
        // Box and Block measure 1 * 2 * 3 = 6. The scale of -2 doubles that to 12 and also mirrors
        // the shape, so the sum would come out as -12 if the triangles kept their corner order.
        EXPECT_NEAR(volume, name[0] == 'B' ? 6 : name[0] == 'M' ? 12 : 1.657f, 0.01f) << name;
    }
}

}  // namespace
}  // namespace hm
