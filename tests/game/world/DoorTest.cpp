/*
 * Drives doors through their motions and compares their poses, their lock and the journal of their
 * events. One door turns and slides, one moves two leaves, and one is locked. The scene text is a
 * constant because the test of loading hands the same scene to the load again, where saved states
 * are laid over it. Motions are given 0.6 seconds, and the journal shows which events came, in
 * what order and how often.
 */
#include "game/world/doors/Door.h"

#include "support/ProfileTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

const std::string kDoors = R"(
    scene Test:
      - {name: Manager, SaveManager: {}}
      - {name: W, Witness: {}}
      - name: Both
        position: [1, 2, 3]
        Door:
          uniqueKey: both
          direction: rotationAndPosition
          axis: x
          openStartEvent: [[W, Witness.Note, first]]
          openStartEventOnce: true
          openEndEvent: [[W, Witness.Note, open]]
          closeEndEvent: [[W, Witness.Note, shut]]
      - name: Pair
        Door: {uniqueKey: pair, numberOfDoorObjects: multiple, doorObjects: [Turning, Sliding], openEndEvent: [[W, Witness.Note, pair]]}
        children:
          - {name: Turning, rotation: [0, 20, 0], DoorObject: {}}
          - {name: Sliding, DoorObject: {direction: position, axis: vector3, vectorOpenEndPosition: [0, 2, 1]}}
      - name: Locked
        Door: {uniqueKey: locked, isLocked: true, lockedEvent: [[W, Witness.Note, refused]], lockedEventOnce: true}
)";

class Doors : public ProfileTest {
protected:
    Doors() {
        LoadScene(kDoors);
        Step();
        Witness::TakeJournal();
    }

    // Makes one whole interaction: the door is busy right after it and free again 0.6 seconds
    // later. This holds for a refusal at a lock as well.
    void Use(std::string_view door) {
        Get<Door>(door).Interact(Object("W"));
        EXPECT_FALSE(Get<Door>(door).CanInteractBool);
        RunFor(0.6f);
        EXPECT_TRUE(Get<Door>(door).CanInteractBool);
    }
};

TEST_F(Doors, MoveOnlyTheirAxisAndEndOnceWhateverTheirLeavesDo) {
    Use("Both");
    // Only x moves, from 1 to 0.5; y and z keep the values from the scene.
    EXPECT_EQ(Object("Both").LocalPosition(), Vec3(0.5f, 2, 3));
    EXPECT_EQ(Object("Both").LocalEuler(), Vec3(-90, 0, 0));
    Use("Both");
    EXPECT_EQ(Object("Both").LocalPosition(), Vec3(1, 2, 3));
    Use("Both");
    Use("Pair");
    // The leaf began at 20 degrees and ends at -90, not at -70: the open angle is not added to the
    // starting one.
    EXPECT_EQ(Object("Turning").LocalEuler().y, -90);
    EXPECT_EQ(Object("Sliding").LocalPosition(), Vec3(0, 2, 1));
    // Three uses of the first door give open, shut, open, with its start event only once. The pair
    // notes its end once for both leaves.
    EXPECT_EQ(Witness::TakeJournal(), "W:first W:open W:shut W:open W:pair");
}

TEST_F(Doors, ALockRefusesThePlayerButNotAnOutsideOpening) {
    Use("Locked");
    Use("Locked");
    // The attempt respects the lock, and the journal still holds a single refusal after two uses
    // and this call.
    Get<Door>("Locked").TryOpenDoorStart();
    EXPECT_FALSE(Get<Door>("Locked").DoorIsOpen());
    EXPECT_NEAR(Object("Locked").LocalEuler().y, 0, 1e-4f);
    EXPECT_EQ(Witness::TakeJournal(), "W:refused");
    Get<Door>("Locked").OpenDoorStart();
    // The door counts as open at once, before any time has run, and the lock stays on.
    EXPECT_TRUE(Get<Door>("Locked").DoorIsOpen() && Get<Door>("Locked").IsLocked());
}

// Turned back half way, as a snowman may do it, a door still ends the opening that it was making.
TEST_F(Doors, AReversedMotionStillEndsTheEarlierOne) {
    Door& door = Get<Door>("Both");
    door.OpenDoorStart();
    RunFor(0.2f);
    door.CloseDoorStart();
    // At 0.55 seconds from the start the opening has noted its end, though the door has been
    // closing since 0.2. The closing notes its own end only later.
    RunFor(0.35f);
    EXPECT_EQ(Witness::TakeJournal(), "W:first W:open");
    RunFor(0.3f);
    EXPECT_EQ(Witness::TakeJournal(), "W:shut");
    EXPECT_FALSE(door.DoorIsOpen());
    EXPECT_EQ(Object("Both").LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(Doors, ALoadRestoresThemAndReplaysOnlyWhatIsNotOnce) {
    Use("Both");
    Use("Locked");
    Get<Door>("Pair").SetIsLocked(true);
    SaveAndContinue(kDoors);
    // The list starts with the witness's own creation, so notes from before the load are gone. The
    // load replays the open event but not the start event, which is marked as once.
    EXPECT_EQ(Witness::TakeJournal(), "W:create W:enable W:start W:open");
    EXPECT_EQ(Object("Both").LocalEuler().x, -90);
    // The pair was locked but not opened, so its leaf keeps the 20 degrees of the scene.
    EXPECT_EQ(Object("Turning").LocalEuler().y, 20);
    EXPECT_TRUE(Get<Door>("Pair").IsLocked());
    Use("Locked");
    EXPECT_EQ(Witness::TakeJournal(), "") << "the lock's refusal came once, before the load";
    Use("Both");
    SaveAndContinue(kDoors);
    Use("Both");
    // The shut comes after the creation notes, so it is the load's replay of the closed state; the
    // open is from the last use. The once-only start event stays silent across both loads.
    EXPECT_EQ(Witness::TakeJournal(), "W:create W:enable W:start W:shut W:open");
}

}  // namespace
}  // namespace hm
