/*
 * Moves a document between its resting pose and the reading spot, in the order OpenStart, OpenEnd,
 * CloseStart, CloseEnd. isMoving refuses a new opening or closing during a flight, while the
 * manager's current document tells whether one is open. The reader and the toggled flag are kept
 * from opening to closing, so that the same character gets its input and its item back.
 */
#include "game/Docs/Doc.h"

#include "game/Docs/DocManager.h"
#include "game/HUDManager/GlobalHUD.h"
#include "game/HUDManager/HUDManager.h"
#include "game/core/sound/OwnSound.h"
#include "platform/character/CharacterEvents.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/tween/PoseTweens.h"

namespace hm {
namespace {

/// The reader may still have been moving when the flight began.
constexpr float kCorrectionSeconds = 0.1f;

}  // namespace

void Doc::Describe(Type<Doc>& type) {
    type.Base<ItemInfoSaver>()
        .Field("offset", &Doc::offset)
        .Field("openSound", &Doc::openSound)
        .Field("closeSound", &Doc::closeSound);
    OnceEvent::AddFields(type, "openStartEvent", "openStartEventOnce", &Doc::openStartEvent);
    OnceEvent::AddFields(type, "openEndEvent", "openEndEventOnce", &Doc::openEndEvent);
    OnceEvent::AddFields(type, "closeStartEvent", "closeStartEventOnce", &Doc::closeStartEvent);
    OnceEvent::AddFields(type, "closeEndEvent", "closeEndEventOnce", &Doc::closeEndEvent);
}

HM_COMPONENT(Doc);

void Doc::OnStart() {
    // This pose is taken once, and every closing flies back to it.
    startPosition = Object().Position();
    startRotation = Object().Rotation();
}

void Doc::OpenStart(SceneObject& character) {
    manager = DocManager::Instance();
    HUDManager* hud = GlobalHUD::HUDManager();
    // These checks come before any event, sound or input change, so a refused opening leaves
    // nothing to undo.
    if (!manager || !manager->EndPosition() || !hud || manager->DocIsOpen() || isMoving) return;
    isMoving = true;
    reader = character;
    openStartEvent.Fire();
    PlayOnceOn(&Object(), openSound);
    // From here on DocIsOpen is true, and other documents refuse to open until CloseEnd clears it.
    manager->SetCurrentDoc(this);
    hud->ButtonCancelEnable(*this, [this] { CloseStart(); });
    character.Bus(kOnEnableGameplayInput).Raise(false);
    FlyTo(manager->MoveDuration()).OnComplete(*this, [this] { OpenEnd(); });
    CanInteractBool = false;
    const auto* bridge = character.Get<InventoryBridge>();
    // Remembered so that CloseStart toggles the item back only if it was toggled here.
    toggled = bridge && bridge->ActiveItem();
    if (toggled) Start(ToggleEquip());
}

Tween Doc::FlyTo(float seconds) const {
    const SceneObject& spot = *manager->EndPosition();
    // With the default offset and an unrotated, unscaled spot at (1, 2, 3), the goal is (1, 2,
    // 3.5) and `away` is (0, 0, 0.5).
    const Vec3 goal = spot.PointToWorld(offset);
    const Vec3 away = goal - spot.Position();
    // A zero offset gives no direction to look along, so the spot's own rotation is used instead.
    tween::Rotate(Object(), away == Vec3(0) ? spot.Rotation() : LookRotation(away, spot.Up()), seconds);
    return tween::Move(Object(), goal, seconds);
}

void Doc::OpenEnd() {
    if (manager && manager->EndPosition()) FlyTo(kCorrectionSeconds);
    openEndEvent.Fire();
    isMoving = false;
}

void Doc::CloseStart() {
    if (isMoving || !manager || !manager->DocIsOpen()) return;
    isMoving = true;
    closeStartEvent.Fire();
    PlayOnceOn(&Object(), closeSound);
    if (auto* bridge = reader && toggled ? reader->Get<InventoryBridge>() : nullptr) bridge->ToggleEquip();
    if (HUDManager* hud = GlobalHUD::HUDManager()) hud->ButtonCancelDisable();
    if (reader) reader->Bus(kOnEnableGameplayInput).Raise(true);
    // Stops the player's turning before the flight back, which sets the rotation itself.
    manager->AllowRotate = false;
    // The correction flight from OpenEnd may still be running here, because isMoving is cleared
    // without waiting for it.
    tween::Rewind(Object());
    tween::Rotate(Object(), startRotation, manager->MoveDuration());
    tween::Move(Object(), startPosition, manager->MoveDuration()).OnComplete(*this, [this] { CloseEnd(); });
}

void Doc::CloseEnd() {
    closeEndEvent.Fire();
    if (manager) manager->SetCurrentDoc(nullptr);
    isMoving = false;
    CanInteractBool = true;
}

Routine Doc::ToggleEquip() {
    co_await EndOfFrame();
    // The reader is checked again, since it may have gone during the wait.
    if (auto* bridge = reader ? reader->Get<InventoryBridge>() : nullptr) bridge->ToggleEquip();
}

void Doc::ListSaved(const SavedValues& values) {
    values.Keep("openStartEventWasInvoked", openStartEvent.wasInvoked);
    values.Keep("openEndEventWasInvoked", openEndEvent.wasInvoked);
    values.Keep("closeStartEventWasInvoked", closeStartEvent.wasInvoked);
    values.Keep("closeEndEventWasInvoked", closeEndEvent.wasInvoked);
}

void Doc::OnLoad(const std::string& fileName, const SaveSettings& settings) {
    ItemInfoSaver::OnLoad(fileName, settings);
    for (const OnceEvent* event : {&openStartEvent, &openEndEvent, &closeStartEvent, &closeEndEvent})
        event->Replay();
}

}  // namespace hm
