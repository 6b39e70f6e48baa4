/*
 * Ties a handler to the inventory of the current body and moves the subscription along when the
 * body changes.
 */
#include "game/player/inventory/FollowInventory.h"

#include "platform/character/camera/CameraController.h"
#include "platform/inventory/Inventory.h"

namespace hm {

void FollowInventory(const Lifetime& owner, const std::function<void(Inventory&)>& handler) {
    FollowCharacter(owner, [handler, watch = owner.MakeWatch(),
                            body = std::make_shared<Lifetime>()](SceneObject* character) {
        if (!character) return;
        // Ends the previous body's subscription first; otherwise changes in its inventory would
        // still reach the handler.
        body->EndTies();
        auto* inventory = character->Get<Inventory>();
        if (!inventory) return;
        character->Bus(kInventoryOnUpdate).Subscribe(*body, [handler, watch, inventory] {
            if (watch.IsAlive()) handler(*inventory);
        });
        handler(*inventory);
    });
}

}  // namespace hm
