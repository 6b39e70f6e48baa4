/*
 * Checks how the wind behaves outdoors, in rooms with and without exits, and after a respawn. Each
 * test loads a small scene of its own, and the second moves one body through it, waiting after
 * each move for the triggers and the wind to catch up. What is heard is judged by three things:
 * the audio snapshot, the place and parent of the sound object, and the pooled draught.
 */
#include "game/world/weather/WindManager.h"
#include "platform/audio/Audio.h"
#include "platform/character/CharacterEvents.h"
#include "platform/render/effects/WindZone.h"
#include "platform/scene/World.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using WindTest = EngineTest;

// With both timers at 0.5, about four gusts fall due in the two seconds. The manager is given no
// sounds for them, and the zone's strength must still be 2 afterwards.
TEST_F(WindTest, WithoutGustSoundsTheGustsAreSkipped) {
    LoadScene(R"(
        scene Test: [{name: Wind, WindZone: {}, WindManager: {minWindTimer: 0.5, maxWindTimer: 0.5}}]
    )");
    RunFor(2);
    EXPECT_EQ(Get<WindZone>("Wind").mainStrength, 2);
}

// The room's trigger reaches 10 units each way and the cellar's 2, so the body starts outside both
// at z 50, and z 60 is outside again.
TEST_F(WindTest, ARoomTakesTheWindToItsNearestExitAndARespawnGivesItBack) {
    LoadScene(R"(
        snapshot Outdoors: {}
        snapshot Indoors: {}
        template Draught: {}
        scene Test:
          - {name: Eye, tag: MainCamera, Camera: {}, position: [0, 50, 0]}
          - {name: Wind, WindManager: {audioMixerSnapshotNormal: Outdoors, audioMixerSnapshotRoom: Indoors, windAudioTransform: Sound}, children: [{name: Sound}]}
          - {name: Body, position: [0, 0, 50], RigidBody: {kinematic: true}, BoxCollider: {size: 0.2}, PlayerInput: {}}
          - name: Room
            BoxCollider: {size: 20, trigger: true}
            WindHelper: {exits: [West door, East door, Far door], additionalWindLocations: [Chimney], windSound: Draught}
            children:
              - {name: West door, position: [-5, 0, 0]}
              - {name: East door, position: [5, 0, 0]}
              - {name: Far door, position: [0, 0, 9]}
              - {name: Chimney, position: [0, 4, 0]}
          - {name: Cellar, position: [0, 0, -30], BoxCollider: {size: 4, trigger: true}, WindHelper: {windSound: Draught}}
    )");
    Step();
    const SceneObject& sound = Object("Eye/Sound");  // the wind is heard where the camera is
    // The pool's copy of the draught, or null.
    const auto draught = [] {
        const SceneObject* copy = Use<World>().FindObject("Draught");
        // A copy that went back to the pool can still be found by name, so an inactive one counts
        // as none.
        return copy && copy->IsActive() ? copy : nullptr;
    };
    ASSERT_EQ(sound.Parent(), &Object("Eye"));

    Object("Body").SetPosition({0, 0, 0});
    RunFor(0.7f);
    EXPECT_EQ(Use<Audio>().Snapshot()->Name(), "Indoors");
    ASSERT_TRUE(draught());
    EXPECT_EQ(draught()->Position(), Object("Room/Chimney").Position());
    EXPECT_EQ(sound.Position(), Object("Room/West door").Position());  // as near as the east door
    // From here the far door is about 3.6 away, the east door 7.3 and the west door 10.6, so the
    // sound has to move while the body stays in the same room.
    Object("Body").SetPosition({3, 0, 7});
    RunFor(0.6f);
    EXPECT_EQ(sound.Position(), Object("Room/Far door").Position());

    Object("Body").Bus(kOnRespawn).Raise();
    Object("Body").SetPosition({0, 0, -30});
    RunFor(0.6f);
    // The respawn took the room's draught back, and the cellar lists no places for a new one.
    EXPECT_FALSE(draught());
    // The cellar has no exits: the sound stays where the room left it, detached.
    EXPECT_EQ(Use<Audio>().Snapshot()->Name(), "Indoors");
    EXPECT_EQ(sound.Parent(), nullptr);
    Object("Body").SetPosition({0, 0, 60});
    RunFor(0.2f);
    EXPECT_EQ(Use<Audio>().Snapshot()->Name(), "Outdoors");
    EXPECT_EQ(sound.Parent(), &Object("Eye"));
    EXPECT_EQ(sound.Position(), Object("Eye").Position());
}

}  // namespace
}  // namespace hm
