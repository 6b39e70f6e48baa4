/*
 * Keeps one chosen difficulty, which colours the buttons and picks the description, and which is
 * stored only when a new game starts. A new game and a continued one both end in LoadGame; the
 * difference is that a new game first deletes the saved run, so that there is none to load.
 * LoadGame raises the flag that refuses further starts, then draws the progress of the background
 * load until the new scene may take over.
 */
#include "game/core/menu/Menu.h"

#include <array>

#include "game/Save/SaveManager.h"
#include "game/core/DifficultyManager.h"
#include "game/core/menu/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Type.h"
#include "platform/store/Store.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace hm {
namespace {

// Keep this in the order of the enum: ButtonOf lists its buttons in the same order and indexes
// them by the enum's value.
constexpr std::array kDifficulties{Menu::Difficulty::Ghost, Menu::Difficulty::Easy, Menu::Difficulty::Medium,
                                   Menu::Difficulty::Hard};
constexpr float kSecondsBeforeLoading = 1;

}  // namespace

void Menu::Describe(Type<Menu>& type) {
    type.Field("loadingScreen", &Menu::loadingScreen)
        .Field("m_ImageProgressBar", &Menu::m_ImageProgressBar)
        .Field("m_TextProgressBar", &Menu::m_TextProgressBar)
        .Field("m_ButtonContinue", &Menu::m_ButtonContinue)
        .Field("m_ButtonGhost", &Menu::m_ButtonGhost)
        .Field("m_ButtonEasy", &Menu::m_ButtonEasy)
        .Field("m_ButtonMedium", &Menu::m_ButtonMedium)
        .Field("m_ButtonHard", &Menu::m_ButtonHard)
        .Field("m_TextDifficultyDescription", &Menu::m_TextDifficultyDescription)
        .Field("m_SelectedColor", &Menu::m_SelectedColor)
        .Field("m_UnselectedColor", &Menu::m_UnselectedColor)
        .Operation("SetGhostDifficulty", &Menu::SetGhostDifficulty)
        .Operation("SetEasyDifficulty", &Menu::SetEasyDifficulty)
        .Operation("SetMediumDifficulty", &Menu::SetMediumDifficulty)
        .Operation("SetHardDifficulty", &Menu::SetHardDifficulty)
        .Operation("PlayNewGame", &Menu::PlayNewGame)
        .Operation("ContinueGame", &Menu::ContinueGame)
        .Operation("RecheckSaved", &Menu::RecheckSaved)
        .Operation("UpdateLanguage", &Menu::UpdateLanguage);
}
HM_COMPONENT(Menu);

void Menu::PlayNewGame() {
    // Checked before anything is stored or deleted, as a late press must not remove the saved run
    // that is being loaded.
    if (loading) return;
    Store& store = *Provided<Store>();
    store.Defaults().Save("Difficulty", std::string(NameOf(currentDifficulty)));
    store.DeleteFile(SaveManager::SaveDataFileName);
    // A file that could not be deleted would be loaded in place of the new game.
    if (!SaveManager::SaveExists()) Start(LoadGame());
}

void Menu::ContinueGame() {
    if (!loading) Start(LoadGame());
}

void Menu::RecheckSaved() {
    if (m_ButtonContinue) m_ButtonContinue->SetInteractable(SaveManager::SaveExists());
}

void Menu::UpdateLanguage() {
    if (!m_TextDifficultyDescription) return;
    m_TextDifficultyDescription->SetText(
        Localisation::Translate(fmt::format("{}DifficultyDescription", NameOf(currentDifficulty))));
}

void Menu::OnEnable() {
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(), [this] { UpdateLanguage(); });
}

void Menu::OnStart() {
    const std::string storedName = DifficultyManager::StoredDifficulty();
    // Medium stands if the stored name matches none of the four.
    Difficulty stored = Difficulty::Medium;
    for (const Difficulty each : kDifficulties) {
        // The difficulty is captured by value, since the loop variable is gone by the time of a
        // click.
        if (Button* button = ButtonOf(each)) button->AddClickListener(*this, [this, each] { Select(each); });
        if (NameOf(each) == storedName) stored = each;
    }
    Select(stored);
    // A run that cannot be read is set aside here, and the player told, rather than offered to continue.
    SaveManager::CheckSave();
    // Has to follow CheckSave, which can take the saved run away and so decides whether the button
    // may be pressed.
    RecheckSaved();
}

void Menu::Select(Difficulty difficulty) {
    // Set before UpdateLanguage is called below, which takes the difficulty from this field and
    // not from an argument.
    currentDifficulty = difficulty;
    for (const Difficulty each : kDifficulties) {
        const Button* button = ButtonOf(each);
        // A difficulty without a button, or a button without an image, is passed over; the others
        // are still coloured.
        if (Image* image = button ? button->GetImage() : nullptr)
            image->color = each == difficulty ? m_SelectedColor : m_UnselectedColor;
    }
    UpdateLanguage();
}

Button* Menu::ButtonOf(Difficulty difficulty) const {
    const std::array<Button*, kDifficulties.size()> buttons{m_ButtonGhost, m_ButtonEasy, m_ButtonMedium,
                                                            m_ButtonHard};
    return buttons[static_cast<size_t>(difficulty)];
}

Routine Menu::LoadGame() {
    // Set before the first wait, so that a press during it is refused.
    loading = true;
    if (loadingScreen) loadingScreen->SetActive(true);
    ShowProgress(0, Localisation::Translate("Loading"));
    co_await Seconds(kSecondsBeforeLoading);

    const std::shared_ptr<Scenes::Loading> load = Scenes::LoadInBackground(SceneNames::kGame);
    while (load) {
        // Measured against kBuilt, so the bar is full once the scene is built, though not yet
        // activated. Progress at half of kBuilt gives a share of 0.5 and the label 50%.
        const float share = Clamp01(load->progress / Scenes::Loading::kBuilt);
        ShowProgress(share, fmt::format("{:.0f}%", share * 100));
        // The new scene waits a frame: the full bar is seen, and its own first tweens are spared.
        load->allowActivation = tweensKilled;
        // The exchange returns the old flag, so KillAll runs only once. In the pass that first
        // reaches a share of 1, allowActivation has already been given false; the next pass gives
        // it true.
        if (share >= 1 && !std::exchange(tweensKilled, true)) tween::KillAll();
        co_await NextFrame();
    }
}

void Menu::ShowProgress(float share, const std::string& label) const {
    if (m_ImageProgressBar) m_ImageProgressBar->SetFillAmount(share);
    if (m_TextProgressBar) m_TextProgressBar->SetText(label);
}

}  // namespace hm
