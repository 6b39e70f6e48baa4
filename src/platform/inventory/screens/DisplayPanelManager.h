#pragma once

#include "platform/character/camera/CharacterMonitor.h"

namespace hm {

class DisplayPanel;
class VirtualButton;

/// Opens the inventory of the followed body on the button "Inventory", taking the controls from the body
/// meanwhile. Every screen closes on that button, on the body's death and on a change of body.
class DisplayPanelManager final : public CharacterMonitor {
public:
    static void Describe(Type<DisplayPanelManager>& type);
    void OnRead(Reader& reader, const Node& node);

    bool IsAnyOpen() const;
    /// Does nothing unless the player is in control of a body with an inventory.
    void OpenInventory();
    void CloseAll();

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnAttachCharacter(SceneObject* character) override;

    Ref<DisplayPanel> inventoryPanel;
    std::vector<Ref<DisplayPanel>> otherPanels;

    const VirtualButton* button = nullptr;
    Ref<SceneObject> suspendedBody;
};

}  // namespace hm
