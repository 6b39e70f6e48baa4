/*
 * Fills the choice pop-up with buttons from the pool and takes them back when it closes. Adding a
 * button opens the pop-up, and a click on it leads to `Clear`, which returns the buttons, drops
 * the cancel action and closes. The cancel action is also kept apart from its button, so that
 * `Cancel` can run it without a click.
 */
#include "game/ui/popup/CreateButtonsListener.h"

#include "game/Save/SaveManager.h"
#include "game/ui/popup/CreateButtonsHelper.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"
#include "platform/widgets/Button.h"

namespace hm {

void CreateButtonsListener::Describe(Type<CreateButtonsListener>& type) {
    type.Field("buttonsParent", &CreateButtonsListener::buttonsParent)
        .Field("buttonPrefab", &CreateButtonsListener::buttonPrefab)
        .Operation("Cancel", &CreateButtonsListener::Cancel)
        .Operation("Clear", &CreateButtonsListener::Clear);
}

HM_COMPONENT(CreateButtonsListener);

CreateButtonsListener* CreateButtonsListener::Instance() {
    return Single<CreateButtonsListener>();
}

void CreateButtonsListener::CreateButton(const Lifetime& owner, Action action, const Face& face) {
    SetOpen(true);
    actionCancel = {};
    if (!buttonsParent || !buttonPrefab.Get<CreateButtonsHelper>()) return;
    SceneObject& object = *Pool::Take(buttonPrefab, buttonsParent);
    auto* helper = object.Get<CreateButtonsHelper>();
    buttons.emplace_back(helper);
    if (auto* button = object.Get<Button>()) {
        // `Reset` does not touch the listeners, so those of an earlier use are removed here.
        button->RemoveClickListeners();
        if (action) button->AddClickListener(owner, std::move(action));
        button->AddClickListener(*this, [this] { Clear(); });
    }
    if (const auto* term = std::get_if<std::string>(&face)) {
        // Named after its choice, so that each can be found among the others.
        object.SetName(*term);
        helper->ShowTerm(*term);
    } else {
        // A pooled object may still carry the term of an earlier use as its name.
        object.SetName(std::string(buttonPrefab.Name()));
        helper->ShowIcon(std::get<Sprite>(face));
    }
}

void CreateButtonsListener::CreateCancelButton(const Lifetime& owner, Action action, const Face& face) {
    CreateButton(owner, action, face);
    // No listener ties this copy to the owner, so the watch is asked before the action runs.
    actionCancel = [watch = owner.MakeWatch(), action = std::move(action)] {
        if (watch.IsAlive() && action) action();
    };
}

void CreateButtonsListener::Cancel() {
    // The action is taken out before it runs, so a nested `Cancel` cannot run it twice.
    if (const Action action = std::exchange(actionCancel, {})) action();
    Clear();
}

void CreateButtonsListener::Clear() {
    DeleteAllButtons();
    actionCancel = {};
    SetOpen(false);
}

void CreateButtonsListener::DeleteAllButtons() {
    for (CreateButtonsHelper* button : std::exchange(buttons, {})) {
        if (!button) continue;
        button->Reset();
        Pool::Return(button->Object());
    }
}

void CreateButtonsListener::SetOpen(bool open) {
    // The save button is told of changes only: a second added button finds `isOpen` already true
    // and sends nothing.
    if (std::exchange(isOpen, open) != open) SaveManager::SetStateSaveButton(!open);
    if (buttonsParent) buttonsParent->SetActive(open);
}

}  // namespace hm
