/*
 * Turns the start and stop of the player's crouch into a button sprite, an audio snapshot and a
 * global variable of the behaviour trees. OnCreate resets the variable, finds the player by tag
 * and subscribes to its ability events. Show then sets all three outputs from the one flag, so
 * they change together.
 */
#include "platform/audio/Audio.h"
#include "platform/behaviour/TreeVariables.h"
#include "platform/character/CharacterEvents.h"
#include "platform/character/abilities/Ability.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/touch/TouchButtonSprites.h"

namespace hm {
namespace {

/// Makes a crouch known: on its button, in the sound of the steps, and to the creatures' trees.
class CrouchStatus final : public Component {
public:
    static void Describe(Type<CrouchStatus>& type) {
        type.Field("crouchActive", &CrouchStatus::crouchActive)
            .Field("crouchInctive", &CrouchStatus::crouchInctive)
            .Field("touchButtonSpriteAnimator", &CrouchStatus::touchButtonSpriteAnimator)
            .Field("crouchSnapshot", &CrouchStatus::crouchSnapshot)
            .Field("normalSnapshot", &CrouchStatus::normalSnapshot);
    }

    void OnCreate() override {
        // The trees' globals outlive the last run.
        TreeGlobals().Set(kVariable, false);
        SceneObject* player = FindWithTag("Player");
        // Without a tagged player nothing is subscribed, and the variable stays at the false just
        // set.
        if (!player) return;
        player->Bus(kOnCharacterAbilityActive).Subscribe(*this, [this](const Ability& ability, bool active) {
            // The event reports other abilities as well, so the state name picks out the crouch.
            if (ability.State() == "Crouch") Show(active);
        });
    }

private:
    static constexpr const char* kVariable = "PlayerCrouch";
    static constexpr float kBlendSeconds = 0.01f;

    void Show(bool crouching) const {
        // Only the sprite depends on the button; the sound and the trees are updated without one
        // too.
        if (touchButtonSpriteAnimator)
            touchButtonSpriteAnimator->SetNeutralSprite(crouching ? crouchActive : crouchInctive);
        Use<Audio>().BlendTo(crouching ? crouchSnapshot : normalSnapshot, kBlendSeconds);
        TreeGlobals().Set(kVariable, crouching);
    }

    Sprite crouchActive;
    Sprite crouchInctive;
    Ref<TouchButtonSprites> touchButtonSpriteAnimator;
    const AudioSnapshot* crouchSnapshot = nullptr;
    const AudioSnapshot* normalSnapshot = nullptr;
};

}  // namespace

HM_COMPONENT(CrouchStatus);

}  // namespace hm
