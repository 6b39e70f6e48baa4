/*
 * Runs one node's cycle: SetState(Active) runs `onActive` and starts checking, conditions report
 * through Check, and Check sets True, which runs `onTrue` and passes control to the children.
 * Actions and conditions may change the state from inside these calls, so the code looks at it
 * again before going on.
 */
#include "platform/quests/QuestNode.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/localisation/Localisation.h"
#include "platform/quests/Quest.h"

namespace hm {

void QuestNode::Describe(Fields<QuestNode>& fields) {
    fields.Field("id", &QuestNode::id)
        .Field("hud", &QuestNode::hud, IsTerm)
        .Field("dialogue", &QuestNode::dialogue, IsTerm)
        .Field("when", &QuestNode::conditions)
        .Field("onActive", &QuestNode::onActive)
        .Field("onTrue", &QuestNode::onTrue)
        .Field("next", &QuestNode::next)
        .Field("ends", &QuestNode::ends);
}

void QuestNode::Attach(Quest& owner) {
    quest = &owner;
    for (const std::string& child : next) children.push_back(owner.FindNode(child));
    // Ids that match no node gave null; with those removed, later loops can dereference without a
    // test.
    std::erase(children, nullptr);
    std::erase(conditions, nullptr);
    for (const auto& condition : conditions) {
        condition->node = this;
        condition->OnAttach();
    }
}

void QuestNode::SetState(QuestNodeState newState) {
    if (!quest->IsRunning()) return;
    const bool changed = std::exchange(state, newState) != newState;
    checking = false;
    if (newState == QuestNodeState::Active) {
        if (changed) Run(onActive);
        // An action may already have moved the node on.
        if (state == QuestNodeState::Active) StartChecking();
    } else if (newState == QuestNodeState::True && changed) {
        Run(onTrue);
        if (ends) quest->SetState(*ends);
        for (QuestNode* child : children) {
            // If `ends` has taken the quest out of Active, the child's SetState does nothing.
            if (state == QuestNodeState::True && child->state == QuestNodeState::Inactive)
                child->SetState(QuestNodeState::Active);
        }
    }
}

bool QuestNode::IsChecking() const {
    return checking && quest->IsRunning();
}

bool QuestNode::IsReached() const {
    return state != QuestNodeState::Inactive && quest->IsRunning();
}

void QuestNode::FallBack() {
    for (QuestNode* child : children) child->SetState(QuestNodeState::Inactive);
    SetState(QuestNodeState::Active);
}

void QuestNode::StartChecking() {
    // All are reset before the first one starts, since a condition may call SetTrue at once and
    // Check then reads the others' `met`.
    for (const auto& condition : conditions) condition->Reset();
    checking = true;
    for (const auto& condition : conditions) {
        if (IsChecking()) condition->OnStartChecking();
    }
    // Brings a node without conditions to True, as all_of holds for an empty list.
    Check();
}

void QuestNode::Check() {
    if (!IsChecking() || !std::ranges::all_of(conditions, &QuestCondition::met)) return;
    for (const auto& condition : conditions) log::Info("Quest {}: met {}", quest->Id(), condition->Label());
    SetState(QuestNodeState::True);
}

void QuestNode::Run(const Actions& actions) const {
    for (const auto& action : actions) {
        if (!action) continue;
        log::Info("Quest {}: {}", quest->Id(), action->Label());
        action->Execute(*quest);
    }
}

}  // namespace hm
