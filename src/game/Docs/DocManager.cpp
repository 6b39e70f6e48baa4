/*
 * Holds which document is open and switches the scene around it. A document registers itself when
 * its opening starts and is cleared after its flight back; in between, OnFrame turns it with the
 * horizontal look axis for as long as AllowRotate is set. The followed character is tracked
 * separately from the reader.
 */
#include "game/Docs/DocManager.h"

#include "game/Docs/Doc.h"
#include "game/player/MyInteract.h"
#include "platform/character/camera/CameraController.h"
#include "platform/character/locomotion/CharacterLocomotion.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/inventory/hand/InventoryBridge.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm {
namespace {

// An axis value of 2 turns the document by -20 degrees.
constexpr float kDegreesPerLookUnit = -10;

}  // namespace

void DocManager::Describe(Type<DocManager>& type) {
    type.Field("endPosition", &DocManager::endPosition)
        .Field("disableObjects", &DocManager::disableObjects)
        .Field("enableObjects", &DocManager::enableObjects)
        .Field("moveDuration", &DocManager::moveDuration, NotNegative);
}

HM_COMPONENT(DocManager);

DocManager* DocManager::Instance() {
    return Single<DocManager>();
}

bool DocManager::DocIsOpen() const {
    return currentDoc != nullptr;
}

void DocManager::SetCurrentDoc(Doc* doc) {
    const bool open = doc != nullptr;
    AllowRotate = open;
    // Set on opening only, so that closing enables the abilities of the same body even if the
    // current character has changed meanwhile.
    if (open) reader = currentCharacter;
    if (reader) {
        for (MyInteract* ability : reader->GetAll<MyInteract>()) ability->SetEnabled(!open);
    }
    for (SceneObject* hidden : disableObjects) {
        if (hidden) hidden->SetActive(!open);
    }
    for (SceneObject* shown : enableObjects) {
        if (shown) shown->SetActive(open);
    }
    currentDoc = doc;
}

CharacterLocomotion* DocManager::CharacterLocomotion() const {
    // The `hm::` is needed because the plain name means this method inside the class.
    return currentCharacter ? currentCharacter->Get<hm::CharacterLocomotion>() : nullptr;
}

InventoryBridge* DocManager::InventoryBridge() const {
    return inventoryBridge;
}

void DocManager::OnCreate() {
    currentCharacter = FindWithTag("Player");
    if (currentCharacter) inventoryBridge = currentCharacter->Get<hm::InventoryBridge>();
}

void DocManager::OnEnable() {
    FollowCharacter(WhileEnabled(), [this](SceneObject* character) {
        // A null character is ignored, so the last known one stays current.
        if (character) currentCharacter = character;
    });
}

// The look axis is a frame's movement, so it is taken in every frame and not in physics steps.
void DocManager::OnFrame() {
    if (!AllowRotate || !currentDoc || Time::IsHeld()) return;
    SceneObject& doc = currentDoc->Object();
    // The turn is multiplied on the right, which makes it go around the document's own up axis.
    doc.SetLocalRotation(doc.LocalRotation() *
                         FromEuler(kUp * Use<Input>().Axis("Mouse X") * kDegreesPerLookUnit));
}

}  // namespace hm
