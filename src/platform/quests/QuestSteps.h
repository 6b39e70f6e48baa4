#pragma once

#include <string>

#include "platform/content/Variant.h"
#include "platform/core/Lifetime.h"

namespace hm {

class Quest;
class QuestNode;

/// What a quest's node waits for. A subclass lists its settings in `static void Describe(Fields<T>&)` and
/// registers with `HM_VARIANT(QuestCondition, T)`.
class QuestCondition : public Lifetime {
public:
    virtual ~QuestCondition() = default;

    /// A few words for the developer log.
    virtual std::string Label() const = 0;

protected:
    QuestNode& OwnNode() const { return *node; }
    Quest& OwnQuest() const;

    /// Reports the condition met; the node comes true when all its conditions are. Ignored unless checking.
    void SetTrue();
    /// Reports it no longer met.
    void Reset() { met = false; }

    /// Once, when the quest's scene starts.
    virtual void OnAttach() {}
    /// Each time the node begins to check, with the condition not met.
    virtual void OnStartChecking() {}

private:
    friend class QuestNode;

    QuestNode* node = nullptr;
    bool met = false;
};

/// What a quest's node does when its state changes; registered with `HM_VARIANT(QuestAction, T)`.
class QuestAction {
public:
    virtual ~QuestAction() = default;

    /// A few words for the developer log.
    virtual std::string Label() const = 0;
    virtual void Execute(Quest& quest) = 0;
};

}  // namespace hm
