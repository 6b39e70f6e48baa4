#include "game/world/doors/CrowbarSetPiece.h"
#include "game/world/doors/Door.h"
#include "platform/scene/Type.h"

namespace hm {

/// The crowbar forces a locked door, which the player can then open.
class OpenDoorHook final : public CrowbarSetPiece {
public:
    OpenDoorHook() : CrowbarSetPiece("OpenDoorHook") {}

    static void Describe(Type<OpenDoorHook>& type) {
        type.Base<CrowbarSetPiece>().Field("door", &OpenDoorHook::door);
    }

    void OpenStart() override {
        if (door) door->CanInteractBool = false;
    }

    void OpenEnd() override {
        if (!door) return;
        door->SetIsLocked(false);
        door->CanInteractBool = true;
    }

private:
    Ref<Door> door;
};

HM_COMPONENT(OpenDoorHook);

}  // namespace hm
