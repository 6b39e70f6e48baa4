#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace hm {

enum class IKGoal { LeftHand, RightHand, LeftFoot, RightFoot, None };

/// A point to which a limb reaches during a use. The times are seconds.
struct IKTarget {
    static void Describe(Fields<IKTarget>& fields);

    IKGoal goal = IKGoal::None;
    Ref<SceneObject> target;
    float delay = 0;
    float duration = 0.4f;
    float interpolationDuration = 0.2f;
};

/// Makes a character's hands and feet reach for things. Each is one object that no animation moves.
class CharacterIK final : public Component {
public:
    static void Describe(Type<CharacterIK>& type);

    /// A null target lets the limb return.
    void SetAbilityIKTarget(IKGoal goal, SceneObject* target, float blendSeconds);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    struct Limb {
        static void Describe(Fields<Limb>& fields);

        IKGoal goal = IKGoal::None;
        Ref<SceneObject> object;
        Ref<SceneObject> target;
        Vec3 rest{0};     ///< Local.
        Vec3 reached{0};  ///< Where the target was last seen.
        float weight = 0;
        float blendSeconds = 0;
    };

    std::vector<Limb> limbs;
};

}  // namespace hm
