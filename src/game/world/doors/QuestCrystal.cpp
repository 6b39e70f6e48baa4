/*
 * Keeps the crystal's colliders off until the crowbar has done its work, then turns them on,
 * disables this object's animator and hands the crystal over to physics.
 */
#include "game/world/doors/CrowbarSetPiece.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Type.h"

namespace hm {

/// The crowbar prises a crystal out of its setting, and the crystal falls free.
class QuestCrystal final : public CrowbarSetPiece {
public:
    QuestCrystal() : CrowbarSetPiece("Give Crystal") {}

    static void Describe(Type<QuestCrystal>& type) {
        type.Base<CrowbarSetPiece>().Field("crystal", &QuestCrystal::crystal);
    }

    void OnStart() override { SetCrystalSolid(false); }

    void OpenEnd() override {
        SetCrystalSolid(true);
        if (auto* animator = Object().Get<Animator>()) animator->SetEnabled(false);
        // A kinematic body ignores gravity, so the crystal can fall only from here on.
        if (auto* crystalRigidbody = crystal ? crystal->Get<RigidBody>() : nullptr)
            crystalRigidbody->SetKinematic(false);
    }

private:
    void SetCrystalSolid(bool solid) const {
        if (!crystal) return;
        // Colliders on child objects are included, so a crystal made of several parts switches as
        // a whole.
        for (Collider* collider : crystal->GetAllInChildren<Collider>()) collider->SetEnabled(solid);
    }

    Ref<SceneObject> crystal;
};

HM_COMPONENT(QuestCrystal);

}  // namespace hm
