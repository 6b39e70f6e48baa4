#include "platform/inventory/hand/HeldItem.h"
#include "platform/scene/Type.h"
#include "platform/weapons/UsableItem.h"

namespace hm {
namespace {

/// An item whose use does only what data binds to `onUse`, such as a whistle or a radio.
class Gadget final : public UsableItem {
public:
    static void Describe(Type<Gadget>& type) { type.Base<UsableItem>().Field("onUse", &Gadget::onUse); }

private:
    void UseBegan() override { onUse.Fire(*Item(), true, true); }
    void UseEnded() override { onUse.Fire(*Item(), true, false); }

    /// With the item, whether it was really used, and whether the use begins rather than ends.
    SceneEventOf<HeldItem, bool, bool> onUse;
};

}  // namespace

HM_COMPONENT(Gadget);

}  // namespace hm
