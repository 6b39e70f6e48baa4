/*
 * Loads small scenes from text, moves them on with Step and checks what their objects did. Witness
 * components write each step of their life into one shared journal, and TakeJournal hands it over
 * and empties it, so each expected string covers just the time since the last take. Destruction
 * and scene changes take effect in Step, which is why many checks come in pairs around it.
 */
#include "platform/scene/Pool.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

using Scene = EngineTest;

/// A second base, which lies within a component past the first.
struct Tallied {
    virtual ~Tallied() = default;
    int tally = 7;
};

class Tally final : public Component, public Tallied {
public:
    static void Describe(Type<Tally>&) {}
};

HM_COMPONENT(Tally);

TEST_F(Scene, ComponentsAreFoundByEachOfTheirBasesAgainAndAgain) {
    LoadScene(R"(
        scene Test:
          - {name: Both, Witness: {}, Tally: {}}
          - {name: Plain, Witness: {}, children: [{name: Below, Tally: {}}]}
    )");
    const SceneObject& both = Object("Both");
    const SceneObject& plain = Object("Plain");
    // Asked once more, each answer must come out as it did the first time.
    for (int round = 0; round < 2; ++round) {
        // The Tallied part lies at an offset within Tally, so the pointer found must be the one a
        // static_cast yields, not the address of the component itself.
        ASSERT_EQ(both.Get<Tallied>(), static_cast<Tallied*>(both.Get<Tally>())) << round;
        EXPECT_EQ(both.Get<Tallied>()->tally, 7);
        EXPECT_EQ(plain.Get<Tallied>(), nullptr);
        EXPECT_EQ(plain.GetInChildren<Tallied>(), static_cast<Tallied*>(Object("Below").Get<Tally>()));
        EXPECT_EQ(plain.Get<Component>(), plain.Get<Witness>());
        EXPECT_EQ(Object("Below").GetInParents<Witness>(), plain.Get<Witness>());
    }
}

TEST_F(Scene, ComponentsLiveTheirStepsInOrder) {
    LoadScene(R"(
        scene Test:
          - name: A
            Witness: {}
            children: [{name: Off, active: false, Witness: {}}, {name: Idle, Witness: {enabled: false}}]
          - {name: First, EarlyWitness: {count: 2}}
    )");
    EXPECT_EQ(Get<Witness>("First").count, 2);
    // EarlyWitness comes before Witness in both phases, whatever the order in the scene. Off is
    // inactive and is not even created; Idle is created, but being disabled it is neither enabled
    // nor started.
    EXPECT_EQ(Witness::TakeJournal(), "First:create A:create Idle:create First:enable A:enable");
    Step();
    EXPECT_EQ(Witness::TakeJournal(), "First:start A:start");
    EXPECT_EQ(Get<Witness>("A").frames, 1);
    EXPECT_EQ(Get<Witness>("Idle").frames, 0);

    Object("Off").SetActive(true);
    EXPECT_EQ(Witness::TakeJournal(), "Off:create Off:enable");
    Object("A").SetActive(false);
    Step();
    Object("A").SetActive(true);
    Step();
    // Off starts only in the Step after it was enabled, and A, having started once, does not start
    // again. The Step taken while A was inactive gave it no frame, so its count goes from 1 to 2.
    EXPECT_EQ(Witness::TakeJournal(), "A:disable Off:disable A:enable Off:enable Off:start");
    EXPECT_EQ(Get<Witness>("A").frames, 2);

    const Ref<Witness> child = Get<Witness>("Off");
    Destroy(Object("Off"));
    Destroy(Object("A"));
    Destroy(Object("A"));
    // Destroy only marks the object: the reference holds until the next Step. Destroying A twice
    // still gives one A:destroy, and Idle, never enabled, gets no disable.
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(Witness::TakeJournal(), "Off:disable Off:destroy A:disable A:destroy Idle:destroy");
    EXPECT_FALSE(child);
}

TEST_F(Scene, SubscriptionsEndWithTheirOwnerOrItsEnabledSpan) {
    constexpr BusEvent<int> kPing{"Ping"};
    SceneObject& bus = CreateObject("Bus");
    auto& listener = CreateObject("A").Add<Witness>();
    int total = 0;
    bus.Bus(kPing).Subscribe(listener.WhileEnabled(), [&](int amount) { total += amount; });
    bus.Bus(kPing).Subscribe(listener, [&](int amount) { total += 10 * amount; });
    bus.Bus(kPing).Raise(1);
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    bus.Bus(kPing).Raise(1);
    Destroy(listener);
    Step();
    bus.Bus(kPing).Raise(1);
    // The first Raise adds 1 + 10. Disabling ends the first subscription for good, so after
    // enabling again the second Raise adds only 10, and once the listener is destroyed the third
    // adds nothing: 21.
    EXPECT_EQ(total, 21);
}

TEST_F(Scene, PosesFollowParentsAndSurviveReparenting) {
    LoadScene(R"(
        scene Test:
          - {name: Parent, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Child, position: [0, 0, 1]}]}
    )");
    SceneObject& child = Object("Child");
    // A quarter turn about y takes the child's (0, 0, 1) to (1, 0, 0), the scale doubles it, and
    // the parent's position adds 1, which makes x 3.
    EXPECT_LT(distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    Object("Parent").SetLocalPosition({0, 5, 0});
    child.SetParent(nullptr);
    EXPECT_LT(distance(child.LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
    EXPECT_LT(distance(child.LocalScale(), Vec3(2)), 1e-5f);
    child.SetParent(&Object("Parent"));
    EXPECT_LT(distance(child.LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    // A parent cannot be put below its own child; the request is ignored and Parent stays a root.
    Object("Parent").SetParent(&child);
    EXPECT_EQ(Object("Parent").Parent(), nullptr);
}

TEST_F(Scene, LoadingRestsUntilActivationAndSparesKeptObjects) {
    LoadScene(R"(
        scene Test: [{name: Old, tag: Thing, Witness: {}}, {name: Kept, Witness: {}}]
        scene Next: [{name: Hidden, tag: Thing, active: false}, {name: New, tag: Thing, Witness: {}}]
    )");
    KeepAcrossScenes(Object("Kept"));
    const auto loading = Scenes::LoadInBackground("Next");
    loading->allowActivation = false;
    Step(5);
    // Progress waits at 0.9 while activation is withheld, and the old scene stays in place.
    EXPECT_EQ(loading->progress, 0.9f);
    EXPECT_EQ(FindWithTag("Thing"), &Object("Old"));
    Witness::TakeJournal();
    loading->allowActivation = true;
    Step();
    EXPECT_EQ(Witness::TakeJournal(), "Old:disable Old:destroy New:create New:enable");
    EXPECT_EQ(FindWithTag("Thing"), &Object("New"));
    // Five steps of waiting and the one that switched scenes: a kept object misses no frame.
    EXPECT_EQ(Get<Witness>("Kept").frames, 6);

    Scenes::Load("Nowhere");
    Step();
    EXPECT_EQ(Scenes::Current(), "Next");
}

TEST_F(Scene, ThePoolReusesItsOwnObjectsAndDestroysOthers) {
    LoadScene("{template Coin: {Witness: {}}, scene Test: [{name: Shelf}]}");
    const Template coin = Template::Find("Coin");
    SceneObject* first = Pool::Take(coin, &Object("Shelf"));
    first->Get<Witness>()->count = 5;
    Pool::Return(*first);
    // A second return must not shelve the object twice, or two later calls of Take would both hand
    // out the same one.
    Pool::Return(*first);
    EXPECT_TRUE(Object("Shelf").Children().empty());
    Witness::TakeJournal();
    EXPECT_EQ(Pool::Take(coin, {1, 2, 3}, kNoRotation), first);
    // A reused object is only enabled, not created anew, so the count of 5 set before its return
    // is still there.
    EXPECT_EQ(Witness::TakeJournal(), "Coin:enable");
    EXPECT_EQ(first->Get<Witness>()->count, 5);
    EXPECT_NE(Pool::Take(coin), first);
    EXPECT_EQ(Pool::Take({}), nullptr);

    const Ref<SceneObject> stranger = coin.Instantiate();
    // This object was instantiated without the pool, so returning it destroys it at the next Step.
    Pool::Return(*stranger);
    Step();
    EXPECT_FALSE(stranger);
}

}  // namespace
}  // namespace hm
