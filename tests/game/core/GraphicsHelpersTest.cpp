/*
 * Checks two helpers for graphics: stored quality settings applied to a small scene, and a text
 * summary of texture streaming. The first works through the store and an event, so each change is
 * saved before the event is raised; the second needs no scene, just figures.
 */
#include "game/core/settings/QualityManager.h"
#include "game/core/utility/ShowTextureStreamingSummary.h"
#include "platform/render/Light.h"
#include "platform/render/effects/Cloth.h"
#include "platform/render/effects/LightBeam.h"
#include "platform/store/Store.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using GraphicsHelpersTest = ProfileTest;
using testing::HasSubstr;

TEST_F(GraphicsHelpersTest, StoredSettingsReachTheSceneAndTheTopLevelKeepsCloudsAndCloth) {
    LoadScene(R"(
        scene Test:
          - {name: Sun, Light: {kind: Sun, shadows: Hard}}
          - {name: Clouds}
          - {name: Flag, Cloth: {}}
          - {name: Beam, LightBeam: {}, VolumetricLightHelper: {volumetricLightBeam: .}}
          - {name: Helper, QualityManagerHelper: {directionalLight: Sun, clouds: Clouds, cloth: [Flag, ~]}}
    )");
    const auto change = [](std::string_view key, auto value) {
        Provided<Store>()->Defaults().Save(key, value);
        QualityManager::OnChangeQuality.Raise();
    };
    Step();
    // Nothing is stored yet: shadows are off although the scene asks for Hard, and beams are on.
    // Once enabled, the shadows return to the scene's own kind.
    EXPECT_EQ(Get<Light>("Sun").shadows, Light::Shadows::None);
    EXPECT_TRUE(Get<LightBeam>("Beam").IsEnabled());

    change("Shadows", true);
    change("VolumetricLight", false);
    EXPECT_EQ(Get<Light>("Sun").shadows, Light::Shadows::Hard);
    EXPECT_FALSE(Get<LightBeam>("Beam").IsEnabled());

    // Level 2 comes twice because it keeps what it finds: off after 0, on after 1.
    for (const auto& [level, on] : {std::pair{0, false}, {2, false}, {1, true}, {2, true}}) {
        change("QualityLevel", level);
        EXPECT_EQ(Object("Clouds").IsActive(), on) << level;
        EXPECT_EQ(Get<Cloth>("Flag").IsEnabled(), on) << level;
    }
}

TEST(TextureSummary, RemembersTheHighestNeedAndAdvisesOnTheBudget) {
    ShowTextureStreamingSummary summary;
    TextureFigures figures{
        .supported = true, .active = true, .budgetMebibytes = 10, .total = 20 << 20, .desired = 12 << 20};
    EXPECT_THAT(summary.Summarise(figures), HasSubstr("Raise the budget above 12.0M"));

    // 1.5 of 10 mebibytes is 15%, while the earlier need of 12 is remembered as 2.0M over.
    figures.desired = 3 << 19;
    EXPECT_THAT(summary.Summarise(figures),
                testing::AllOf(HasSubstr("15%"), HasSubstr("2.0M over"), HasSubstr("towards 1.5M")));
}

}  // namespace
}  // namespace hm
