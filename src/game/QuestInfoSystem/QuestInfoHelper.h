#pragma once

#include "game/Save/BaseSaver.h"

namespace hm {

/// Lets scene events add or remove one objective.
class QuestInfoHelper final : public BaseSaver {
public:
    static void Describe(Type<QuestInfoHelper>& type);

    void AddNewQuestInfo();
    void RemoveQuestInfo();

private:
    void ListSaved(const SavedValues& values) override;

    std::string title;
    float delay = 0;
    bool once = true;  ///< Each of the two operations works a single time in a run.
    bool onceAddCheck = false;
    bool onceRemoveCheck = false;
};

}  // namespace hm
