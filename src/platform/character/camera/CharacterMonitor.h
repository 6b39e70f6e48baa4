#pragma once

#include "platform/character/StateBehaviour.h"

namespace hm {

/// A part of the HUD that watches whichever character the main camera follows, also while it is hidden.
class CharacterMonitor : public StateBehaviour {
public:
    void OnCreate() override;

protected:
    /// A subclass calls this before it subscribes to the new character, which may be null.
    virtual void OnAttachCharacter(SceneObject* character);
    /// Ends when another character is attached: subscriptions tied to it need no undoing.
    const Lifetime& WhileAttached() const { return attachment; }

    Ref<SceneObject> m_Character;

private:
    Lifetime attachment;
};

}  // namespace hm
