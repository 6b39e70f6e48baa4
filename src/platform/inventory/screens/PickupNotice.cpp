#include "platform/character/camera/CharacterMonitor.h"
#include "platform/core/Time.h"
#include "platform/inventory/InventoryEvents.h"
#include "platform/inventory/screens/views/ItemView.h"
#include "platform/scene/Type.h"
#include "platform/widgets/CanvasGroup.h"

namespace hm {
namespace {

/// Shows what the followed body has just gained in the `ItemView` on its object, and fades it out through the
/// `CanvasGroup` there. More of the same item adds up.
class PickupNotice final : public CharacterMonitor {
public:
    void OnFrame() override {
        secondsLeft = std::max(secondsLeft - Time::Delta(), 0.0f);
        if (auto* group = Object().Get<CanvasGroup>()) group->SetAlpha(Clamp01(secondsLeft / kFadeSeconds));
    }

private:
    static constexpr float kShowSeconds = 2.8f;
    static constexpr float kFadeSeconds = 0.4f;

    void OnAttachCharacter(SceneObject* character) override {
        CharacterMonitor::OnAttachCharacter(character);
        secondsLeft = 0;
        listening = true;
        if (!character) return;
        character->Bus(kInventoryMonitorListen).Subscribe(WhileAttached(), [this](bool on) {
            listening = on;
        });
        character->Bus(kInventoryOnAdd).Subscribe(WhileAttached(), [this](const ItemStack& added, auto&) {
            Show(added);
        });
    }

    void Show(ItemStack added) {
        auto* view = Object().Get<ItemView>();
        // What is granted behind the title overlay is no find.
        if (!view || !listening || Time::IsHeld()) return;
        if (secondsLeft > 0 && view->Stack().item == added.item) added.amount += view->Stack().amount;
        view->Show(added);
        secondsLeft = kShowSeconds;
    }

    float secondsLeft = 0;
    bool listening = true;
};

}  // namespace

HM_COMPONENT(PickupNotice);

}  // namespace hm
