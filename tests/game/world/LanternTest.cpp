/*
 * Checks that street lamps keep their state over a save and mend under the right conditions, and
 * that hints are shown on a timer. Both lamps come from one template and differ in their key,
 * which serves as name and save key alike. The mending test changes the camera and the character's
 * place between equal waits, so each wait tries another combination.
 */
#include "game/core/GlobalCache.h"
#include "platform/character/health/Health.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Text.h"
#include "support/ProfileTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

// The lamp stands 20 m from both Eye and Body, twice its distanceToRespawn. Its death event calls
// Lantern.Death on the lamp itself.
const std::string kStreet = R"(
material Glow: {_EmissionColor: "#ffffff"}
template Lamp:
  params: {key: ~}
  name: $key
  position: [0, 0, 20]
  MeshRenderer: {model: {box: 1, material: Glow}}
  Visible: {}
  AttributeManager: {attributes: [{name: Health, max: 5}]}
  Health: {onDeath: [[., Lantern.Death]]}
  Lantern: {uniqueKey: $key, meshRendererLantern: ., disableOnDeath: [Flame], enableOnDeath: [Shards], distanceToRespawn: 10}
  children: [{name: Flame}, {name: Shards, active: false}]
scene Test:
  - {name: Saves, SaveManager: {}}
  - {name: Body}
  - {name: Eye, tag: MainCamera, Camera: {}}
  - {name: Cache, GlobalCache: {mainCamera: Eye, humanCharacter: Body}}
  - {template: Lamp, with: {key: Broken}}
  - {template: Lamp, with: {key: Dented}}
)";

class LanternTest : public ProfileTest {
protected:
    // Three signs must agree: the material's emission, the flame, and the shards, which are active
    // just when the lamp is not lit.
    static void ExpectLit(const std::string& lamp, bool lit) {
        EXPECT_EQ(Get<MeshRenderer>(lamp).OwnMaterial(0).CurrentLook().emission != Vec3(0), lit);
        EXPECT_EQ(Object(lamp + "/Flame").IsActive(), lit);
        EXPECT_EQ(Object(lamp + "/Shards").IsActive(), !lit);
    }
};

TEST_F(LanternTest, LoadsAsItWasAndMendsOnlyFarOffAndUnseen) {
    LoadScene(kStreet);
    Step();
    // Of 5 health, 9 damage kills this lamp, while 2 leaves the other at 3 and lit.
    Get<Health>("Broken").Damage(9);
    Get<Health>("Dented").Damage(2);
    SaveAndContinue(kStreet);
    GlobalCache::Instance()->OnAttachCharacter(&Object("Body"));
    ExpectLit("Dented", true);
    EXPECT_EQ(Get<Health>("Dented").HealthValue(), 3);

    // Far off but in view, the lamp stays broken. Next the camera turns away but Body stands 5 m
    // from it, and it stays broken again. Only the third wait is both far and unseen.
    RunFor(7);
    ExpectLit("Broken", false);
    Object("Eye").SetEuler({0, 180, 0});
    Object("Body").SetPosition({0, 0, 15});
    RunFor(7);
    ExpectLit("Broken", false);
    Object("Body").SetPosition({0, 0, 0});
    RunFor(7);
    ExpectLit("Broken", true);
    EXPECT_EQ(Get<Health>("Broken").HealthValue(), 5);
}

TEST_F(LanternTest, HintsChangeOnTheirIntervalAndAnEmptyListShowsNothing) {
    LoadScene(R"(
language en: English
terms Hints: {Hint Fire: {en: Fire keeps them away}}
scene Test:
  - {name: Hint, Text: {text: "-"}, HintsManager: {hints: [Hint Fire], hintsText: ., hintTime: 2}}
  - {name: No hint, Text: {text: "-"}, HintsManager: {hintsText: .}}
  - {name: Start, Witness: {plain: [[Hint, HintsManager.StartHints], [No hint, HintsManager.StartHints]]}}
)");
    EXPECT_EQ(Get<Text>("Hint").Value(), "-");
    Get<Witness>("Start").plain.Fire();
    // The wait passes the 2-second hintTime. With a single hint in the list, the text is the same
    // whichever turn it is.
    RunFor(2.5f);
    EXPECT_EQ(Get<Text>("Hint").Value(), "Fire keeps them away");
    // The dash from the scene must remain, since there is no entry to pick.
    EXPECT_EQ(Get<Text>("No hint").Value(), "-");
}

}  // namespace
}  // namespace hm
