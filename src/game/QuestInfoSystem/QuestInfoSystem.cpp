/*
 * Keeps the objectives the player has now, draws one row for each, and slides their panel in and
 * out. `allQuestInfos` is the catalogue: additions copy an entry from it into `currentQuestInfos`,
 * and removals flag the catalogue entry and erase the copies. Rows are only a view, rebuilt from
 * `currentQuestInfos` after a removal, a load or a change of language. The toggle button and the
 * panel move together through `Slide`, which relies on the closed positions and picture that
 * `OnStart` records.
 */
#include "game/QuestInfoSystem/QuestInfoSystem.h"

#include <algorithm>

#include "game/QuestInfoSystem/QuestInfoTemplate.h"
#include "game/Save/SaveManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/localisation/Localisation.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/tween/PoseTweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetTweens.h"

namespace hm {
namespace {

constexpr float kNoticeVolume = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
constexpr Vec2 kOpenButtonPosition{-855, -260};
constexpr Vec2 kOpenPanelPosition{-380, 0};
// Both sizes are fixed here, whereas the closed positions of the button and the panel are read
// from the scene in `OnStart`.
constexpr Vec2 kOpenButtonSize{150};
constexpr Vec2 kClosedButtonSize{120};

}  // namespace

HM_COMPONENT(QuestInfoSystem);

void QuestInfoSystem::Describe(Type<QuestInfoSystem>& type) {
    type.Base<BaseSaver>()
        .Field("questInfosParent", &QuestInfoSystem::questInfosParent)
        .Field("questInfoTemplate", &QuestInfoSystem::questInfoTemplate)
        .Field("buttonOpenCloseQuestInfosPanel", &QuestInfoSystem::buttonOpenCloseQuestInfosPanel)
        .Field("buttonCloseQuestInfosPanel", &QuestInfoSystem::buttonCloseQuestInfosPanel)
        .Field("openPanelSound", &QuestInfoSystem::openPanelSound)
        .Field("closePanelSound", &QuestInfoSystem::closePanelSound)
        .Field("newQuestInfo", &QuestInfoSystem::newQuestInfo)
        .Field("removeQuestInfo", &QuestInfoSystem::removeQuestInfo)
        .Field("buttonImage", &QuestInfoSystem::buttonImage)
        .Field("buttonCloseSprite", &QuestInfoSystem::buttonCloseSprite)
        .Field("questInfosPanel", &QuestInfoSystem::questInfosPanel)
        .Field("allQuestInfos", &QuestInfoSystem::allQuestInfos)
        .Field("duration", &QuestInfoSystem::duration, NotNegative)
        .Operation("CloseQuestInfosPanel", &QuestInfoSystem::CloseQuestInfosPanel);
}

QuestInfoSystem* QuestInfoSystem::Instance() {
    return Single<QuestInfoSystem>();
}

// The title is taken by value because the routine still reads it after its wait, when the caller's
// string may be gone.
void QuestInfoSystem::AddToCurrentQuestInfos(std::string questInfoTitle, float delay) {
    if (QuestInfoSystem* list = Instance()) list->Start(list->Add(std::move(questInfoTitle), delay));
}

void QuestInfoSystem::RemoveFromCurrentQuestInfos(std::string questInfoTitle, float delay) {
    if (QuestInfoSystem* list = Instance()) list->Start(list->Remove(std::move(questInfoTitle), delay));
}

void QuestInfoSystem::OnCreate() {
    audioSource = Object().Get<AudioSource>();
    // Removes whatever rows the scene already holds under the parent, so that the list starts with
    // none but its own.
    ClearAllCurrentQuestInfos();
}

void QuestInfoSystem::OnEnable() {
    BaseSaver::OnEnable();
    // The rows are written in the language of the moment, and the settings can change it while they show.
    Localisation::OnLanguageChanged().Subscribe(WhileEnabled(),
                                                [this] { RefleshCurrentQuestInfosTemplates(); });
}

void QuestInfoSystem::OnStart() {
    // The closed look is recorded here, before any slide can change it; `Slide` returns the button
    // and the panel to these values.
    if (buttonImage) buttonDefaultSprite = buttonImage->sprite;
    if (buttonOpenCloseQuestInfosPanel) {
        startButtonRect = buttonOpenCloseQuestInfosPanel->Object().LocalPosition();
        BindButton(false);
    }
    if (buttonCloseQuestInfosPanel) {
        buttonCloseQuestInfosPanel->AddClickListener(*this, [this] { CloseQuestInfosPanel(); });
        buttonCloseQuestInfosPanel->Object().SetActive(false);
    }
    if (questInfosPanel) {
        startPanelRect = questInfosPanel->AnchoredPosition();
        questInfosPanel->Object().SetActive(false);
    }
}

void QuestInfoSystem::ListSaved(const SavedValues& values) {
    values.Keep("CurrentQuestInfos", currentQuestInfos);
    // The catalogue is saved for its `removed` flags: without them, an objective removed before
    // the save could be added again after a load.
    values.Keep("AllQuestInfos", allQuestInfos);
}

void QuestInfoSystem::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    BaseSaver::OnLoad(fileName, settings);
    // The rows themselves are not saved, so they are redrawn from the list once the base call has
    // returned.
    RefleshCurrentQuestInfosTemplates();
}

Routine QuestInfoSystem::Add(std::string questInfoTitle, float delay) {
    SaveManager::SetStateSaveButton(false);
    co_await Seconds(delay);
    // Looked up after the wait, so a removal that lands meanwhile counts: with an addition delayed
    // by 5 seconds and a removal by 2, the flag is set at 2 and the addition does nothing at 5. A
    // title missing from the catalogue gets no row, but still gives the sound, the pulse and the
    // event.
    const QuestInfo* info = FindInCatalogue(questInfoTitle);
    if (!info || !info->removed) {
        // Nothing here looks for a duplicate, so adding a title twice gives two entries and two
        // rows.
        if (info) AddRow(currentQuestInfos.emplace_back(*info));
        Play(newQuestInfo, kNoticeVolume);
        PulseButton();
        onAddQuestInfo.Raise(questInfoTitle);
    }
    SaveManager::SetStateSaveButton(true);
}

Routine QuestInfoSystem::Remove(std::string questInfoTitle, float delay) {
    SaveManager::SetStateSaveButton(false);
    co_await Seconds(delay);
    if (QuestInfo* info = FindInCatalogue(questInfoTitle)) {
        // Set even if the objective is not in the current list, which bars later additions of it
        // as well.
        info->removed = true;
        // Erases each copy with this title, however often it was added.
        std::erase_if(currentQuestInfos, [&](const QuestInfo& each) { return each.title == questInfoTitle; });
        RefleshCurrentQuestInfosTemplates();
    }
    Play(removeQuestInfo, kNoticeVolume);
    onRemoveQuestInfo.Raise(questInfoTitle);
    SaveManager::SetStateSaveButton(true);
}

// The pointer leads into the `allQuestInfos` vector, so use it before the next `co_await`: a load
// may replace the contents during a wait.
QuestInfo* QuestInfoSystem::FindInCatalogue(const std::string& title) {
    const auto info = std::ranges::find(allQuestInfos, title, &QuestInfo::title);
    if (info != allQuestInfos.end()) return &*info;
    // The list shows only the objectives it was given, so a title left out of it would never appear.
    log::Warning("The objective \"{}\" is not among allQuestInfos.", title);
    return nullptr;
}

// Clears the rows alone; `currentQuestInfos` keeps its entries, and a refresh brings the rows
// back.
void QuestInfoSystem::ClearAllCurrentQuestInfos() {
    if (!questInfosParent) return;
    for (SceneObject* row : questInfosParent->Children()) {
        // Hidden at once, or it would be drawn beside its successor for a frame.
        row->SetActive(false);
        Destroy(*row);
    }
}

void QuestInfoSystem::RefleshCurrentQuestInfosTemplates() {
    ClearAllCurrentQuestInfos();
    for (const QuestInfo& info : currentQuestInfos) AddRow(info);
}

void QuestInfoSystem::AddRow(const QuestInfo& info) {
    const SceneObject* row = questInfosParent ? questInfoTemplate.Instantiate(questInfosParent) : nullptr;
    if (auto* label = row ? row->Get<QuestInfoTemplate>() : nullptr) label->SetTitle(info.LocalizedTitle());
}

void QuestInfoSystem::Play(const AudioClip* clip, float volume) {
    if (audioSource) audioSource->PlayOnce(clip, volume);
}

void QuestInfoSystem::PulseButton() {
    // Skipped while the button slides, because `TurnButton` is then animating the same scale.
    if (!buttonOpenCloseQuestInfosPanel || buttonMoveTween.IsRunning()) return;
    // From its plain size: a pulse that began during another would leave the button swollen.
    tween::Scale(buttonOpenCloseQuestInfosPanel->Object(), Vec3(kPulseScale), kPulseSeconds)
        .From(Vec3(1))
        .Loops(2, LoopMode::BackAndForth);
}

void QuestInfoSystem::OpenQuestInfosPanel() {
    Play(openPanelSound);
    Slide(true);
}

void QuestInfoSystem::CloseQuestInfosPanel() {
    // `panelOpen` changes at the start of a slide, so a second call while the panel is still
    // closing plays no second sound.
    if (!panelOpen) return;
    Play(closePanelSound);
    Slide(false);
}

void QuestInfoSystem::Slide(bool open) {
    if (!buttonOpenCloseQuestInfosPanel || !questInfosPanel) return;
    panelOpen = open;
    if (buttonCloseQuestInfosPanel) buttonCloseQuestInfosPanel->Object().SetActive(open);
    // Presses are ignored until the panel arrives; the completion callback below turns them on
    // again.
    buttonOpenCloseQuestInfosPanel->SetInteractable(false);
    // Bound for the new state at once, so the next accepted press does the opposite of this slide.
    BindButton(open);

    SceneObject& button = buttonOpenCloseQuestInfosPanel->Object();
    // Ends a pulse or an earlier slide, which would otherwise fight the new tweens over the same
    // scale and position.
    tween::Kill(button);
    // In real time, so that a slide that the pause menu began also ends behind it.
    buttonMoveTween =
        tween::LocalMove(button, Vec3(open ? kOpenButtonPosition : startButtonRect, 0), duration).RealTime();
    tween::Resize(Widget::Of(button), open ? kOpenButtonSize : kClosedButtonSize, duration).RealTime();
    TurnButton(open ? buttonCloseSprite : buttonDefaultSprite);

    SceneObject& panel = questInfosPanel->Object();
    // Active for the whole slide in both directions; when closing, the callback hides the panel
    // only after it has travelled back.
    panel.SetActive(true);
    tween::Kill(panel);
    tween::LocalMove(panel, Vec3(open ? kOpenPanelPosition : startPanelRect, 0), duration)
        .RealTime()
        .OnComplete(*this, [this, open, &panel] {
            if (buttonOpenCloseQuestInfosPanel) buttonOpenCloseQuestInfosPanel->SetInteractable(true);
            panel.SetActive(open);
        });
}

// The button must exist; both callers check it. The old listener goes first, or one press would
// run the opening and the closing together.
void QuestInfoSystem::BindButton(bool open) {
    buttonOpenCloseQuestInfosPanel->RemoveClickListeners();
    buttonOpenCloseQuestInfosPanel->AddClickListener(
        *this, [this, open] { open ? CloseQuestInfosPanel() : OpenQuestInfosPanel(); });
}

// Flips the button like a card: its width shrinks to 0, the picture changes while nothing of it
// can be seen, and the width grows back. Each half takes half of `duration`, so with 0.3 the swap
// comes at 0.15 seconds and the flip ends with the slide. The callback holds its own copy of
// `picture`.
void QuestInfoSystem::TurnButton(const Sprite& picture) {
    SceneObject& button = buttonOpenCloseQuestInfosPanel->Object();
    tween::Scale(button, {0, 1, 1}, duration / 2).RealTime().OnComplete(*this, [this, &button, picture] {
        if (buttonImage) buttonImage->SetSprite(picture);
        tween::Scale(button, Vec3(1), duration / 2).RealTime();
    });
}

}  // namespace hm
