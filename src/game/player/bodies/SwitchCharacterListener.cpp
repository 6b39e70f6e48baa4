#include "game/player/bodies/SwitchCharacter.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Turns each change of the player's body into a scene event.
class SwitchCharacterListener final : public Component {
public:
    static void Describe(Type<SwitchCharacterListener>& type) {
        type.Field("onSwitchCharacterToHuman", &SwitchCharacterListener::onSwitchCharacterToHuman)
            .Field("onSwitchCharacterToSnowman", &SwitchCharacterListener::onSwitchCharacterToSnowman)
            .Field("checkOnStart", &SwitchCharacterListener::checkOnStart);
    }

    void OnEnable() override {
        SwitchCharacter::onSwitchCharacter.Subscribe(
            WhileEnabled(), [this](Characters character, SceneObject& body) { Relay(character, &body); });
    }

    void OnStart() override {
        if (checkOnStart) Relay(SwitchCharacter::CurrentCharacter(), nullptr);
    }

private:
    using Characters = SwitchCharacter::Characters;

    void Relay(Characters character, SceneObject* body) const {
        (character == Characters::Snowman ? onSwitchCharacterToSnowman : onSwitchCharacterToHuman).Fire(body);
    }

    /// Each passes the body, or null when it fires from the start step.
    SceneEventOf<SceneObject*> onSwitchCharacterToHuman;
    SceneEventOf<SceneObject*> onSwitchCharacterToSnowman;
    bool checkOnStart = true;
};

}  // namespace

HM_COMPONENT(SwitchCharacterListener);

}  // namespace hm
