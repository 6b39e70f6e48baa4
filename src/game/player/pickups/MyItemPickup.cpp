#include "game/core/ItemInfo.h"
#include "platform/inventory/ItemPickup.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"

namespace hm {
namespace {

/// Lets the `ItemPickup` on its object be taken like any other thing that is used, with a prompt of its own.
class MyItemPickup final : public ItemInfo {
public:
    static void Describe(Type<MyItemPickup>& type) {
        type.Base<ItemInfo>()
            .Field("useInteractCollider", &MyItemPickup::useInteractCollider)
            .Field("interactCollider", &MyItemPickup::interactCollider);
    }

    bool CanInteract(SceneObject& character) override {
        return CanInteractBool && itemPickup && itemPickup->CanBeTakenBy(character);
    }

    void Interact(SceneObject& character) override {
        if (itemPickup) itemPickup->GiveTo(character);
    }

    void OnCreate() override {
        ItemInfo::OnCreate();
        itemPickup = Object().Get<ItemPickup>();
        Object().Bus(kOnCollisionEnter).Subscribe(*this, [this](Collider& other) {
            if (useInteractCollider && interactCollider) interactCollider->Ignore(other);
        });
    }

private:
    bool useInteractCollider = true;
    Ref<Collider> interactCollider;  ///< A larger shape to aim at, which the object must not come to rest on.
    Ref<ItemPickup> itemPickup;
};

}  // namespace

HM_COMPONENT(MyItemPickup);

}  // namespace hm
