#pragma once

#include <variant>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Sprite.h"

namespace hm {

class CreateButtonsHelper;

/// The choice pop-up. It opens with the first button that is added and closes with any click. It holds the
/// save button while it is open, since its owner is then unusable and would be saved so.
class CreateButtonsListener final : public Component {
public:
    using Action = std::function<void()>;
    /// A localisation term or an icon.
    using Face = std::variant<std::string, Sprite>;

    static void Describe(Type<CreateButtonsListener>& type);
    /// Null in a scene without one.
    static CreateButtonsListener* Instance();

    /// `action` runs only while `owner` lasts.
    void CreateButton(const Lifetime& owner, Action action, const Face& face);
    /// Create it last: any later button makes `Cancel` forget the action.
    void CreateCancelButton(const Lifetime& owner, Action action, const Face& face);

    bool IsOpen() const { return isOpen; }
    /// Runs the cancel action, if there is one, and closes.
    void Cancel();
    /// Closes.
    void Clear();
    void DeleteAllButtons();

    void OnCreate() override { Clear(); }

private:
    void SetOpen(bool open);

    Ref<SceneObject> buttonsParent;
    Template buttonPrefab;
    std::vector<Ref<CreateButtonsHelper>> buttons;
    Action actionCancel;
    bool isOpen = false;
};

}  // namespace hm
