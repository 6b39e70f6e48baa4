#pragma once

#include "game/core/ItemInfo.h"

namespace hm {

class Ability;
class Node;
class ProgressorHelper;
class Reader;

/// The base of what is opened by holding the interact button: a bar fills above it, and letting go before it
/// is full empties it again.
class Progressor : public ItemInfo {
public:
    static void Describe(Type<Progressor>& type);
    void OnRead(Reader& reader, const Node& node);

    void Interact(SceneObject&) override { StartOpen(); }
    /// Fills the bar from empty, in place of a fill that is under way.
    void StartOpen();
    /// Empties and hides the bar, and ends this component's routines.
    void ResetProgress();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

protected:
    /// The bar is full.
    virtual void Opened() = 0;

private:
    Routine Opening();
    void OnAttachCharacter(SceneObject* character);
    void OnCharacterAbilityActive(const Ability& ability, bool active);

    Ref<ProgressorHelper> progressorHelper;  ///< In data, the object `canvasProgressBar`.
    float timeToOpen = 1;                    ///< Seconds.
    bool autoOpen = false;                   ///< One press fills the bar to the end.

    Ref<SceneObject> m_Character;
    Lifetime attachment;  ///< Ends when another body is followed.
    Vec3 offsetCanvasProgressBar{0};
    RoutineHandle fill;
};

}  // namespace hm
