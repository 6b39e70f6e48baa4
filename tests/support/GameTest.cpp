/*
 * Plays the whole game in a test, from launch to a loaded scene and through saving and continuing.
 * Launch replaces the running game but keeps the profile folder, which is how a save reaches the
 * next one. Enter needs a launched game and starts a new run only if there is no save.
 */
#include "support/GameTest.h"

#include "game/Save/SaveManager.h"
#include "game/core/menu/StartGame.h"
#include "platform/core/Time.h"
#include "platform/inventory/Inventory.h"
#include "platform/scene/Scenes.h"

namespace hm {
namespace {

constexpr float kFrameSeconds = 0.05f;

}  // namespace

void GameTest::Launch(Start start) {
    game.reset();
    Application::Options options{.profile = Profile(), .offline = true, .disk = std::move(start.disk)};
    if (!start.data.empty()) options.data = start.data;
    game.emplace(options);
}

void GameTest::Enter() {
    ASSERT_TRUE(Scenes::LoadNow("Game"));
    RunFor(0.3f);
    if (!SaveManager::SaveExists()) Get<StartGame>("Title overlay").Apply();
    FinishPass();
}

void GameTest::SaveAndContinue() {
    SaveManager::Instance()->Save();
    // Saving may take several frames, and Launch would end the game in the middle of it.
    FinishPass();
    Launch();
    Enter();
}

void GameTest::SaveToMenuAndContinue() {
    SaveManager::Instance()->Save();
    FinishPass();
    ASSERT_TRUE(Scenes::LoadNow("Menu"));
    RunFor(0.3f);
    Enter();
}

void GameTest::RunFor(float seconds) {
    for (long frame = std::lround(seconds / kFrameSeconds); frame > 0; --frame)
        game->engine.RunFrame(kFrameSeconds);
}

const ItemDefinition* GameTest::Item(std::string_view name) {
    return FindAsset<ItemDefinition>(name);
}

int GameTest::Carried(std::string_view body, std::string_view item) {
    return Get<Inventory>(body).Amount(Item(item));
}

void GameTest::FinishPass() {
    const auto isBusy = [] { return SaveManager::Instance()->IsBusy() || Time::IsHeld(); };
    // Gives up after 2000 frames, 100 seconds of game time, so a pass that hangs fails the test.
    for (int frame = 0; frame < 2000 && isBusy(); ++frame) RunFor(kFrameSeconds);
    ASSERT_FALSE(isBusy());
}

}  // namespace hm
