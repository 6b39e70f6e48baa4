#pragma once

#include "platform/core/Event.h"
#include "platform/quests/QuestNode.h"

namespace hm {

class KeyedValues;
class QuestGiver;

/// A graph of nodes, of which the first becomes active when the quest starts.
class Quest : public QuestContent {
public:
    static void Describe(Fields<Quest>& fields);
    void OnRead(Reader& reader, const Node& node);

    const std::string& Id() const { return id; }
    QuestGiver& Giver() const { return *giver; }
    QuestState State() const { return state; }
    void SetState(QuestState newState);
    /// Active, and not waiting for a saved state to be applied.
    bool IsRunning() const;

    /// The terms of its active nodes, or the quest's own when they have none.
    std::vector<std::string> Content(QuestContentCategory category) const;

    /// Not raised when a saved state is applied.
    Event<Quest&>& OnStateChanged() const { return *onStateChanged; }

private:
    friend class QuestNode;
    friend class QuestSystem;

    QuestNode* FindNode(std::string_view nodeId);
    void Attach(QuestGiver& owner);
    /// Goes on from the state it has: starts if it does so by itself, or takes up the checking again.
    void Resume();
    void Record(KeyedValues& values) const;
    void Apply(const KeyedValues& values);

    std::string id;
    bool startsByItself = true;
    std::vector<QuestNode> nodes;

    QuestGiver* giver = nullptr;
    QuestState state = QuestState::WaitingToStart;
    std::unique_ptr<Event<Quest&>> onStateChanged = std::make_unique<Event<Quest&>>();
};

}  // namespace hm
