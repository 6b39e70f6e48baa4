#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;
class Image;
class Text;

/// The main menu: the choice of difficulty, a new game or the saved one, and the loading screen.
class Menu final : public Component {
public:
    enum class Difficulty { Ghost, Easy, Medium, Hard };

    static void Describe(Type<Menu>& type);

    void SetGhostDifficulty() { Select(Difficulty::Ghost); }
    void SetEasyDifficulty() { Select(Difficulty::Easy); }
    void SetMediumDifficulty() { Select(Difficulty::Medium); }
    void SetHardDifficulty() { Select(Difficulty::Hard); }
    /// Both do nothing once a game is loading.
    void PlayNewGame();
    void ContinueGame();
    /// Offers to continue exactly if there is a saved run.
    void RecheckSaved();
    void UpdateLanguage();

    void OnEnable() override;
    void OnStart() override;

private:
    void Select(Difficulty difficulty);
    Button* ButtonOf(Difficulty difficulty) const;
    Routine LoadGame();
    void ShowProgress(float share, const std::string& label) const;

    Ref<SceneObject> loadingScreen;
    Ref<Image> m_ImageProgressBar;
    Ref<Text> m_TextProgressBar;
    Ref<Button> m_ButtonContinue;
    Ref<Button> m_ButtonGhost;
    Ref<Button> m_ButtonEasy;
    Ref<Button> m_ButtonMedium;
    Ref<Button> m_ButtonHard;
    Ref<Text> m_TextDifficultyDescription;
    Color m_SelectedColor;
    Color m_UnselectedColor;

    bool loading = false;
    bool tweensKilled = false;
    Difficulty currentDifficulty = Difficulty::Medium;
};

}  // namespace hm
