#pragma once

#include "platform/scene/Component.h"

namespace hm {

class CharacterLocomotion;
class MoveTowardsLocation;

/// Something a character does for a while. It sits on the character's object, where the `CharacterLocomotion`
/// starts and stops it. Disabling it stops it and takes its prompt away.
class Ability : public Component {
public:
    /// What the ability's button does.
    enum class Control {
        Press,   ///< A press starts it; it ends by itself.
        Hold,    ///< A press starts it, letting go ends it.
        While,   ///< It is active whenever it can be while the button is down.
        Toggle,  ///< One press starts it and the next ends it.
    };

    static void Describe(Type<Ability>& type);

    bool IsActive() const { return active; }
    /// Whether it last reported that it can start.
    bool IsOffered() const { return messageShown; }
    /// Its place among the character's abilities; a lower one comes first.
    int Index() const;
    /// The state that the character is in while the ability is active; may be empty.
    const std::string& State() const { return state; }
    const std::string& Button() const { return button; }
    void FollowButton(bool justPressed, bool pressed);

    /// The prompt. Only an ability that data gives a message reports whether it can start.
    virtual std::string AbilityMessageText() const { return message; }
    void SetAbilityMessageText(std::string text) { message = std::move(text); }

    virtual int AbilityIntData() const { return 0; }
    /// True of those that use, reload or change the item in the hand.
    virtual bool IsItemAbility() const { return false; }
    /// What the walking speed is multiplied by while it is active.
    virtual float SpeedShare() const { return 1; }
    /// True if it moves the character itself, in place of walking and falling.
    virtual bool CarriesBody() const { return false; }

    virtual bool CanStartAbility() { return true; }
    /// A forced stop does not ask.
    virtual bool CanStopAbility() { return true; }
    /// If there are any, the character walks to the nearest before the ability starts.
    virtual std::vector<MoveTowardsLocation*> GetMoveTowardsLocations() const { return {}; }
    /// Asked of each active ability about one that is to start.
    virtual bool ShouldBlockAbilityStart(const Ability& /*starting*/) const { return false; }
    /// Asked of a starting ability about each active one.
    virtual bool ShouldStopActiveAbility(const Ability& /*active*/) const { return false; }

    void OnCreate() override;
    void OnDisable() override;

protected:
    Ability() = default;
    /// Gives the defaults of the fields.
    Ability(std::string defaultState, std::string defaultButton, Control defaultControl);

    virtual void AbilityStarted() {}
    virtual void AbilityStopped(bool /*forced*/) {}
    /// In each frame of game time, active or not, before the character moves.
    virtual void Update() {}

    CharacterLocomotion& Locomotion() const { return *locomotion; }
    void StopAbility();

private:
    friend class CharacterLocomotion;

    bool HasMessage() const { return prompts; }
    void ShowMessage(bool canStart);

    std::string state;
    std::string button;
    Control control = Control::Press;
    std::string message;

    Ref<CharacterLocomotion> locomotion;
    bool active = false;
    bool prompts = false;
    bool messageShown = false;
};

}  // namespace hm
