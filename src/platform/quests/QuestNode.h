#pragma once

#include "platform/quests/QuestSteps.h"

namespace hm {

enum class QuestNodeState { Inactive, Active, True };
enum class QuestState { WaitingToStart, Active, Successful, Failed, Abandoned, Disabled };
enum class QuestContentCategory { HUD, Dialogue };

/// Localisation terms for each category.
struct QuestContent {
    const std::vector<std::string>& Of(QuestContentCategory category) const {
        return category == QuestContentCategory::HUD ? hud : dialogue;
    }

    std::vector<std::string> hud;
    std::vector<std::string> dialogue;
};

/// One step of a quest. While active it checks its conditions; when all are met it comes true, runs its
/// actions, and activates its children or ends the quest.
class QuestNode : public QuestContent {
public:
    static void Describe(Fields<QuestNode>& fields);

    Quest& OwnQuest() const { return *quest; }
    QuestNodeState State() const { return state; }
    /// Actions run only on a change, but making an active node active checks its conditions afresh. Does
    /// nothing unless the quest is running.
    void SetState(QuestNodeState newState);

    /// The quest is running and this node is not inactive.
    bool IsReached() const;
    /// Makes the children inactive and this node active again, with its conditions not met.
    void FallBack();

private:
    friend class Quest;
    friend class QuestCondition;

    using Actions = std::vector<std::unique_ptr<QuestAction>>;

    void Attach(Quest& owner);
    bool IsChecking() const;
    void StartChecking();
    void Check();
    void Run(const Actions& actions) const;

    std::string id;
    std::vector<std::unique_ptr<QuestCondition>> conditions;
    Actions onActive;
    Actions onTrue;
    std::vector<std::string> next;
    std::optional<QuestState> ends;

    Quest* quest = nullptr;
    std::vector<QuestNode*> children;
    QuestNodeState state = QuestNodeState::Inactive;
    bool checking = false;
};

}  // namespace hm
