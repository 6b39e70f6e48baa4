/*
 * Checks that Visible reports whether the shown camera faces its object, and that FadeMaterial's
 * fades follow one another and can be undone. Both need frames to pass before their results are
 * read.
 */
#include "game/ui/effects/FadeMaterial.h"
#include "game/ui/effects/Visible.h"
#include "support/EngineTest.h"

namespace hm {
namespace {

using MaterialEffectsTest = EngineTest;

TEST_F(MaterialEffectsTest, VisibleFollowsWhicheverCameraIsShownWithoutAnyDrawing) {
    LoadScene(R"(
        scene Test:
          - {name: Eye, Camera: {}}
          - {name: Cut scene, active: false, rotation: [0, 180, 0], Camera: {}}
          - {name: Sign, active: false}
          - name: Lamp
            position: [0, 0, 10]
            MeshRenderer: {model: {box: 1}}
            Visible:
              onBecameVisibleEvent: [[Sign, SetActive, true]]
              onBecameInvisibleEvent: [[Sign, SetActive, false]]
    )");
    // Eye faces the lamp at z 10, and Cut scene, turned by 180 degrees, faces away and takes over
    // while active. The third round shows that the events also run on the way back.
    for (const bool cutScene : {false, true, false}) {
        Object("Cut scene").SetActive(cutScene);
        Step();
        EXPECT_EQ(Get<Visible>("Lamp").CurrentVisibleState(), !cutScene);
        EXPECT_EQ(Object("Sign").IsActive(), !cutScene);
    }
}

TEST_F(MaterialEffectsTest, AFadeBackTakesOverAfterItsDelayAndDisablingRestoresTheMaterial) {
    LoadScene(R"(
        material Eyes: {color: "#000000"}
        scene Test: [{name: Fader, FadeMaterial: {material: Eyes}}]
    )");
    auto& fader = Get<FadeMaterial>("Fader");
    // Names the same material as the fader, so its colours show what the fades have done.
    const Material eyes = Material::Find("Eyes");
    fader.FadeColorToRed();
    fader.FadeColorToBlack();
    // Both fades were asked for in the same frame. At 0.4 seconds the red one still has the
    // colour, and by 1.5 the black one has finished.
    RunFor(0.4f);
    EXPECT_NEAR(eyes.Color().r, 0.64f, 0.05f);
    RunFor(1.1f);
    EXPECT_EQ(eyes.Color(), kBlack);

    fader.FadeEmissionColorToRed();
    RunFor(1.1f);
    // Disabling puts the material's own black back, yet the reached red is kept and returns one
    // frame after enabling.
    fader.SetEnabled(false);
    EXPECT_EQ(eyes.EmissionColor(), kBlack);
    fader.SetEnabled(true);
    Step();
    EXPECT_EQ(eyes.EmissionColor().r, 1);
}

}  // namespace
}  // namespace hm
