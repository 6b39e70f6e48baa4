#pragma once

#include "platform/scene/Component.h"

namespace hm {

class KeyedValues;
class ObjectStateSaver;
class Quest;
class QuestGiver;

struct QuestMessage {
    const QuestGiver* sender;
    std::string_view message;
};

/// The scene's one configuration object of the quests: it starts those of every giver in the scene, carries
/// their messages and their routines, and records their whole state.
class QuestSystem final : public Component {
public:
    static QuestSystem* Instance();

    /// While suspended no node changes its state. Suspend before the scene starts when a saved state is to be
    /// applied, or restoring the rest of the world would take the quests through their steps again.
    void SetSuspended(bool suspend);
    bool IsSuspended() const { return suspended; }

    std::string Record() const;
    /// Runs no action and raises no event for what the state holds. A damaged one is logged and ignored.
    void Apply(const std::string& state);
    /// Applies the state kept in the numbered slot's own file, if there is one.
    void LoadSlot(int slot);

    void OnStart() override;

    Event<const QuestMessage&> onMessage;

private:
    void Apply(const KeyedValues& values);
    void Resume() const;

    std::vector<Ref<Quest>> quests;
    std::vector<Ref<ObjectStateSaver>> savers;
    bool suspended = false;
};

}  // namespace hm
