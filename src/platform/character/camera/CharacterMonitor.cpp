/*
 * Subscribes on creation to the characters of the main camera. For each one it ends the ties to
 * the previous character before it stores and links the new one.
 */
#include "platform/character/camera/CharacterMonitor.h"

#include "platform/character/camera/CameraController.h"

namespace hm {

void CharacterMonitor::OnCreate() {
    FollowCharacter(*this, [this](SceneObject* character) { OnAttachCharacter(character); });
}

void CharacterMonitor::OnAttachCharacter(SceneObject* character) {
    attachment.EndTies();
    m_Character = character;
    LinkStates(character);
}

}  // namespace hm
