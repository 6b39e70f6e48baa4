#pragma once

#include "platform/quests/Quest.h"
#include "platform/scene/Component.h"

namespace hm {

/// Carries quests. They run, and are recorded, whether or not its object is active.
class QuestGiver final : public Component {
public:
    static void Describe(Type<QuestGiver>& type);

    std::span<Quest> Quests() { return quests; }
    /// Starts those that are waiting to start.
    void StartQuests();
    /// Sends a message to the scene's quests in this giver's name.
    void Send(const std::string& message);

private:
    std::vector<Quest> quests;
};

}  // namespace hm
