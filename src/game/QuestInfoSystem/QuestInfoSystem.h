#pragma once

#include "game/QuestInfoSystem/QuestInfo.h"
#include "game/Save/BaseSaver.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class AudioClip;
class AudioSource;
class Button;
class Image;
class Widget;

/// The list of the player's objectives, in a panel that slides in.
class QuestInfoSystem final : public BaseSaver {
public:
    static void Describe(Type<QuestInfoSystem>& type);
    /// Null in a scene without one.
    static QuestInfoSystem* Instance();

    /// These take effect after `delay` seconds of game time, on a later frame even for 0, and hold the save
    /// button until then. They run on the list, so they outlive the caller; without a list they do nothing.
    static void AddToCurrentQuestInfos(std::string questInfoTitle, float delay = 0);
    static void RemoveFromCurrentQuestInfos(std::string questInfoTitle, float delay = 0);

    /// In the order in which they were added.
    const std::vector<QuestInfo>& CurrentQuestInfos() const { return currentQuestInfos; }

    void OpenQuestInfosPanel();
    /// Does nothing while the panel is closed, so that whatever covers the screen may call it.
    void CloseQuestInfosPanel();
    void ClearAllCurrentQuestInfos();
    void RefleshCurrentQuestInfosTemplates();

    void OnLoad(const std::string& fileName, const SaveSettings& settings) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Event<const std::string&> onAddQuestInfo;
    Event<const std::string&> onRemoveQuestInfo;

private:
    void ListSaved(const SavedValues& values) override;
    Routine Add(std::string questInfoTitle, float delay);
    Routine Remove(std::string questInfoTitle, float delay);
    QuestInfo* FindInCatalogue(const std::string& title);
    void AddRow(const QuestInfo& info);
    void Play(const AudioClip* clip, float volume = 1);
    void PulseButton();
    void Slide(bool open);
    void BindButton(bool open);
    void TurnButton(const Sprite& picture);

    Ref<SceneObject> questInfosParent;
    Template questInfoTemplate;
    Ref<Button> buttonOpenCloseQuestInfosPanel;
    Ref<Button> buttonCloseQuestInfosPanel;
    const AudioClip* openPanelSound = nullptr;
    const AudioClip* closePanelSound = nullptr;
    const AudioClip* newQuestInfo = nullptr;
    const AudioClip* removeQuestInfo = nullptr;
    Ref<Image> buttonImage;  ///< Shows the two pictures of the toggle button.
    Sprite buttonDefaultSprite;
    Sprite buttonCloseSprite;
    Ref<Widget> questInfosPanel;
    std::vector<QuestInfo> allQuestInfos;  ///< Every objective that the story can show.
    std::vector<QuestInfo> currentQuestInfos;
    float duration = 0.3f;

    Vec2 startButtonRect{0};
    Vec2 startPanelRect{0};
    Ref<AudioSource> audioSource;
    Tween buttonMoveTween;
    bool panelOpen = false;
};

}  // namespace hm
