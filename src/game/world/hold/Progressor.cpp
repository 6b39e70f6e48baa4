/*
 * Runs the hold that opens an object: StartOpen shows the bar and starts the Opening routine,
 * which fills it frame by frame and then calls the derived class's Opened. Letting go reaches
 * OnCharacterAbilityActive, which resets the bar unless autoOpen is set. The character listened to
 * is swapped by OnAttachCharacter whenever another body takes over.
 */
#include "game/world/hold/Progressor.h"

#include "game/core/GlobalCache.h"
#include "game/player/bodies/SwitchCharacter.h"
#include "game/world/hold/ProgressorHelper.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/Ability.h"
#include "platform/character/camera/CameraController.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Image.h"

namespace hm {
namespace {

constexpr std::string_view kHoldState = "InteractContinuous";

}  // namespace

void Progressor::Describe(Type<Progressor>& type) {
    type.Base<ItemInfo>()
        .Field("canvasProgressBar", &Progressor::progressorHelper)
        .Field("timeToOpen", &Progressor::timeToOpen, Positive)
        .Field("autoOpen", &Progressor::autoOpen);
}

void Progressor::OnRead(Reader& reader, const Node& node) {
    // The other methods dereference the helper without a check, so its absence has to be reported
    // while the data is read.
    if (!progressorHelper) reader.Error(node, "needs its canvasProgressBar");
}

void Progressor::StartOpen() {
    if (autoOpen) CanInteractBool = false;
    const GlobalCache* cache = GlobalCache::Instance();
    // Looked up at the first opening that finds a main camera, then kept.
    if (!progressorHelper->Target && cache && cache->MainCamera())
        progressorHelper->Target = cache->MainCamera()->Object();
    progressorHelper->ProgressBar().SetFillAmount(0);
    SceneObject& bar = progressorHelper->Object();
    bar.SetActive(true);
    // Straight above the object, however that has come to lie.
    if (bar.Parent()) bar.SetPosition(bar.Parent()->Position() + offsetCanvasProgressBar);
    // Two routines at once would both add to the same bar and could call Opened twice.
    fill.Stop();
    fill = Start(Opening());
}

void Progressor::ResetProgress() {
    // StartOpen placed the bar in world space, so its local offset has to be put back.
    progressorHelper->Object().SetLocalPosition(offsetCanvasProgressBar);
    progressorHelper->ProgressBar().SetFillAmount(0);
    progressorHelper->Object().SetActive(false);
    StopRoutines();
}

void Progressor::OnCreate() {
    ItemInfo::OnCreate();
    // Taken before OnStart, whose ResetProgress already writes this offset back.
    offsetCanvasProgressBar = progressorHelper->Object().LocalPosition();
}

void Progressor::OnEnable() {
    ItemInfo::OnEnable();
    FollowCharacter(WhileEnabled(), [this](SceneObject* character) { OnAttachCharacter(character); });
    SwitchCharacter::onSwitchCharacter.Subscribe(
        WhileEnabled(), [this](SwitchCharacter::Characters, SceneObject& body) { OnAttachCharacter(&body); });
}

void Progressor::OnStart() {
    ResetProgress();
    if (!m_Character) OnAttachCharacter(player);
}

Routine Progressor::Opening() {
    for (Image& bar = progressorHelper->ProgressBar(); bar.FillAmount() < 1;) {
        // The image itself holds the progress: with timeToOpen at 2, a frame of 0.1 s adds 0.05. A
        // zero time would divide by zero, hence the Positive check on the field.
        bar.SetFillAmount(bar.FillAmount() + Time::Delta() / timeToOpen);
        co_await NextFrame();
    }
    progressorHelper->Object().SetActive(false);
    // Comes last in the routine because an override may call ResetProgress, which stops this very
    // routine.
    Opened();
}

void Progressor::OnAttachCharacter(SceneObject* character) {
    if (character == m_Character) return;
    // Without this the previous body's abilities could still reset the bar.
    attachment.EndTies();
    m_Character = character;
    if (!character) return;
    character->Bus(kOnCharacterAbilityActive).Subscribe(attachment, [this](Ability& ability, bool active) {
        OnCharacterAbilityActive(ability, active);
    });
}

void Progressor::OnCharacterAbilityActive(const Ability& ability, bool active) {
    if (!active && !autoOpen && ability.State() == kHoldState) ResetProgress();
}

}  // namespace hm
