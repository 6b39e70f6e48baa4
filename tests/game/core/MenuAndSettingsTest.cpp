/*
 * Loads tiny scenes written inside the tests and drives the menu, the volume label and a logo
 * through them by hand. The fixture supplies two languages, a few terms and a Game scene, so the
 * menu has somewhere to go when a game is begun or continued. Where a test depends on stored
 * values or a saved run, it writes them before it loads its scene.
 */
#include "game/core/menu/Menu.h"
#include "game/core/settings/QualityManager.h"
#include "game/core/settings/VolumeManager.h"
#include "platform/core/Time.h"
#include "platform/localisation/Localisation.h"
#include "platform/render/Quality.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Text.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

class MenuAndSettingsTest : public ProfileTest {
protected:
    MenuAndSettingsTest() {
        AddData(R"(
            language en: English
            language ru: Русский
            terms Test: {Low: {en: Low, ru: Низкое}, Medium: {en: Medium, ru: Среднее}, Loading: {en: Wait, ru: Ждите}}
            scene Game: [{name: Title, CanvasGroup: {}, StartGame: {}}])");
    }
};

TEST_F(MenuAndSettingsTest, StoredValuesThatDoNotExistFallBackToTheDefaults) {
    Localisation::SetLanguageCode("ru");
    // The dropdown below has two options, so level 7 is out of range, and the fixture knows only
    // the languages en and ru.
    Files().Defaults().Save("QualityLevel", 7);
    Files().Defaults().Save("LanguageCode", std::string("xx"));
    Files().Defaults().Save("Difficulty", std::string("Nightmare"));
    LoadScene(R"(
        scene Test:
          - name: All
            Text: {}
            Dropdown: {options: [Low, Medium], caption: .}
            QualityManager: {dropdown: .}
            LanguageManager: {}
            Menu: {})");
    Step();
    EXPECT_EQ(Use<Quality>().Level(), 1);
    // Level 1 of [Low, Medium] is Medium, and the English word shows that the unknown code led to
    // English and not to the ru set at the top.
    EXPECT_EQ(Get<Text>("All").Value(), "Medium");
    Get<Menu>("All").PlayNewGame();
    EXPECT_EQ(Files().Defaults().LoadOr<std::string>("Difficulty", ""), "Medium");
}

TEST_F(MenuAndSettingsTest, TheVolumeLabelRoundsTiesToEven) {
    LoadScene("scene Test: [{name: Volume, Text: {}, VolumeManager: {textVolumeValue: .}}]");
    // Both fractions are exact in binary, so 12.5 and 37.5 are true ties: they go to the even 12
    // and 38, where rounding halves up would give 13 and 38.
    for (const auto& [volume, label] : {std::pair{0.125f, "12"}, {0.375f, "38"}, {0.0f, "0"}}) {
        Get<VolumeManager>("Volume").SetVolume(volume);
        EXPECT_EQ(Get<Text>("Volume").Value(), label);
    }
}

TEST_F(MenuAndSettingsTest, ANewGamePressedWhileContinuingKeepsTheSavedRun) {
    Files().Write(SaveManager::SaveDataFileName, {});
    LoadScene("scene Test: [{name: Menu, Menu: {}}]");
    Get<Menu>("Menu").ContinueGame();
    // The second press comes before any time has passed, so the continued game is still on its
    // way.
    Get<Menu>("Menu").PlayNewGame();
    RunFor(1.2f);
    ASSERT_EQ(Scenes::Current(), "Game");
    EXPECT_TRUE(SaveManager::SaveExists());

    // The title lets a saved run go at once, and fades even while the load holds game time.
    EXPECT_FALSE(Time::IsHeld());
    Time::Hold(Object("Title"));
    RunFor(1);
    EXPECT_FALSE(Object("Title").IsActive());
}

TEST_F(MenuAndSettingsTest, ANewGameErasesTheSavedRunAndWaitsAtTheTitle) {
    Files().Write(SaveManager::SaveDataFileName, {});
    LoadScene("scene Test: [{name: Menu, Menu: {}}]");
    Get<Menu>("Menu").PlayNewGame();
    // Nobody presses start, so the title must still hold game time after three seconds.
    RunFor(3);
    EXPECT_FALSE(SaveManager::SaveExists());
    EXPECT_TRUE(Time::IsHeld());
}

TEST_F(MenuAndSettingsTest, ALogoDisabledInMidShineStopsAndWaitsItsWholeDelayAgain) {
    LoadScene("scene Test: [{name: Logo, LogoSteam: {line: Line, delay: 2}, children: [{name: Line}]}]");
    SceneObject& logo = Object("Logo");
    // At 12.2 seconds the shine is under way and has enlarged the logo by about a twentieth.
    RunFor(12.2f);
    logo.SetActive(false);
    const float scale = logo.LocalScale().x;
    EXPECT_NEAR(scale, 1.05f, 0.01f);
    logo.SetActive(true);
    // A wait resumed from where it stood would have changed the scale by now, so it is compared
    // exactly.
    RunFor(11.9f);
    EXPECT_EQ(logo.LocalScale().x, scale);
    RunFor(1);
    EXPECT_EQ(logo.LocalScale().x, 1);
    EXPECT_EQ(Object("Line").LocalPosition(), Vec3(-150, -150, 0));
}

}  // namespace
}  // namespace hm
