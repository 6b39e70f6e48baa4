#include "platform/behaviour/Task.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"

namespace hm {
namespace {

/// Holds from the moment that something on `layer` makes a trigger contact with the tree's object until such
/// a contact ends.
class OnTriggerEnterConditional final : public Task {
public:
    static void Describe(Fields<OnTriggerEnterConditional>& fields) {
        fields.Field("layer", &OnTriggerEnterConditional::layer)
            .Field("otherGameObject", &OnTriggerEnterConditional::otherGameObject);
    }

private:
    void OnAwake() override {
        Object().Bus(kOnTriggerEnter).Subscribe(*this, [this](Collider& other) {
            Note(other.Object(), true);
        });
        Object().Bus(kOnTriggerExit).Subscribe(*this, [this](Collider& other) {
            Note(other.Object(), false);
        });
    }

    void Note(SceneObject& other, bool entered) {
        if (!layer.Contains(other.Layer())) return;
        log::Info("{} character", entered ? "Enter" : "Exit");
        otherGameObject.Set(entered ? &other : nullptr);
        enteredTrigger = entered;
    }

    TaskStatus OnUpdate() override { return SuccessIf(enteredTrigger); }

    LayerMask layer;
    SharedObject otherGameObject;
    bool enteredTrigger = false;
};

/// Holds if the agent has a whole way to `targetTransform`. It searches anew each time it is asked.
class CalculatePath final : public Task {
public:
    static void Describe(Fields<CalculatePath>& fields) {
        fields.Field("targetTransform", &CalculatePath::targetTransform)
            .Field("targetPosition", &CalculatePath::targetPosition);
    }

private:
    void OnAwake() override { m_NavMeshAgent = Object().Get<NavigationAgent>(); }

    TaskStatus OnUpdate() override {
        const SceneObject* target = targetTransform.Get();
        return SuccessIf(target && m_NavMeshAgent &&
                         m_NavMeshAgent->CalculatePath(target->Position()).status == PathStatus::Complete);
    }

    SharedObject targetTransform;
    Shared<Vec3> targetPosition;  ///< Not read.
    Ref<NavigationAgent> m_NavMeshAgent;
};

HM_VARIANT(Task, OnTriggerEnterConditional);
HM_VARIANT(Task, CalculatePath);

}  // namespace
}  // namespace hm
